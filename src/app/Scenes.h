#pragma once
// The game's scenes for the engine's loader: 0 the boot scene, 1 the main scene.
namespace engine {
class SceneLoader;
}

void RegisterScenes(engine::SceneLoader& loader);
