// The small widgets: the base, canvases, labels and images.
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Theme.h"

namespace engine {

// --- Widget ---

void Widget::Awake() {
  rect_ = GetNode()->GetComponent<Rect>();
  if (!rect_) rect_ = GetNode()->AddComponent<Rect>();
}

float Widget::EffectiveOpacity() const {
  float alpha = 1.0f;
  // The walk starts at the widget's own node, so a group beside the widget counts too, while a
  // disabled group is passed over. Two nested groups with alpha 0.5 give 0.25.
  for (const Node* n = GetNode(); n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->IsActiveAndEnabled()) alpha *= g->alpha;
  return alpha;
}

bool Widget::ReceivesInput() const {
  // One enabled group with blocksInput off, at any height above, decides the answer; a nearer
  // group cannot turn input back on.
  for (const Node* n = GetNode(); n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->IsActiveAndEnabled() && !g->blocksInput)
      return false;
  return true;
}

bool Widget::Interactable() const {
  for (const Node* n = GetNode(); n; n = n->Parent())
    if (const Group* g = n->GetComponent<Group>(); g && g->IsActiveAndEnabled() && !g->interactable)
      return false;
  return true;
}

// --- Canvas ---

void Canvas::Awake() {
  // The base runs first because it finds or adds the Rect that GetRect() returns.
  Widget::Awake();
  GetScene()->Register<Canvas>(this);
}

void Canvas::OnDestroy() {
  // Pairs with the Register in Awake, so the scene's list does not keep a pointer to a destroyed
  // canvas.
  GetScene()->Unregister<Canvas>(this);
}

// --- Label ---

Label::Label()
    : fontSize(Theme::Default().fontNormal),
      color(Theme::Default().text),
      minFontSize(Theme::Default().minFontSize) {}

Color Label::DrawColor() const {
  return material ? material->color : color;
}

// The reference points at this label's own cache, so a later call that lays the text out again
// changes what an earlier caller still holds.
const TextLayoutResult& Label::Layout(const FontMetrics& metrics) const {
  const glm::vec2 box = GetRect() ? GetRect()->CanvasBox().Size() : glm::vec2(0.0f);
  // One bit per switch lets a single integer comparison notice a change in any of them: wrap and
  // bold without shrinking give 1 + 4 = 5.
  const int flags = (wrap ? 1 : 0) | (shrinkToFit ? 2 : 0) | (bold ? 4 : 0);
  if (cachedText_ != text || cachedSize_ != fontSize || cachedBox_ != box ||
      cachedMetrics_ != &metrics || cachedFlags_ != flags) {
    TextLayoutOptions options;
    options.fontSize = fontSize;
    options.wrap = wrap;
    options.shrinkToFit = shrinkToFit;
    options.minFontSize = minFontSize;
    options.bold = bold;
    LayoutText(text, box.x, box.y, options, metrics, cache_);
    cachedText_ = text;
    cachedSize_ = fontSize;
    cachedBox_ = box;
    cachedMetrics_ = &metrics;
    cachedFlags_ = flags;
  }
  return cache_;
}

// --- Image ---

Image::Image() = default;

void Image::SetFillAmount(float amount) {
  fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

Color Image::DrawColor() const {
  return material ? material->color : color;
}

}  // namespace engine
