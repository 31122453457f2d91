#pragma once
// Tells the player that a car variant can now turn up on the map.
#include "rooms/ui/InfoScreen.h"
#include "rules/cars/CarTemplate.h"

class CarUnlockedScreen : public InfoScreen {
 public:
  using InfoScreen::Show;
  void Show(const CarTemplate& carTemplate, std::function<void()> callback);
};
