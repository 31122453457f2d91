/*
 * Shifts the camera's framing sideways to the middle of the canvas left free by the side panels.
 * Before each layout the panels' boxes are read, the framing is worked out from them, and the
 * camera is touched only if it changed.
 */
#include "rooms/kit/PanelFraming.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "rooms/services/WorkshopCamera.h"

namespace kit {

namespace {

std::optional<engine::Box2> Shown(const engine::Rect* rect) {
  if (rect == nullptr || !rect->GetNode()->ActiveInHierarchy()) return std::nullopt;
  return rect->CanvasBox();
}

}  // namespace

glm::vec2 PanelFraming::FramingFor(const engine::Box2& canvas,
                                   const std::optional<engine::Box2>& left,
                                   const std::optional<engine::Box2>& right) {
  const float width = canvas.Width();
  if (width <= 0) return {0, 0};
  const float from = left ? std::max(canvas.min.x, left->max.x) : canvas.min.x;
  const float to = right ? std::min(canvas.max.x, right->min.x) : canvas.max.x;
  if (to <= from) return {0, 0};
  // The offset is a fraction of the canvas width. On a canvas from 0 to 1000 with panels ending at
  // 300 and starting at 900, the free middle is 600, which gives 0.1.
  return {((from + to) * 0.5f - canvas.Center().x) / width, 0};
}

void PanelFraming::BeforeLayout() {
  const engine::Rect* own = GetRect();
  if (!cam || !own) return;
  const glm::vec2 framing = FramingFor(own->CanvasBox(), Shown(left), Shown(right));
  if (std::abs(framing.x - cam->framing.x) < 1e-4f && std::abs(framing.y - cam->framing.y) < 1e-4f)
    return;
  cam->framing = framing;
  // Placed again at once, where it is.
  cam->Move({0, 0});
}

}  // namespace kit
