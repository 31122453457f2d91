#include "rooms/orders/MoneyBonusButton.h"

#include "engine/scene/Node.h"
#include "engine/scene/Ref.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/PriceView.h"
#include "rules/facade/GameData.h"
#include "rules/services/Ads.h"
#include "rules/services/Tutorial.h"

void MoneyBonusButton::Start() {
  if (!GameData::Initialized()) return;
  tutorial_ = GameData::tutorial().Listen(this);
  ads_ = IAdsController::Find();
  bonusMoney_ = GameData::ads().BonusMoneyVideoAmount();
  if (bonusMoneyView) bonusMoneyView->Setup(bonusMoney_);
  Check();
}

void MoneyBonusButton::OnDestroy() {
  tutorial_.Reset();
}

bool MoneyBonusButton::Visible() const {
  return button && button->ActiveSelf();
}

void MoneyBonusButton::Check() {
  // The ads of the scene may come after this button: looked for again until found.
  if (!ads_) ads_ = IAdsController::Find();
  const bool ready = GameData::Initialized() && GameData::CanShowAds() && ads_ &&
                     ads_->Ready(AdPlacement::MoneyBonus);
  if (button) button->SetActive(ready);
}

void MoneyBonusButton::OnScreenChanged(TutorialScreenType screenType) {
  if (screenType == targetScreen) Check();
}

void MoneyBonusButton::ButtonClicked() {
  if (!ads_) return;
  SoundBox::PlayButtonSound();
  MusicBox::Fade(false, 0.5f);
  // A second press while a video runs asks for a second showing; the ads refuse it at once.
  ads_->Show(AdPlacement::MoneyBonus, [self = engine::Ref<MoneyBonusButton>(this)](AdResult r) {
    if (MoneyBonusButton* live = self.Get()) live->VideoClosed(Rewarded(r));
  });
}

void MoneyBonusButton::VideoClosed(bool watched) {
  if (watched) {
    GameData::MoneyBonus(bonusMoney_);
    SoundBox::PlayMoneySound();
    Check();
  }
  MusicBox::Fade(true, 0.5f);
}
