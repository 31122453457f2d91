#pragma once
// A screen: the root of a tree of interface elements. It is visible exactly while it is
// enabled (SetEnabled); its node and the screen's components stay active either way. Canvases
// are drawn by sortOrder, lower first (equal orders: the order they were made), so a higher
// order is on top for drawing and input. The canvas's rectangle is the whole screen in design
// units.
#include "engine/ui/Widget.h"

namespace engine {

class Canvas : public Widget {
 public:
  Canvas() = default;
  Canvas(const Canvas& other) = default;

  int sortOrder = 0;

  bool Visible() const { return IsActiveAndEnabled(); }
  void Show() { SetEnabled(true); }
  void Hide() { SetEnabled(false); }

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
