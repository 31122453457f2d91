#pragma once
// Keeps what a room's orbit camera looks at in the part of the screen its side panels leave
// free: each layout it measures the panels against its canvas and sets the camera's framing so
// the camera's point sits in the middle of what the left panel and the right panel leave
// between them. Put it on a node after the panels (they are laid out first).
#include <optional>

#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

class WorkshopCamera;

namespace kit {

class PanelFraming : public engine::Widget {
 public:
  // Either may be null (or hidden): no panel on that side.
  engine::Rect* left = nullptr;
  engine::Rect* right = nullptr;
  WorkshopCamera* cam = nullptr;

  // The framing that centres the point between the panels on `canvas` (all boxes in the same
  // units); (0, 0) when they leave nothing free.
  static glm::vec2 FramingFor(const engine::Box2& canvas, const std::optional<engine::Box2>& left,
                              const std::optional<engine::Box2>& right);

  void BeforeLayout() override;
};

}  // namespace kit
