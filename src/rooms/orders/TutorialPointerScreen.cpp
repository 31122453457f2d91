#include "rooms/orders/TutorialPointerScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"
#include "rooms/orders/OrderWidgets.h"
#include "rooms/ui/InfoScreen.h"
#include "rules/text/Localization.h"

namespace {

using Rotation = TutorialPointerScreen::PointerRotation;

Rotation Opposite(Rotation r) {
  switch (r) {
    case Rotation::Left:
      return Rotation::Right;
    case Rotation::Right:
      return Rotation::Left;
    case Rotation::Top:
      return Rotation::Bottom;
    case Rotation::Bottom:
      return Rotation::Top;
  }
  return r;
}

order_widgets::Direction DirectionOf(Rotation r) {
  switch (r) {
    case Rotation::Left:
      return order_widgets::Direction::Left;
    case Rotation::Right:
      return order_widgets::Direction::Right;
    case Rotation::Top:
      return order_widgets::Direction::Up;
    case Rotation::Bottom:
      return order_widgets::Direction::Down;
  }
  return order_widgets::Direction::Left;
}

// The arrow's box for a rotation: beside the element, pointing at it. An arrow pointing left
// sits on the element's right, one pointing down above it, and so on.
engine::Box2 ArrowBox(const engine::Box2& target, Rotation r, float size, float gap) {
  const glm::vec2 c = target.Center();
  switch (r) {
    case Rotation::Left:
      return {{target.max.x + gap, c.y - size / 2}, {target.max.x + gap + size, c.y + size / 2}};
    case Rotation::Right:
      return {{target.min.x - gap - size, c.y - size / 2}, {target.min.x - gap, c.y + size / 2}};
    case Rotation::Top:
      return {{c.x - size / 2, target.min.y - gap - size}, {c.x + size / 2, target.min.y - gap}};
    case Rotation::Bottom:
      return {{c.x - size / 2, target.max.y + gap}, {c.x + size / 2, target.max.y + gap + size}};
  }
  return target;
}

bool Inside(const engine::Box2& box, const engine::Box2& area) {
  return box.min.x >= area.min.x && box.min.y >= area.min.y && box.max.x <= area.max.x &&
         box.max.y <= area.max.y;
}

// Moves a box of `size` into `area` (as far as it fits).
engine::Box2 Clamped(glm::vec2 min, glm::vec2 size, const engine::Box2& area) {
  min.x = std::max(area.min.x, std::min(min.x, area.max.x - size.x));
  min.y = std::max(area.min.y, std::min(min.y, area.max.y - size.y));
  return {min, min + size};
}

}  // namespace

void TutorialPointerScreen::Show(const TutorialStep& step, std::function<void()> callback,
                                 bool pressTarget) {
  const Element* found = nullptr;
  for (const Element& e : elements)
    if (e.id == step.pointerId) {
      found = &e;
      break;
    }
  if (!found) {
    if (callback) callback();
    return;
  }
  // A pointer already showing gives way to this one.
  if (element_ && element_->button) element_->button->GetNode()->SetActive(false);
  step_ = step;
  element_ = found;
  callback_ = std::move(callback);
  pressTarget_ = pressTarget;
  fellBack_ = false;
  if (titleLabel) titleLabel->SetText(Localization::GetText(step.title));
  if (descrLabel) descrLabel->SetText(Localization::GetText(step.descr));
  // Whether the element shows is decided once this frame's work is done (the screen that
  // announced itself may still be setting up its buttons).
  pending_ = true;
}

void TutorialPointerScreen::Resolve() {
  pending_ = false;
  engine::UiSystem* ui = Services().ui;
  if (ui) ui->Layout();
  if (!ui || !order_widgets::OnScreen(element_->target, *ui)) {
    FallBack();
    return;
  }
  if (element_->button) element_->button->GetNode()->SetActive(true);
  ShowCanvas();
  ui->Layout();
}

void TutorialPointerScreen::Close() {
  if (element_ && element_->button) element_->button->GetNode()->SetActive(false);
  element_ = nullptr;
  pending_ = false;
  lost_ = false;
  HideCanvas();
}

