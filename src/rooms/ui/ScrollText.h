#pragma once
// A text that may run longer than its place (a list the game composes, such as the parts a
// version still lacks): the label is the one row of a vertical scroll list, as high as the
// text laid out in the list's width, so a long text scrolls rather than shrinking below a
// readable size or spilling out of its place.
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

class ScrollText : public engine::Widget {
 public:
  engine::Label* label = nullptr;
  engine::ScrollList* list = nullptr;

  // Makes `node` (a node with a Rect, placed by the caller) such a text; returns its label.
  static engine::Label* Make(engine::Node* node, float fontSize, const engine::Color& color,
                             engine::HAlign align);

  void BeforeLayout() override;

 private:
  engine::TextLayoutResult measured_;  // reused
  std::string text_;
  float width_ = -1.0f;
  float fontSize_ = 0.0f;
};
