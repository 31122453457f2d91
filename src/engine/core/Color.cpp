/*
 * Converts colours between RGB and HSV, with hue as a fraction of a full turn split into six
 * sectors.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>

namespace engine {

Hsv RgbToHsv(const Color& c) {
  float max = std::max({c.r, c.g, c.b});
  float min = std::min({c.r, c.g, c.b});
  float delta = max - min;
  Hsv out;
  out.v = max;
  out.s = max > 0 ? delta / max : 0;
  // Greys have no hue; leaving it 0 also avoids dividing by zero.
  if (delta <= 0) return out;
  float h = 0;
  if (max == c.r) {
    h = (c.g - c.b) / delta;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, which becomes 5.5.
    if (h < 0) h += 6;
  } else if (max == c.g) {
    h = (c.b - c.r) / delta + 2;
  } else {
    h = (c.r - c.g) / delta + 4;
  }
  out.h = h / 6;
  return out;
}

Color HsvToRgb(const Hsv& hsv, float alpha) {
  // Wraps hue into one turn, so -0.25 becomes 0.75.
  float h = hsv.h - std::floor(hsv.h);
  float s = std::clamp(hsv.s, 0.0f, 1.0f);
  float v = std::clamp(hsv.v, 0.0f, 1.0f);
  float scaled = h * 6;
  // A tiny negative hue can round up to exactly 1; the modulo brings sector 6 back to 0.
  int sector = static_cast<int>(scaled) % 6;
  float f = scaled - std::floor(scaled);
  float p = v * (1 - s);
  float q = v * (1 - s * f);
  float t = v * (1 - s * (1 - f));
  switch (sector) {
    case 0:
      return {v, t, p, alpha};
    case 1:
      return {q, v, p, alpha};
    case 2:
      return {p, v, t, alpha};
    case 3:
      return {p, q, v, alpha};
    case 4:
      return {t, p, v, alpha};
    default:
      return {v, p, q, alpha};
  }
}

}  // namespace engine
