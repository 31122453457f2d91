#pragma once
// Small pieces the order screens and the tutorial guide share: a hook that runs while the
// layout reaches a node (so an overlay can follow another screen's element in the same
// frame), the test whether an element shows on the screen, placing a rect over a screen box,
// and the painted pictures (the four pointer arrows, the finger, the star).
#include <functional>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/ui/Box2.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace order_widgets {

// Runs `onLayout` each time the layout has placed its node and before its children: what it
// changes under the node takes effect in the same frame.
class LayoutHook : public engine::Widget {
 public:
  std::function<void()> onLayout;
  void BeforeLayout() override {
    if (onLayout) onLayout();
  }
};

// Whether a laid-out element shows: active, under enabled canvases only, not faded out, with
// a size, and its centre inside the screen's safe area.
bool OnScreen(const engine::Rect* rect, const engine::UiSystem& ui);

// Places a rect anchored at its canvas's lower-left corner so that it covers `screenBox`
// (pixels) exactly.
void CoverScreenBox(engine::Rect* rect, const engine::Box2& screenBox, const engine::UiSystem& ui);

// Arrows pointing left, right, up and down (the pointer's four rotations), a finger pointing
// down or up, and a filled star.
enum class Direction { Left = 0, Right = 1, Up = 2, Down = 3 };
std::shared_ptr<const engine::Picture> Arrow(Direction direction);
std::shared_ptr<const engine::Picture> Finger(bool pointingDown);
std::shared_ptr<const engine::Picture> Star();

}  // namespace order_widgets
