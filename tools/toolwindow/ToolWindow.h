#pragma once
// The start-up every content tool that draws shares: the assets of a folder, a memory store and
// a seeded random source as the game's services, the car templates and car materials loaded,
// and a hidden game window with one scene built by the tool. Run the tools under
// `xvfb-run -a -s "-screen 0 1280x720x24"` on a machine without a display.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/MemoryStore.h"

namespace engine {
class GameWindow;
class Scene;
}  // namespace engine

class ToolWindow {
 public:
  // Reads the assets of `assetDir` and loads the car templates and materials from them.
  explicit ToolWindow(const std::filesystem::path& assetDir);
  ~ToolWindow();
  ToolWindow(const ToolWindow&) = delete;
  ToolWindow& operator=(const ToolWindow&) = delete;

  // Opens a hidden window of `width` x `height` pixels and builds its scene with `build`.
  // False (with the reason on stderr) when no window can be opened.
  bool Open(int width, int height, const std::function<void(engine::Scene&)>& build);

  engine::GameWindow& Window() { return *window_; }
  engine::Assets& Assets() { return assets_; }

  // Draws `frames` frames and writes the last one as a PNG; false (with the reason on stderr)
  // when it cannot be written.
  bool SaveShot(const std::filesystem::path& file, int frames = 3);

 private:
  engine::Assets assets_;
  engine::MemoryStore store_;
  engine::Random random_;
  engine::Platform platform_;
  std::unique_ptr<engine::GameWindow> window_;
};
