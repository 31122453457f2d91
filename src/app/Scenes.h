#pragma once
#include <string>
// The game's scenes for the engine's loader: 0 the boot scene, 1 the main scene.
namespace engine {
class SceneLoader;
}

void RegisterScenes(engine::SceneLoader& loader);

// The save could not be read and was kept under this file name: the next main scene built
// tells the player once (rooms/ui DamagedSaveNotice); the scenes after it do not.
void TellDamagedSave(const std::string& keptFile);
