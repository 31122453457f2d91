#pragma once
// The paint of a car as the paintshop edits it: body, window and wheel colours and the body
// colour type. A value: every paint owns its own three colours.
#include <array>
#include <cstdint>

#include "engine/core/Color.h"

class CarPaint {
 public:
  CarPaint() = default;
  CarPaint(int32_t colorType, engine::Color body, engine::Color windows, engine::Color wheels)
      : colors{body, windows, wheels}, bodyColorType(colorType) {}

  const engine::Color& BodyColor() const { return colors[0]; }
  const engine::Color& WindowsColor() const { return colors[1]; }
  const engine::Color& WheelsColor() const { return colors[2]; }
  int32_t BodyColorType() const { return bodyColorType; }

  // Index 0 body, 1 windows, 2 wheels; any other index changes nothing.
  void Change(int index, const engine::Color& color) {
    if (index >= 0 && index < static_cast<int>(colors.size()))
      colors[static_cast<size_t>(index)] = color;
  }
  void Change(int32_t type) { bodyColorType = type; }
  void Reset(int index, const CarPaint& paint) {
    if (index == 0) {
      colors[0] = paint.BodyColor();
      bodyColorType = paint.bodyColorType;
    } else if (index == 1) {
      colors[1] = paint.WindowsColor();
    } else if (index == 2) {
      colors[2] = paint.WheelsColor();
    }
  }

  std::array<engine::Color, 3> colors{};
  int32_t bodyColorType = 0;
};
