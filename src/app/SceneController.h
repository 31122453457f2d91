#pragma once
// The game's two scenes and the one way to switch between them. The scene's index is its
// place in the build: the boot scene first, then the main scene that holds the whole game.
// The app gives the engine's scene loader once at start-up; a load asked for during a frame
// happens at the end of that frame.
#include <cstdint>

namespace engine {
class SceneLoader;
}

enum class Scene : int32_t { Boot = 0, Main = 1 };

class SceneController {
 public:
  SceneController() = delete;

  // Replaces the current scene by the scene with that index.
  static void Load(Scene scene);

  // Not owned; null detaches (then Load only logs).
  static void SetLoader(engine::SceneLoader* loader);
};
