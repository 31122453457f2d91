#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include "engine/core/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The graphics drivers unload themselves when the context goes; the leak checker then cannot
// tell whose allocations it found. Pinning every library loaded by now keeps them mapped until
// the process ends, so their leaks are named (and suppressed as the system's, not ours).
void PinLoadedLibraries() {
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name && info->dlpi_name[0] != '\0')
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void PinLoadedLibraries() {}
#endif

void RequestContext(int multisamples) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisamples > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisamples);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    return nullptr;
  };
  // The game decides itself when to sleep; the screen saver may run as usual.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Touch screens give touch events only; the mouse stays the mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("SDL video");

  std::unique_ptr<SdlWindow> window(new SdlWindow());
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  int samples = options.multisamples;
  for (;;) {
    RequestContext(samples);
    window->window_ =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         options.width, options.height, flags);
    if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
    if (window->context_ || samples == 0) break;
    // No multisampled visual on this display: try again without.
    if (window->window_) SDL_DestroyWindow(window->window_);
    window->window_ = nullptr;
    samples = 0;
  }
  if (!window->window_) return fail("window");
  if (!window->context_) return fail("OpenGL ES 3.0 context");
  SDL_GL_MakeCurrent(window->window_, window->context_);
  PinLoadedLibraries();
  SDL_SetWindowMinimumSize(window->window_, 320, 240);
  if (options.fullscreen) window->SetFullscreen(true);
  return window;
}

SdlWindow::~SdlWindow() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

glm::ivec2 SdlWindow::Size() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 SdlWindow::DrawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {w, h};
}

float SdlWindow::PixelScale() const {
  const glm::ivec2 size = Size();
  if (size.x <= 0) return 1.0f;
  return static_cast<float>(DrawableSize().x) / static_cast<float>(size.x);
}

void SdlWindow::SetVSync(bool on) {
  const int interval = on ? 1 : 0;
  if (interval == swapInterval_) return;
  swapInterval_ = interval;
  if (SDL_GL_SetSwapInterval(interval) != 0)
    Log::Warning(std::string("vertical sync could not be changed: ") + SDL_GetError());
}

void SdlWindow::SetFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
    fullscreen_ = on;
  else
    Log::Warning(std::string("fullscreen could not be changed: ") + SDL_GetError());
}

void SdlWindow::Swap() {
  SDL_GL_SwapWindow(window_);
}

}  // namespace engine
