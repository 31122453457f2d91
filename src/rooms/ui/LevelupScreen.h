#pragma once
// The new level with its rewards; the premium reward is shown only when there is one.
#include "rooms/ui/InfoScreen.h"
#include "rules/records/Money.h"

class PriceView;

class LevelupScreen : public InfoScreen {
 public:
  PriceView* cashView = nullptr;
  PriceView* premiumView = nullptr;

  using InfoScreen::Show;
  // `level` is printed as given: the caller decides which number the player sees.
  void Show(int32_t level, Money cash, Money premium, std::function<void()> callback);
};
