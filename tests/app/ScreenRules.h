#pragma once
// The interface's rules for what a screen shows, shared by the size test (buttons and texts
// large enough, everything on the screen) and the text test (every text of every language fits
// its place): walking a canvas's visible elements and judging one text label.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace test {

// The nodes of a canvas a player can see: active, and not inside a group faded out (what a
// faded group hides, such as the title's menu once started, is not on the screen).
inline void VisibleNodes(engine::Node* node, std::vector<engine::Node*>& out) {
  if (!node->ActiveInHierarchy()) return;
  if (const auto* widget = node->GetComponent<engine::Widget>();
      widget && widget->EffectiveOpacity() < 0.01f)
    return;
  out.push_back(node);
  for (size_t i = 0; i < node->ChildCount(); ++i)
    VisibleNodes(node->Child(i), out);
}

// "Panel/Tab1/Caption": the node's path below its top node (the canvas).
inline std::string NodePath(const engine::Node* node) {
  std::string path = node->Name();
  for (const engine::Node* n = node->Parent(); n && n->Parent(); n = n->Parent())
    path = n->Name() + "/" + path;
  return path;
}

// What is wrong with a label as it is laid out now, or "" when it reads well: it must fit its
// box, keep every word whole (lines break at spaces and after a compound's hyphen only) and not
// be drawn smaller than `minPixels` (12 dp unless given).
inline std::string TextProblem(const engine::UiSystem& ui, const engine::Label& label,
                               float minPixels = 0) {
  if (minPixels <= 0) minPixels = ui.MinTextPixels();
  if (label.text.empty() || !label.IsActiveAndEnabled()) return "";
  const engine::TextLayoutResult& layout = label.Layout(ui.Fonts());
  const float px = layout.fontSize * ui.Scale();
  const glm::vec2 box = label.GetRect()->CanvasBox().Size();
  auto size = [](float w, float h) {
    return std::to_string(static_cast<int>(w + 0.5f)) + " x " +
           std::to_string(static_cast<int>(h + 0.5f));
  };
  const std::string at = " at " + std::to_string(static_cast<int>(layout.fontSize + 0.5f)) + " (" +
                         std::to_string(px / ui.PixelsPerDp()).substr(0, 4) + " dp)";
  // The lines as laid out, for the message.
  std::string lines;
  for (const engine::TextLine& line : layout.lines)
    lines += (lines.empty() ? " [" : " | ") + label.text.substr(line.begin, line.length);
  if (!lines.empty()) lines += "]";
  if (!layout.fits)
    return "overflows its box: " + size(layout.width, layout.height) + " in " + size(box.x, box.y) +
           at + lines;
  if (layout.brokenWord) return "cuts a word in two to fit " + size(box.x, box.y) + at + lines;
  if (px < minPixels - 0.05f)
    return "is drawn below the smallest readable size: " + std::to_string(px) + " px" + at;
  return "";
}

}  // namespace test
