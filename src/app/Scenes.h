#pragma once
#include <string>
// The game's scenes for the engine's loader: 0 the boot scene, 1 the main scene.
#include <string>

namespace engine {
class SceneLoader;
}

struct SceneOptions {
  // The remote log's address; empty: the "RemoteLog" asset's (empty as shipped: nothing is sent).
  std::string remoteLogUrl;
};

void RegisterScenes(engine::SceneLoader& loader, const SceneOptions& options = {});

// The save could not be read and was kept under this file name: the next main scene built
// tells the player once (rooms/ui DamagedSaveNotice); the scenes after it do not.
void TellDamagedSave(const std::string& keptFile);
