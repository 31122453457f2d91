/*
 * Flattens the node trees of the visible canvases into one list by a recursive walk. Collect()
 * lays out the interface first because the walk only reads the screen boxes found there. A node's
 * items are added before its children's, so later entries paint over earlier ones, while clip and
 * opacity are handed down per branch and leave siblings alone.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void UiDrawList::Collect(UiSystem& ui) {
  ui.Layout();
  items_.clear();
  const float scale = ui.Scale();
  const Box2 screen{{0.0f, 0.0f}, ui.ScreenSize()};
  for (const Canvas* canvas : ui.SortedCanvases())
    Walk(canvas->GetNode(), canvas, screen, 1.0f, scale);
}

void UiDrawList::Walk(const Node* node, const Canvas* canvas, const Box2& clip, float opacity,
                      float scale) {
  if (!node->ActiveInHierarchy()) return;
  Box2 innerClip = clip;
  // A separate first pass, because a group's alpha or a disabled nested canvas must count for all
  // widgets of the node, even those added before it.
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    const Component* c = node->ComponentAt(i);
    if (const auto* nested = dynamic_cast<const Canvas*>(c);
        nested && nested != canvas && !nested->Enabled())
      return;
    // Nested groups multiply: 0.5 inside 0.5 draws at 0.25.
    if (const auto* g = dynamic_cast<const Group*>(c); g && g->IsActiveAndEnabled())
      opacity *= g->alpha;
  }
  // Skips the whole subtree, since no descendant could become visible again.
  if (opacity <= 0.0f) return;
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    const Component* c = node->ComponentAt(i);
    if (!c->IsActiveAndEnabled()) continue;
    if (const auto* image = dynamic_cast<const Image*>(c)) {
      const Box2& box = image->GetRect()->ScreenBox();
      if (box.Overlaps(clip))
        items_.push_back(UiDraw{canvas, image, nullptr, box, clip, opacity, scale});
    } else if (const auto* label = dynamic_cast<const Label*>(c)) {
      const Box2& box = label->GetRect()->ScreenBox();
      if (!label->text.empty() && box.Overlaps(clip))
        items_.push_back(UiDraw{canvas, nullptr, label, box, clip, opacity, scale});
    } else if (const auto* line = dynamic_cast<const Polyline*>(c)) {
      const Box2& box = line->GetRect()->ScreenBox();
      if (line->points.size() >= 2 && box.Overlaps(clip))
        items_.push_back(UiDraw{canvas, nullptr, nullptr, box, clip, opacity, scale, line});
    } else if (const auto* list = dynamic_cast<const ScrollList*>(c)) {
      // Only the children get the narrowed clip; widgets on the list's own node keep the outer
      // one. Nested lists clip to their common area.
      innerClip = innerClip.Intersect(list->GetRect()->ScreenBox());
    }
  }
  for (size_t i = 0; i < node->ChildCount(); ++i)
    Walk(node->Child(i), canvas, innerClip, opacity, scale);
}

}  // namespace engine
