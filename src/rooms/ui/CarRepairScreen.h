#pragma once
// The result of a finished restoration: experience earned, repair time and what the car cost.
#include "rooms/ui/InfoScreen.h"
#include "rules/cars/CarInfo.h"

class PriceView;

class CarRepairScreen : public InfoScreen {
 public:
  engine::Label* expLabel = nullptr;
  engine::Label* timeLabel = nullptr;
  PriceView* costs = nullptr;

  using InfoScreen::Show;
  void Show(const CarInfo& carInfo, std::function<void()> callback);
};
