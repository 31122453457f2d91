#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context, resizable, high-DPI aware, with a
// fullscreen toggle. Sizes come in two units: the window's own (what SDL reports for the
// mouse) and drawable pixels (what GL draws); PixelScale() is pixels per window unit.
#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Spanner Street";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool hidden = false;
  // Samples of the window's own framebuffer; 0: none, falls back to none when the display
  // refuses. The renderer multisamples by itself at high quality, so the game asks for none.
  int multisamples = 0;
};

class SdlWindow {
 public:
  // Starts SDL's video (and events), makes the window and the context. Null with `error` set
  // when the display or GL ES 3.0 is not available.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Handle() const { return window_; }
  void* Context() const { return context_; }

  glm::ivec2 Size() const;          // window units
  glm::ivec2 DrawableSize() const;  // pixels
  float PixelScale() const;

  // Swap interval 0 (off) or 1; remembered so it is only set when it changes.
  void SetVSync(bool on);
  bool Fullscreen() const { return fullscreen_; }
  void SetFullscreen(bool on);
  void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
  void Swap();

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool fullscreen_ = false;
  int swapInterval_ = -1;
};

}  // namespace engine
