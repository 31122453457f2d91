#pragma once
// Tuning the suspension height: the slider moves the car's body, wheels' arms and shadow at
// once while it is dragged (in steps of half a centimetre); applying it costs `changePrice` and
// stores the height in the car record.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "rooms/shop/TuningScreenMode.h"
#include "rules/records/Money.h"

class ConfirmScreenPurchase;
class NotEnoughMoneyScreen;
class PriceView;

class TuningModeSuspension : public TuningScreenMode {
 public:
  // The step the slider moves the height in.
  static constexpr float kStep = 0.005f;

  ConfirmScreenPurchase* confirmScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  engine::Label* valueLabel = nullptr;
  engine::Slider* bar = nullptr;
  engine::Button* applyButton = nullptr;
  // The price on the apply button.
  PriceView* priceView = nullptr;
  Money changePrice = Money::Cash(250);
  std::shared_ptr<const engine::AudioClip> changeSound;

  bool CanApply() const override;
  void Show() override;
  void Hide() override;
  void UpdateViews();
  void Apply();
  void ClearenceChanged(float value);
  // The height stored in the car record when the mode opened or was last applied.
  float StoredClearence() const { return clearence_; }

 private:
  float clearence_ = 0.0f;
  int applyHandler_ = 0;
  int barHandler_ = 0;
  int32_t purchase_ = 0;
};