void TutorialPointerScreen::FallBack() {
  Close();
  fellBack_ = true;
  std::function<void()> callback = std::move(callback_);
  if (infoScreen)
    infoScreen->Show(Localization::GetText(step_.title), Localization::GetText(step_.descr),
                     Localization::GetText(step_.ok.empty() ? "Label_ok" : step_.ok),
                     std::move(callback));
  else if (callback)
    callback();
}

void TutorialPointerScreen::ButtonPressed() {
  if (!element_ || !Visible()) return;
  engine::Rect* target = element_->target;
  const bool press = pressTarget_;
  Close();
  // What the pointer pointed at is pressed as if the player had tapped it, then the guide goes
  // on (its next step may be about the screen the press opened).
  if (press && target)
    if (auto* button = target->GetNode()->GetComponent<engine::Button>()) button->Click();
  if (std::function<void()> callback = std::move(callback_)) callback();
}

void TutorialPointerScreen::LateUpdate() {
  if (element_ && pending_) return Resolve();
  engine::UiSystem* ui = Services().ui;
  if (element_ && ui && Visible() && (lost_ || !order_widgets::OnScreen(element_->target, *ui)))
    FallBack();
}

void TutorialPointerScreen::FollowTarget() {
  engine::UiSystem* ui = Services().ui;
  if (!element_ || !ui || !element_->target) return;
  // Laid out off the screen: the message takes over once the frame's work is done.
  if (Visible() && !order_widgets::OnScreen(element_->target, *ui)) lost_ = true;
  const engine::Box2 box = element_->target->ScreenBox();
  const engine::Box2 safe = ui->SafeArea();
  const glm::vec2 screen = ui->ScreenSize();
  if (element_->button) order_widgets::CoverScreenBox(element_->button->GetRect(), box, *ui);
  // The shades: left, right, below and above the element.
  const engine::Box2 strips[] = {{{0, 0}, {box.min.x, screen.y}},
                                 {{box.max.x, 0}, {screen.x, screen.y}},
                                 {{box.min.x, 0}, {box.max.x, box.min.y}},
                                 {{box.min.x, box.max.y}, {box.max.x, screen.y}}};
  for (size_t i = 0; i < shades.size() && i < 4; ++i)
    if (shades[i]) order_widgets::CoverScreenBox(shades[i], strips[i], *ui);

  // The arrow on the designer's side, or the other one when it would leave the screen.
  const float scale = ui->Scale();
  const float size = 130.0f * scale;
  const float gap = 12.0f * scale;
  used_ = element_->pointerRotation;
  if (!Inside(ArrowBox(box, used_, size, gap), safe)) used_ = Opposite(used_);
  angle_ = pointerRotations[static_cast<int>(used_)];
  // It nudges towards the element and back.
  const float bob =
      (std::sin(static_cast<float>(GetTime().RealTime()) * 6.0f) + 1.0f) * 0.5f * 16.0f * scale;
  engine::Box2 arrow = ArrowBox(box, used_, size, gap + bob);
  if (pointer) order_widgets::CoverScreenBox(pointer, arrow, *ui);
  if (pointerImage) pointerImage->picture = order_widgets::Arrow(DirectionOf(used_));

  // The text beyond the arrow, kept on the screen.
  if (!bubble) return;
  arrow = ArrowBox(box, used_, size, gap);
  const glm::vec2 b = bubble->OffsetSize() * scale;
  glm::vec2 min;
  switch (used_) {
    case Rotation::Left:
      min = {arrow.max.x + gap, arrow.Center().y - b.y / 2};
      break;
    case Rotation::Right:
      min = {arrow.min.x - gap - b.x, arrow.Center().y - b.y / 2};
      break;
    case Rotation::Top:
      min = {arrow.Center().x - b.x / 2, arrow.min.y - gap - b.y};
      break;
    case Rotation::Bottom:
      min = {arrow.Center().x - b.x / 2, arrow.max.y + gap};
      break;
  }
  const engine::Box2 placed = Clamped(min, b, safe);
  // The anchors stay as built; only where the bubble sits changes.
  bubble->anchorMin = bubble->anchorMax = {0.0f, 0.0f};
  bubble->offsetMin = ui->ScreenToCanvas(placed.min);
  bubble->offsetMax = ui->ScreenToCanvas(placed.max);
}
