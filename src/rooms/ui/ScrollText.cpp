/*
 * Builds a scrolling text out of a list, a content node and one label row, and keeps the row as
 * high as its text. Make creates the nodes once; BeforeLayout then measures the text against the
 * list's current width and sets the row's height.
 */
#include "rooms/ui/ScrollText.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

engine::Label* ScrollText::Make(engine::Node* node, float fontSize, const engine::Color& color,
                                engine::HAlign align) {
  // The text's measure first: the list then stacks the row at that height.
  auto* text = node->AddComponent<ScrollText>();
  text->list = node->AddComponent<engine::ScrollList>();
  text->list->spacing = 0;
  engine::Node* content = node->CreateChild("Content");
  text->list->content = content->AddComponent<engine::Rect>();
  engine::Node* row = content->CreateChild("Text");
  row->AddComponent<engine::Rect>()->Place({0.5f, 1}, {0, 0}, {100, fontSize * 1.2f});
  text->label = row->AddComponent<engine::Label>();
  text->label->fontSize = fontSize;
  text->label->color = color;
  text->label->hAlign = align;
  text->label->vAlign = engine::VAlign::Top;
  text->label->wrap = true;
  text->label->shrinkToFit = false;
  return text->label;
}

void ScrollText::BeforeLayout() {
  const engine::UiSystem* ui = Services().ui;
  if (!label || !list || !GetRect() || !ui) return;
  const float width = GetRect()->CanvasBox().Width();
  // Laying out text is repeated just when the text, width or font size differs from the last
  // measure; the starting width of -1 forces the first one.
  if (label->text != text_ || width != width_ || label->fontSize != fontSize_) {
    text_ = label->text;
    width_ = width;
    fontSize_ = label->fontSize;
    engine::TextLayoutOptions options;
    options.fontSize = label->fontSize;
    options.wrap = true;
    options.bold = label->bold;
    engine::LayoutText(label->text, width, 1e6f, options, ui->Fonts(), measured_);
  }
  engine::Rect* row = label->GetRect();
  if (!row) return;
  // A hair over the text's height, so rounding never leaves its last line outside.
  const float height = label->text.empty() ? 0.0f : measured_.height + 2.0f;
  // The top edge stays and the bottom moves: a measured height of 98 puts it 100 below the top.
  row->offsetMin.y = row->offsetMax.y - height;
}
