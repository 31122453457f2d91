#pragma once
// A column of buttons that fits the height it is given, so a room's side buttons never overlap
// on a short screen. Its node is the column's strip; each layout it places the active items
// from the top, in order:
//   1. at their preferred height, `spacing` apart, while that fits;
//   2. else with the spacing shrunk, down to `minSpacing`;
//   3. else with the items shrunk, down to the smallest touch target (48 dp);
//   4. else (with a More button) the rarest items (`rarest`, the rarest first) go into a group: the
//   More
//      button takes a slot of the column, and a tap on it opens the group beside the column
//      (towards the screen's middle); pressing any item of the column closes it again.
// With `pinLast` the room left over goes before the last item, which then sits at the bottom.
// Items in the group are hidden by a Group of their own while it is closed (transparent, and
// presses pass through), so the game's own SetActive of an item (a button a state hides) keeps
// working. The items are the caller's children of the column node, added with Add.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Widget.h"

class ButtonColumn : public engine::Widget {
 public:
  // A column down the left (or right) side of `parent` (a safe-area node), `margin` from its
  // side, from `top` below its top to `bottom` above its bottom, for items `width` wide and
  // `itemHeight` high (`spacing` apart); with a More button ("<Name>More", "Label_more") and
  // its group's panel when `withMore`. The caller adds the items.
  static ButtonColumn* Build(engine::Node* parent, const std::string& name, bool left, float margin,
                             float top, float bottom, float width, float itemHeight, float spacing,
                             bool withMore);

  float itemHeight = 120.0f;
  float spacing = 22.0f;
  float minSpacing = 10.0f;
  bool pinLast = false;
  // The side the items keep to (0 the column's left edge, 1 its right) and the More group's
  // side (+1 opens to the right of the column, -1 to the left).
  float align = 0.0f;
  float groupSide = 1.0f;
  // The items that move into the More group first, the rarest first; when they are not
  // enough, the last items (the pinned one kept) follow.
  std::vector<engine::Node*> rarest;
  engine::Button* moreButton = nullptr;  // a child of the column
  engine::Node* groupPanel = nullptr;    // the panel behind the group, a child of the column

  // An item (a child of the column, with a Rect of its preferred size), below those added.
  void Add(engine::Node* item);
  const std::vector<engine::Node*>& Items() const { return items_; }

  bool GroupOpen() const { return open_; }
  void SetGroupOpen(bool open);
  void ToggleGroup() { SetGroupOpen(!open_); }
  // Whether an item is in the More group at the last layout.
  bool InGroup(const engine::Node* item) const;
  // What the last layout chose.
  float LaidHeight() const { return laidHeight_; }
  float LaidSpacing() const { return laidSpacing_; }
  int GroupCount() const { return static_cast<int>(group_.size()); }

  void BeforeLayout() override;

 private:
  // The smallest height a button may have, in design units.
  float TouchFloor() const;
  void Hide(engine::Node* item, bool hidden);
  void PlaceItem(engine::Node* item, float x, float top, float height);

  std::vector<engine::Node*> items_;
  std::vector<engine::Node*> group_;    // the items in the More group, in column order
  std::vector<engine::Node*> visible_;  // the slots in order (More among them), reused
  bool open_ = false;
  float laidHeight_ = 0.0f;
  float laidSpacing_ = 0.0f;
};
