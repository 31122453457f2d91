#pragma once
// The bonus money offered for a video: shown only from the ads' first day and while the video
// service has a video ready for the placement; looks again each time its screen is announced
// and after a video. Only a video watched to the end pays (GameData::MoneyBonus).
#include "engine/scene/Component.h"
#include "rules/records/Money.h"
#include "rules/records/Subscription.h"
#include "rules/services/ITutorialListener.h"

namespace engine {
class Node;
}
class PriceView;
class IAdsController;

class MoneyBonusButton : public engine::Component, public ITutorialListener {
 public:
  PriceView* bonusMoneyView = nullptr;
  TutorialScreenType targetScreen = TutorialScreenType::Workshop;
  // What is shown and hidden: the button (the component's node stays active to listen).
  engine::Node* button = nullptr;

  bool Visible() const;
  void Check();
  void ButtonClicked();
  void OnScreenChanged(TutorialScreenType screenType) override;
  const Money& BonusMoney() const { return bonusMoney_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void VideoClosed(bool watched);

  IAdsController* ads_ = nullptr;
  Money bonusMoney_;
  Subscription tutorial_;
};
