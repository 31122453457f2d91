#pragma once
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
