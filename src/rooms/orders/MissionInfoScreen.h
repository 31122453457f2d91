#pragma once
// The story mission's dialog: the client's portrait and words, the car as it will arrive, the
// difficulty, the fee, and up to two buttons (each shown only with a title). Both buttons hide
// the dialog first, then run their action.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/business/MissionInfo.h"

class PriceView;

class MissionInfoScreen : public UiScreen {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Label* difficultyLabel = nullptr;
  engine::Image* iconView = nullptr;
  PriceView* fee = nullptr;
  engine::Button* yesButton = nullptr;
  engine::Button* noButton = nullptr;
  engine::Label* yesLabel = nullptr;
  engine::Label* noLabel = nullptr;
  // The car renderer's picture.
  engine::Image* carView = nullptr;
  // Back presses yes when there is no second button (the completion); an order that cannot be
  // declined is not accepted by back.
  bool backPressesYes = false;

  void Show(const MissionInfo& info);
  void Hide();
  void YesButtonClicked();
  void NoButtonClicked();
  void Back();
  const MissionInfo& Info() const { return info_; }

 private:
  MissionInfo info_;
};
