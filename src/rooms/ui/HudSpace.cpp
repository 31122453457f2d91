#include "rooms/ui/HudSpace.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace hud_space {

namespace {

// The lowest drawn element of the subtree that overlaps [xMin, xMax], walked without a copy.
void Lowest(const engine::Node* node, float xMin, float xMax, float& lowest) {
  if (!node->ActiveInHierarchy()) return;
  if (const auto* widget = node->GetComponent<engine::Widget>();
      widget && widget->EffectiveOpacity() < 0.01f)
    return;
  const auto* image = node->GetComponent<engine::Image>();
  const auto* label = node->GetComponent<engine::Label>();
  const bool drawn = (image && image->IsActiveAndEnabled()) ||
                     (label && label->IsActiveAndEnabled() && !label->text.empty());
  if (const auto* rect = node->GetComponent<engine::Rect>(); rect && drawn) {
    const engine::Box2& box = rect->CanvasBox();
    if (box.min.x < xMax && box.max.x > xMin) lowest = std::min(lowest, box.min.y);
  }
  for (size_t i = 0; i < node->ChildCount(); ++i)
    Lowest(node->Child(i), xMin, xMax, lowest);
}

}  // namespace

float BottomOver(const engine::Canvas* hud, float xMin, float xMax, float none) {
  if (hud == nullptr || !hud->Visible()) return none;
  float lowest = none;
  const engine::Node* root = hud->GetNode();
  for (size_t i = 0; i < root->ChildCount(); ++i)
    Lowest(root->Child(i), xMin, xMax, lowest);
  return lowest;
}

void BelowHud::Add(engine::Rect* child) {
  if (child) items_.push_back({child, child->offsetMin, child->offsetMax});
}

void BelowHud::BeforeLayout() {
  const engine::Rect* own = GetRect();
  if (own == nullptr) return;
  const engine::Box2& parent = own->CanvasBox();
  for (Item& item : items_) {
    // Up and down as built; across as it is now (another layout may set that).
    item.rect->offsetMin.y = item.offsetMin.y;
    item.rect->offsetMax.y = item.offsetMax.y;
    const glm::vec2 size = parent.Size();
    const glm::vec2 min = parent.min + size * item.rect->anchorMin + item.rect->offsetMin;
    const glm::vec2 max = parent.min + size * item.rect->anchorMax + item.rect->offsetMax;
    const float bottom = BottomOver(hud, min.x, max.x, 1e9f);
    const float over = max.y - (bottom - gap);
    if (over > 0) {
      // A child stretched down its parent gives up the top only; the others move whole.
      if (item.rect->anchorMin.y == item.rect->anchorMax.y) item.rect->offsetMin.y -= over;
      item.rect->offsetMax.y -= over;
    }
  }
}

}  // namespace hud_space
