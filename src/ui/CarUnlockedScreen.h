#pragma once
// Tells the player that a car variant can now turn up on the map.
#include "cars/CarTemplate.h"
#include "ui/InfoScreen.h"

class CarUnlockedScreen : public InfoScreen {
 public:
  using InfoScreen::Show;
  void Show(const CarTemplate& carTemplate, std::function<void()> callback);
};
