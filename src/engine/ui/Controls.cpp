// Buttons, sliders, scroll lists and draggable elements.
#include <algorithm>
#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
// Drag distances in pixels are divided by this to get design units. It falls back to 1 when there
// is no scene or no interface system.
float UiScale(const Component& c) {
  const UiSystem* ui = c.GetScene() ? c.Services().ui : nullptr;
  return ui ? ui->Scale() : 1.0f;
}
}  // namespace

// --- Button ---

Button::Button()
    : normalColor(Theme::Default().buttonNormal),
      pressedColor(Theme::Default().buttonPressed),
      disabledColor(Theme::Default().buttonDisabled) {
  acceptsInput = true;
}

Button::Button(const Button& other) = default;

void Button::Awake() {
  Widget::Awake();
  // A target assigned before Awake is kept; otherwise the image on the same node is taken, if
  // there is one.
  if (!target) target = GetNode()->GetComponent<Image>();
  RefreshLook();
}

void Button::OnCopied(const CloneMap& map) {
  target = map.Map(target);
}

void Button::SetInteractable(bool value) {
  interactable = value;
  if (!value) pressed_ = false;
  RefreshLook();
}

void Button::Click() {
  if (CanPress()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEvent&) {
  pressed_ = CanPress();
  RefreshLook();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  RefreshLook();
}

void Button::OnPointerClick(const PointerEvent&) {
  Click();
}

// Repeated each frame because `interactable` is a public field and the groups above can change
// without calling the button.
void Button::LateUpdate() {
  RefreshLook();
}

void Button::OnDisable() {
  pressed_ = false;
  RefreshLook();
}

void Button::RefreshLook() {
  if (!target) return;
  target->color = !CanPress() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

// --- Slider ---

Slider::Slider() {
  acceptsInput = true;
}

void Slider::OnCopied(const CloneMap& map) {
  fill = map.Map(fill);
  handle = map.Map(handle);
}

float Slider::Clamp(float value) const {
  // The limits are sorted because std::clamp needs lo <= hi, while a slider may run from a larger
  // minValue to a smaller maxValue.
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  value = std::clamp(value, lo, hi);
  if (wholeNumbers) value = std::round(value);
  return value;
}

void Slider::SetValue(float value) {
  const float v = Clamp(value);
  // An unchanged value is not reported, so a handler that sets the same value again does not call
  // itself forever.
  if (v == value_) return;
  value_ = v;
  onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamp(value);
}

float Slider::NormalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetFromScreenX(float x) {
  if (!interactable || !Interactable() || !GetRect()) return;
  const Box2& box = GetRect()->ScreenBox();
  if (box.Width() <= 0) return;
  const float t = std::clamp((x - box.min.x) / box.Width(), 0.0f, 1.0f);
  // Works for reversed limits too: minValue 10, maxValue 0 and t 0.25 give 7.5.
  SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  SetFromScreenX(e.position.x);
}
void Slider::OnDrag(const PointerEvent& e) {
  SetFromScreenX(e.position.x);
}

void Slider::BeforeLayout() {
  const float t = NormalizedValue();
  if (fill) {
    fill->anchorMin = {0.0f, 0.0f};
    fill->anchorMax = {t, 1.0f};
    fill->offsetMin = fill->offsetMax = {0.0f, 0.0f};
  }
  if (handle) {
    // Taken before the offsets are overwritten, so the handle keeps its size while it is centred
    // on the value.
    const glm::vec2 size = handle->OffsetSize();
    handle->anchorMin = handle->anchorMax = {t, 0.5f};
    handle->offsetMin = -size * 0.5f;
    handle->offsetMax = size * 0.5f;
  }
}

// --- ScrollList ---

ScrollList::ScrollList() {
  acceptsInput = true;
}

void ScrollList::OnCopied(const CloneMap& map) {
  content = map.Map(content);
}

float ScrollList::ViewHeight() const {
  return GetRect() ? GetRect()->CanvasBox().Height() : 0.0f;
}

// Content shorter than the view gives 0, which pins the list to its top.
float ScrollList::MaxScroll() const {
  return std::max(0.0f, contentHeight_ - ViewHeight());
}

void ScrollList::SetScrollPosition(float position) {
  const float p = std::clamp(position, 0.0f, MaxScroll());
  if (p == scroll_) return;
  scroll_ = p;
  onScrolled.Invoke(scroll_);
}

// Relies on the offsets BeforeLayout wrote: negated, they are distances down from the content's
// top. With a view 300 high at scroll 0, an item from 350 to 400 moves the scroll to 100.
void ScrollList::ScrollIntoView(const Rect* item) {
  if (!item) return;
  const float top = -item->offsetMax.y;
  const float bottom = -item->offsetMin.y;
  if (top < scroll_)
    SetScrollPosition(top);
  else if (bottom > scroll_ + ViewHeight())
    SetScrollPosition(bottom - ViewHeight());
}

void ScrollList::OnPointerDown(const PointerEvent&) {
  velocity_ = 0.0f;
}

void ScrollList::OnBeginDrag(const PointerEvent&) {
  dragging_ = interactable && Interactable();
  velocity_ = 0.0f;
  dragAccum_ = 0.0f;
}

void ScrollList::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  // Pixels up move the content up, which shows what lies further down.
  const float d = e.delta.y / UiScale(*this);
  // Summed, because several drag events may come between two updates; Update turns the sum into a
  // speed.
  dragAccum_ += d;
  SetScrollPosition(scroll_ + d);
}

void ScrollList::OnEndDrag(const PointerEvent&) {
  dragging_ = false;
  if (!inertia) velocity_ = 0.0f;
}

void ScrollList::Update() {
  const float dt = GetTime().DeltaTime();
  if (dt <= 0) return;
  if (dragging_) {
    // Averages the old speed with this frame's. Holding still feeds in zeros, so 800 falls to 400,
    // then 200, and a pause before release leaves little to glide on.
    velocity_ = 0.5f * velocity_ + 0.5f * (dragAccum_ / dt);
    dragAccum_ = 0.0f;
    return;
  }
  if (!inertia || std::abs(velocity_) < 1.0f) {
    velocity_ = 0.0f;
    return;
  }
  const float before = scroll_;
  SetScrollPosition(scroll_ + velocity_ * dt);
  // Exponential decay makes the slowing independent of the frame rate: two half steps multiply to
  // the same factor as one whole step.
  velocity_ *= std::exp(-deceleration * dt);
  if (scroll_ == before) velocity_ = 0.0f;  // at an end
}

// Stacks the active children from the top down and derives the content height. Padding 10, spacing
// 5 and two items 40 high start at 10 and 55, and the height comes to 105.
void ScrollList::BeforeLayout() {
  if (!content) return;
  Node* holder = content->GetNode();
  float y = padding;
  bool any = false;
  for (size_t i = 0; i < holder->ChildCount(); ++i) {
    Node* child = holder->Child(i);
    if (!child->ActiveSelf()) continue;
    Rect* r = child->GetComponent<Rect>();
    if (!r) continue;
    const float h = r->OffsetSize().y;
    r->anchorMin = {0.0f, 1.0f};
    r->anchorMax = {1.0f, 1.0f};
    r->offsetMin = {padding, -(y + h)};
    r->offsetMax = {-padding, -y};
    y += h + spacing;
    any = true;
  }
  if (any) y -= spacing;
  contentHeight_ = y + padding;
  // Items may have gone since the last layout, leaving the old position past the end. This
  // correction does not invoke onScrolled.
  scroll_ = std::clamp(scroll_, 0.0f, MaxScroll());
  content->anchorMin = {0.0f, 1.0f};
  content->anchorMax = {1.0f, 1.0f};
  content->offsetMin = {0.0f, scroll_ - contentHeight_};
  content->offsetMax = {0.0f, scroll_};
}

// --- Draggable ---

Draggable::Draggable() {
  acceptsInput = true;
}

void Draggable::OnBeginDrag(const PointerEvent& e) {
  if (!interactable || !Interactable() || !GetRect()) return;
  dragging_ = true;
  Rect* r = GetRect();
  startOffsetMin_ = r->offsetMin;
  startOffsetMax_ = r->offsetMax;
  const Box2& box = r->ScreenBox();
  // Measured from the press point, not from where the drag began, so the element also makes up the
  // movement before the drag was reported.
  grab_ = box.min + box.Size() * r->pivot - e.pressPosition;
  onBeginDrag.Invoke(e.position);
  // Tested again because a begin handler may disable the element, and OnDisable then ends the
  // drag.
  if (dragging_ && followPointer) r->MovePivotToScreenPoint(e.position + grab_);
}

void Draggable::OnDrag(const PointerEvent& e) {
  if (!dragging_) return;
  if (followPointer) GetRect()->MovePivotToScreenPoint(e.position + grab_);
  onDrag.Invoke(e.position);
}

void Draggable::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  // Cleared before the handlers run, so one that disables the element does not make OnDisable end
  // the drag again. The jump back comes after them, so they still find the element where it was
  // dropped.
  dragging_ = false;
  if (e.cancelled)
    onCancelDrag.Invoke();
  else
    onEndDrag.Invoke(e.position);
  if (returnOnDrop) {
    GetRect()->offsetMin = startOffsetMin_;
    GetRect()->offsetMax = startOffsetMax_;
  }
}

// A drag ended by disabling reports neither an end nor a cancel; the element just returns to its
// start if returnOnDrop is set.
void Draggable::OnDisable() {
  if (!dragging_) return;
  dragging_ = false;
  if (returnOnDrop && GetRect()) {
    GetRect()->offsetMin = startOffsetMin_;
    GetRect()->offsetMax = startOffsetMax_;
  }
}

}  // namespace engine
