#pragma once
// Reading pixels of screenshots in window tests: a pixel with comparisons, regions, PNG files
// written to $SPANNER_SHOT_DIR (when set) for a person to look at.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "engine/assets/Assets.h"

namespace test {

struct Pixel {
  int r = 0, g = 0, b = 0;

  // Top-left origin, like the picture's rows.
  static Pixel At(const engine::Picture& p, int x, int y) {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
    return {p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]};
  }
  double Distance(const Pixel& o) const {
    return std::sqrt(double((r - o.r) * (r - o.r) + (g - o.g) * (g - o.g) + (b - o.b) * (b - o.b)));
  }
  bool Near(const Pixel& o, int tolerance) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance &&
           std::abs(b - o.b) <= tolerance;
  }
  bool Greyish(int spread) const {
    return std::abs(r - g) <= spread && std::abs(g - b) <= spread && std::abs(r - b) <= spread;
  }
  friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "rgb(" << p.r << "," << p.g << "," << p.b << ")";
  }
};

// x, y from the top-left, in pixels.
struct Region {
  int x, y, width, height;
};

inline int CountBright(const engine::Picture& p, const Region& r, int level) {
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) {
      const Pixel px = Pixel::At(p, x, y);
      if (px.r >= level && px.g >= level && px.b >= level) ++n;
    }
  return n;
}

inline int CountNear(const engine::Picture& p, const Region& r, const Pixel& colour,
                     int tolerance) {
  int n = 0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      if (Pixel::At(p, x, y).Near(colour, tolerance)) ++n;
  return n;
}

// Distinct colours (quantised) in the picture: a blank screen has one or two.
int CountColours(const engine::Picture& p);
// The same inside a region of it.
int CountColours(const engine::Picture& p, const Region& r);

void SaveShot(const engine::Picture& picture, const std::string& name);

}  // namespace test
