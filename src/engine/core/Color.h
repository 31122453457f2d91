#pragma once
// An RGBA colour with float channels in [0, 1], stored as {"r","g","b","a"}.

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
  bool operator==(const Color&) const = default;
};

// Hue, saturation and value, each in [0, 1].
struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

Hsv RgbToHsv(const Color& color);
// The colour of that hue, saturation and value with the given alpha.
Color HsvToRgb(const Hsv& hsv, float alpha = 1.0f);

}  // namespace engine
