/*
 * Draws four small pictures pixel by pixel (a hue ramp, two opacity ramps and a checkerboard),
 * each built on its function's first call, kept in a static and shared by later callers.
 */
#include "rooms/paintshop/ColorTracks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

#include "engine/core/Color.h"

namespace color_tracks {

namespace {

// Clamping first keeps the rounded value in 0..255, so the cast cannot wrap; 0.5 gives 127.5 and
// is stored as 128.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::shared_ptr<const engine::Picture> Make(int width, int height,
                                            const std::function<engine::Color(int, int)>& at) {
  auto picture = std::make_shared<engine::Picture>();
  picture->width = width;
  picture->height = height;
  picture->pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  size_t i = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const engine::Color c = at(x, y);
      picture->pixels[i++] = Byte(c.r);
      picture->pixels[i++] = Byte(c.g);
      picture->pixels[i++] = Byte(c.b);
      picture->pixels[i++] = Byte(c.a);
    }
  return picture;
}

// Dividing by width - 1 makes the last column exactly 1: with 256 columns, x = 255 gives 255 /
// 255. The width must therefore be at least 2.
float Across(int x, int width) {
  return static_cast<float>(x) / static_cast<float>(width - 1);
}

}  // namespace

std::shared_ptr<const engine::Picture> Hue() {
  static const auto picture = Make(256, 2, [](int x, int) {
    return engine::HsvToRgb({Across(x, 256), 1.0f, 1.0f}, 1.0f);
  });
  return picture;
}

std::shared_ptr<const engine::Picture> FadeOut() {
  static const auto picture = Make(128, 2, [](int x, int) {
    // The colour stays white and only the alpha falls, from 1 at x = 0 to 0 at x = 127.
    return engine::Color{1, 1, 1, 1.0f - Across(x, 128)};
  });
  return picture;
}

std::shared_ptr<const engine::Picture> FadeIn() {
  static const auto picture = Make(128, 2, [](int x, int) {
    return engine::Color{1, 1, 1, Across(x, 128)};
  });
  return picture;
}

std::shared_ptr<const engine::Picture> Checker() {
  // Two rows of 32 squares across the track, light and mid grey.
  static const auto picture = Make(256, 16, [](int x, int y) {
    // Squares are 8 pixels wide: x = 8, y = 0 gives 1 + 0, odd and dark; x = 8, y = 8 gives 1 + 1,
    // even and light.
    const bool light = ((x / 8) + (y / 8)) % 2 == 0;
    const float v = light ? 0.85f : 0.55f;
    return engine::Color{v, v, v, 1};
  });
  return picture;
}

}  // namespace color_tracks
