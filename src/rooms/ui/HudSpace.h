#pragma once
// Where the HUD reaches down to. Its pills run along the top of the safe area, and on a
// narrow screen (a phone held sideways, a 4:3 tablet) the clock's fast-forward button or its
// day-over tag hangs under the clock, so what a room puts at the top must keep clear of more
// than the pills' row there. Read from the HUD as laid out (the shell's canvases are laid out
// before the rooms').
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"

namespace hud_space {

// The lowest edge (design units from the canvas's bottom) of the visible elements of the HUD
// that overlap [xMin, xMax] across; `none` when the HUD is hidden or nothing of it is there.
float BottomOver(const engine::Canvas* hud, float xMin, float xMax, float none);

// Keeps children laid out at the top of its node clear of the HUD (with no HUD set, and
// `safeArea`, it only keeps them in the device's safe area): each layout a child that
// would reach up into an element of the HUD above it moves down below it, `gap` apart (one
// stretched down its parent gives up its top only); the others stay where they were built. Put
// it on the children's parent, after any layout that sets their place across (which it keeps,
// unless it fits them to the safe area).
class BelowHud : public engine::Widget {
 public:
  const engine::Canvas* hud = nullptr;
  float gap = 16.0f;
  // The children's anchors refer to the device's safe area rather than the node's rectangle
  // (for children of a canvas that has no node fitted to the safe area).
  bool safeArea = false;

  // A child of the node, kept where it is built unless the HUD is in its way.
  void Add(engine::Rect* child);
  void BeforeLayout() override;

 private:
  struct Item {
    engine::Rect* rect;
    glm::vec2 offsetMin, offsetMax;
  };
  std::vector<Item> items_;
};

}  // namespace hud_space
