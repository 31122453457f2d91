#include "engine/sdl/SdlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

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

// The largest window worth drawing: no more than the display shows (or a 4K screen, for
// off-screen displays smaller than the picture wanted) and, once there is a context, what GL
// can render into. A bigger one costs gigabytes and seconds a frame for pixels nobody sees.
glm::ivec2 LargestWindow(bool haveContext) {
  glm::ivec2 limit{3840, 2160};
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) == 0)
    limit = glm::max(limit, glm::ivec2(bounds.w, bounds.h));
  if (haveContext) {
    GLint viewport[2] = {0, 0};
    GLint renderbuffer = 0;
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    if (viewport[0] > 0) limit.x = std::min(limit.x, static_cast<int>(viewport[0]));
    if (viewport[1] > 0) limit.y = std::min(limit.y, static_cast<int>(viewport[1]));
    if (renderbuffer > 0) limit = glm::min(limit, glm::ivec2(renderbuffer));
  }
  return limit;
}

glm::ivec2 FitWindow(glm::ivec2 wanted, glm::ivec2 largest) {
  const glm::ivec2 size = glm::min(wanted, largest);
  if (size != wanted)
    Log::Warning("a window of " + std::to_string(wanted.x) + "x" + std::to_string(wanted.y) +
                 " is more than this display and GL allow; it is " + std::to_string(size.x) + "x" +
                 std::to_string(size.y));
  return size;
}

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
  glm::ivec2 size = FitWindow({options.width, options.height}, LargestWindow(false));
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  int samples = options.multisamples;
  for (;;) {
    RequestContext(samples);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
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
  const glm::ivec2 largest = LargestWindow(true);
  if (const glm::ivec2 fitted = FitWindow(size, largest); fitted != size)
    SDL_SetWindowSize(window->window_, fitted.x, fitted.y);
  SDL_SetWindowMaximumSize(window->window_, largest.x, largest.y);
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
