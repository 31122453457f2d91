// The tuning screen and its suspension mode; the variant mode is in TuningModeTemplate.cpp.
#include "rooms/shop/TuningScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TextFormat.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/shop/TuningModeSuspension.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationValues.h"

// ---- the screen ---------------------------------------------------------------------------

void TuningScreen::Init(WorkshopController* controller) {
  // Call this once: each call adds another pair of touchpad listeners, and a drag would then move
  // the camera twice. The listeners look up the controller and its camera when the event arrives,
  // so the camera may be set later.
  controller_ = controller;
  if (touhpad) {
    touhpad->onDrag.Add([this](glm::vec2 delta) {
      if (controller_ && controller_->cam) controller_->cam->Move(delta);
    });
    touhpad->onZoom.Add([this](float steps) {
      if (controller_ && controller_->cam) controller_->cam->Zoom(steps);
    });
  }
  for (TuningScreenMode* mode : modes)
    if (mode) mode->Init(controller);
}

void TuningScreen::Show() {
  if (!controller_ || !controller_->GetCar()) return;
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelTuning());
  // The panel covers the left of the screen: the car shows in the rest.
  shop_widgets::FrameCarAside(controller_);
  // -1 stands for no open mode, so ChangeMode has nothing to hide before it opens the first one.
  modeIndex_ = -1;
  ChangeMode(0);
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Tuning);
}

void TuningScreen::ChangeMode(int32_t index) {
  if (index < 0 || index >= static_cast<int32_t>(modes.size())) return;
  // The toggles are walked by their own count, because nothing here ties the length of that list
  // to the number of modes.
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->Select(static_cast<int32_t>(i) == index);
  // The old mode is hidden before the new one is shown, so its preview is off the car before the
  // next mode reads its starting value. Choosing the open tab again also hides and shows it, which
  // drops the preview.
  if (modeIndex_ >= 0 && modes[static_cast<size_t>(modeIndex_)])
    modes[static_cast<size_t>(modeIndex_)]->Hide();
  if (modes[static_cast<size_t>(index)]) modes[static_cast<size_t>(index)]->Show();
  modeIndex_ = index;
}

void TuningScreen::BackClicked() {
  SoundBox::PlayButtonSound();
  // Hidden before RepairFinish, so the controller gets the car back without an unapplied preview.
  if (modeIndex_ >= 0 && modes[static_cast<size_t>(modeIndex_)])
    modes[static_cast<size_t>(modeIndex_)]->Hide();
  modeIndex_ = -1;
  HideCanvas();
  if (controller_) controller_->RepairFinish();
}

// ---- the suspension -----------------------------------------------------------------------

bool TuningModeSuspension::CanApply() const {
  // The tolerance is a tenth of a step, 0.0005: float rounding does not count as a change, while
  // one real step of 0.005 does.
  return bar && std::abs(bar->Value() - clearence_) > kStep * 0.1f;
}

void TuningModeSuspension::Show() {
  TuningScreenMode::Show();
  Car* car = controller ? controller->GetCar() : nullptr;
  if (!car || !bar) return;
  const Float2 range = car->ClearenceRange();
  bar->minValue = range.x;
  bar->maxValue = range.y;
  clearence_ = car->Clearence();
  // Set before the listeners are connected: this is not a change.
  bar->SetValueWithoutNotify(clearence_);
  if (applyButton && applyHandler_ == 0)
    applyHandler_ = applyButton->onClick.Add([this] { Apply(); });
  // As with the button, 0 means not connected; Hide clears both handlers so that the next Show
  // connects them again.
  if (barHandler_ == 0)
    barHandler_ = bar->onValueChanged.Add([this](float value) { ClearenceChanged(value); });
  if (priceView) priceView->Setup(changePrice);
  UpdateViews();
}

void TuningModeSuspension::Hide() {
  if (applyButton && applyHandler_) applyButton->onClick.Remove(applyHandler_);
  if (bar && barHandler_) bar->onValueChanged.Remove(barHandler_);
  applyHandler_ = barHandler_ = 0;
  Car* car = controller ? controller->GetCar() : nullptr;
  // The bar still holds the previewed height here, so CanApply can tell whether the car differs
  // from the stored one.
  if (car && CanApply()) car->ClearenceReset();
  TuningScreenMode::Hide();
}

void TuningModeSuspension::UpdateViews() {
  if (applyButton) applyButton->SetInteractable(CanApply());
  // Shown in centimetres with one decimal: a height of 0.125 reads 12.5, and one step changes it
  // by 0.5.
  if (valueLabel && bar)
    valueLabel->SetText(engine::FormatText("{0:0.0}", {bar->Value() * 100.0f}));
}

void TuningModeSuspension::ClearenceChanged(float value) {
  // In steps, so that coming back to the stored height finds it exactly; the stored height
  // itself is always a stop.
  float stepped = clearence_ + std::round((value - clearence_) / kStep) * kStep;
  // The ends of the range need not be whole steps away from the stored height. From 0.120 a drag
  // to 0.133 is 2.6 steps, rounds to 3 and gives 0.135; with a maximum of 0.133 it stops there.
  // The min and max keep the bounds in the order std::clamp requires, even if the range is given
  // reversed.
  stepped = std::clamp(stepped, std::min(bar->minValue, bar->maxValue),
                       std::max(bar->minValue, bar->maxValue));
  // Setting the bar with notification would call this handler again from within itself.
  bar->SetValueWithoutNotify(stepped);
  if (Car* car = controller ? controller->GetCar() : nullptr) car->ClearenceChange(stepped);
  UpdateViews();
}

void TuningModeSuspension::Apply() {
  if (!confirmScreen || !bar || !CanApply()) return;
  SoundBox::PlayButtonSound();
  // Height and price are copied when the question is asked, so the answer pays for and stores
  // exactly these, whatever the bar shows by then.
  const float value = bar->Value();
  const Money price = changePrice;
  const int32_t purchase = ++purchase_;
  confirmScreen->Show(LocalizationValues::CarSuspensionTitle(),
                      LocalizationValues::CarSuspensionDescr(), price,
                      [this, purchase, value, price] {
                        if (purchase != purchase_) return;
                        // Moved on before the payment, so a second yes to the same question cannot
                        // charge again.
                        ++purchase_;
                        // On failure clearence_ keeps the stored height, so the preview stays on
                        // the car and can still be applied or dropped.
                        if (!GameData::TrySetClearence(value, price)) {
                          if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
                          return;
                        }
                        if (changeSound) SoundBox::PlaySound(changeSound);
                        // The applied height becomes the new reference: CanApply compares against
                        // it, and later steps are counted from it.
                        clearence_ = value;
                        UpdateViews();
                      });
}
