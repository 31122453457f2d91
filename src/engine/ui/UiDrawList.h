#pragma once
// What the interface drawer walks: every image, label and line to draw this frame, in drawing order
// (canvases by sortOrder, then the nodes of each canvas depth first in child order, a node's
// own widgets in the order they were added), with its screen rectangle, the clip rectangle of
// the scroll lists around it and the opacity of its groups. Invisible canvases, inactive
// nodes, disabled widgets and fully transparent groups are left out. Collect() keeps the
// list's capacity, so a frame does not allocate once it has grown.
#include <vector>

#include "engine/ui/Box2.h"

namespace engine {

class UiSystem;
class Canvas;
class Image;
class Label;
class Node;
class Polyline;

struct UiDraw {
  const Canvas* canvas = nullptr;
  const Image* image = nullptr;  // exactly one of image, label and line is set
  const Label* label = nullptr;
  Box2 screen;  // pixels, origin bottom-left
  Box2 clip;    // pixels; draw only inside it
  float opacity = 1.0f;
  float scale = 1.0f;  // pixels per design unit (font sizes and radii are in design units)
  const Polyline* line = nullptr;
};

class UiDrawList {
 public:
  // Lays out the interface first.
  void Collect(UiSystem& ui);
  const std::vector<UiDraw>& Items() const { return items_; }

 private:
  void Walk(const Node* node, const Canvas* canvas, const Box2& clip, float opacity, float scale);
  std::vector<UiDraw> items_;
};

}  // namespace engine
