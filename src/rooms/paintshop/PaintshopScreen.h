#pragma once
// The paintshop's interface over the room: the three mode tabs (body, windows, wheels), the
// colour-type picker (body only), hue, saturation and brightness sliders and the transparency
// slider (windows only), a swatch of the colour, reset, the price of the job with the apply
// button, the upgrade button and back. Edits go straight to the controller, which previews
// them on the car.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "rooms/ui/UiScreen.h"

class PaintshopController;
class ColorTypeView;
class MoneyView;
class ScreenLabel;
class ToggleView;
class Touhpad;
class WorkshopCamera;

class PaintshopScreen : public UiScreen {
 public:
  Touhpad* touhpad = nullptr;
  ScreenLabel* screenLabel = nullptr;
  MoneyView* priceView = nullptr;
  engine::Button* applyButton = nullptr;
  engine::Button* upgradeButton = nullptr;
  engine::Slider* hueSlider = nullptr;
  engine::Slider* satSlider = nullptr;
  engine::Slider* briSlider = nullptr;
  engine::Slider* traSlider = nullptr;
  ColorTypeView* colorTypeView = nullptr;
  std::vector<ToggleView*> toggles;
  engine::Image* swatch = nullptr;
  PaintshopController* controller = nullptr;
  // Hue, saturation, brightness and alpha of the colour being edited.
  std::array<float, 4> hsv{};

  void Init(PaintshopController* owner);
  void Show();
  void Hide();
  void ChangeMode(int index);
  void UpdateButtons();
  void UpdatePrice(int32_t price);
  void UpdateApplyButton();
  void UpdateSliders();
  void UpdateColorTypeView();
  void ChangeHue(float value);
  void ChangeSat(float value);
  void ChangeBri(float value);
  void ChangeTra(float value);
  void ColorChanged();
  void ChangeColorType(int32_t value);
  void BackClicked();
  void UpgradeClicked();
  void ApplyButtonClicked();
  void ResetButtonClicked();

 private:
  WorkshopCamera* Camera() const;
  void ShowSwatch();
  bool updating_ = false;
};
