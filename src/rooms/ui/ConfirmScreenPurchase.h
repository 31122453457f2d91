#pragma once
// The confirmation of a purchase: the question with the price in its currency and the buttons
// yes and no. The callback is the purchase itself: the caller's affordability check and
// payment run inside it.
#include "rooms/ui/ConfirmScreen.h"
#include "rules/records/Money.h"

class PriceView;

class ConfirmScreenPurchase : public ConfirmScreen {
 public:
  PriceView* priceView = nullptr;

  using ConfirmScreen::Show;
  void Show(const std::string& title, const std::string& descr, Money price,
            std::function<void()> callback);
};
