#pragma once
// A line through points, for charts: each point is a fraction of the rectangle ((0, 0) its
// bottom-left corner, (1, 1) its top-right), so the line follows the layout. It is drawn
// `thickness` design units wide in `color`, joined at the points, and takes no presses.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

class Polyline : public Widget {
 public:
  Polyline() = default;
  Polyline(const Polyline& other) = default;

  std::vector<glm::vec2> points;
  Color color{1, 1, 1, 1};
  float thickness = 4.0f;

  // The point's place on the screen, in pixels, for the rectangle laid out last.
  glm::vec2 ScreenPoint(const glm::vec2& point) const {
    const Box2& box = GetRect()->ScreenBox();
    return box.min + point * box.Size();
  }
};

}  // namespace engine
