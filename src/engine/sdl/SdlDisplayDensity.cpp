#include "engine/sdl/SdlDisplayDensity.h"

#include <SDL.h>

#include "engine/sdl/SdlWindow.h"

namespace engine {

float SdlDisplayDensity::PixelsPerDp() const {
  const int display = SDL_GetWindowDisplayIndex(window_.Handle());
  if (display < 0) return 0.0f;
  float diagonal = 0, horizontal = 0, vertical = 0;
  if (SDL_GetDisplayDPI(display, &diagonal, &horizontal, &vertical) != 0 || !(diagonal > 0))
    return 0.0f;
  // SDL counts the DPI in window units; the interface counts drawable pixels.
  return diagonal * window_.PixelScale() / 160.0f;
}

}  // namespace engine
