#include "rooms/ui/HudSpace.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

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
  // The safe area's insets in design units.
  glm::vec2 low(0.0f), high(0.0f);
  if (const engine::UiSystem* ui = Services().ui; ui && safeArea) {
    low = glm::max(ui->SafeArea().min / ui->Scale(), glm::vec2(0.0f));
    high = glm::max((ui->ScreenSize() - ui->SafeArea().max) / ui->Scale(), glm::vec2(0.0f));
  }
  for (Item& item : items_) {
    engine::Rect* r = item.rect;
    if (safeArea) {
      r->offsetMin = item.offsetMin + low * (1.0f - r->anchorMin) - high * r->anchorMin;
      r->offsetMax = item.offsetMax + low * (1.0f - r->anchorMax) - high * r->anchorMax;
    } else {
      // Up and down as built; across as it is now (another layout may set that).
      r->offsetMin.y = item.offsetMin.y;
      r->offsetMax.y = item.offsetMax.y;
    }
    const glm::vec2 size = parent.Size();
    const glm::vec2 min = parent.min + size * r->anchorMin + r->offsetMin;
    const glm::vec2 max = parent.min + size * r->anchorMax + r->offsetMax;
    const float bottom = BottomOver(hud, min.x, max.x, 1e9f);
    const float over = max.y - (bottom - gap);
    if (over > 0) {
      // A child stretched down its parent gives up the top only; the others move whole.
      if (r->anchorMin.y == r->anchorMax.y) r->offsetMin.y -= over;
      r->offsetMax.y -= over;
    }
  }
}

}  // namespace hud_space
