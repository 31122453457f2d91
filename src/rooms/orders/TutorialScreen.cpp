/*
 * Shows one hint at a time and hands control back through the callback once it is confirmed. Show
 * picks the item by the step's finger id, and after a delay a sequence switches its target on and
 * opens the canvas. While an item is set, FollowAnchor moves the finger at each layout.
 */
#include "rooms/orders/TutorialScreen.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiSystem.h"
#include "rooms/orders/OrderWidgets.h"
#include "rooms/services/SoundBox.h"
#include "rules/text/Localization.h"

void TutorialScreen::Show(const TutorialStep& step, std::function<void()> callback) {
  std::optional<size_t> found;
  for (size_t i = 0; i < items.size() && !found; ++i)
    if (items[i].id == step.fingerId) found = i;
  if (!found) {
    if (callback) callback();
    return;
  }
  // A hint already showing gives way to this one.
  if (item_ && items[*item_].target) items[*item_].target->SetActive(false);
  // Without this, a replaced hint still in its delay would open the canvas early, with the new
  // item's target.
  StopSequence(sequence_);
  item_ = found;
  callback_ = std::move(callback);
  if (titleLabel) titleLabel->SetText(Localization::GetText(step.title));
  if (descrLabel) descrLabel->SetText(Localization::GetText(step.descr));
  sequence_ = StartSequence(engine::Sequence().Wait(kDelay).Do([this] {
    if (item_ && items[*item_].target) items[*item_].target->SetActive(true);
    SoundBox::PlayScreenShowSound();
    ShowCanvas();
  }));
}

void TutorialScreen::OkButtonClicked() {
  if (!Visible()) return;
  if (item_ && items[*item_].target) items[*item_].target->SetActive(false);
  item_.reset();
  HideCanvas();
  // The callback is moved out before it runs because it may lead to Show again, which stores the
  // next one in callback_.
  if (std::function<void()> callback = std::move(callback_)) callback();
}

void TutorialScreen::FollowAnchor() {
  if (!item_ || !finger) return;
  const Item& item = items[*item_];
  engine::UiSystem* ui = Services().ui;
  std::optional<engine::Box2> box = item.anchor ? item.anchor() : std::nullopt;
  if (!ui || !box || !ui->SafeArea().Contains(box->Center())) {
    finger->GetNode()->SetActive(false);
    return;
  }
  finger->GetNode()->SetActive(true);
  // The finger's tip rests on the element's edge and bobs a little away from it.
  const float size = 150.0f * ui->Scale();
  // The sine is mapped to 0..1, so the offset runs from 0 to 18 units times the scale.
  const float bob = (std::sin(static_cast<float>(GetTime().RealTime()) * 5.0f) + 1.0f) * 0.5f *
                    18.0f * ui->Scale();
  // At scale 1 with the safe area ending at y = 1000, an element whose top is at 900 would need
  // 1050, so the finger goes below it.
  const bool above = box->max.y + size <= ui->SafeArea().max.y;
  finger->picture = order_widgets::Finger(above);
  const float x = box->Center().x;
  engine::Box2 place;
  if (above) {
    const float y = box->max.y - 4 * ui->Scale() + bob;
    place = {{x - size * 0.42f, y}, {x + size * 0.58f, y + size}};
  } else {
    const float y = box->min.y + 4 * ui->Scale() - bob;
    place = {{x - size * 0.42f, y - size}, {x + size * 0.58f, y}};
  }
  order_widgets::CoverScreenBox(finger->GetRect(), place, *ui);
}
