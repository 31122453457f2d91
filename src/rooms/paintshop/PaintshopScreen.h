#pragma once
// The paintshop's interface over the room: the three mode tabs (body, windows, wheels; each
// shows the price of its part of the job while that part differs, and a lock while the level
// does not offer it), the colour-type picker (body only), hue, saturation and brightness
// sliders on tracks that show the colours they lead to, the tint slider (windows only), the
// car's colour beside the new one, reset, the price of the job with the apply button, the
// upgrade button and close. Edits go straight to the controller, which previews them on the
// car.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
  PaintshopController* controller = nullptr;
  // Hue, saturation, brightness and alpha of the colour being edited.
  std::array<float, 4> hsv{};

  // --- what the layout adds ---
  // Per mode: the price of that part of the job (hidden while 0) and the lock mark.
  std::vector<engine::Label*> modePrices;
  std::vector<engine::Node*> modeLocks;
  // The car's colour of the mode as it is, and the edit.
  engine::Image* swatchOld = nullptr;
  engine::Image* swatch = nullptr;
  // The tracks' colour layers: saturation from grey to the colour, brightness from black to it,
  // tint from clear to it.
  engine::Image* satBase = nullptr;
  engine::Image* satFade = nullptr;
  engine::Image* briBase = nullptr;
  engine::Image* traFill = nullptr;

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

  // The mode-tab prices from the controller's price parts.
  void UpdateModePrices();

 private:
  WorkshopCamera* Camera() const;
  // The swatches and the tracks that follow the colour being edited.
  void ShowColor();
};
