/*
 * Passes the player's input to the PaintshopController and shows the controller's state in the
 * widgets. A slider writes its slot of hsv, ColorChanged sends the combined colour to the
 * controller, and the swatches, tracks and apply button are refreshed from the result. In the
 * other direction, UpdateSliders reloads hsv from the controller after a change of mode, an apply
 * or a reset. Init has to run before Show, since without a controller most of these methods do
 * nothing.
 */
#include "rooms/paintshop/PaintshopScreen.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/paintshop/ColorTypeView.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/ToggleView.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// The callbacks hold a bare this, so the screen must outlive any call to them.
void PaintshopScreen::Init(PaintshopController* owner) {
  controller = owner;
  // A drag on the room turns the camera round the car; a pinch or the wheel zooms.
  if (touhpad) {
    // The camera is looked up on each drag, so the room may be built or replaced after Init.
    touhpad->onDrag.Add([this](glm::vec2 delta) {
      if (WorkshopCamera* cam = Camera()) cam->Move(delta);
    });
    touhpad->onZoom.Add([this](float steps) {
      if (WorkshopCamera* cam = Camera()) cam->Zoom(steps);
    });
  }
  if (colorTypeView) colorTypeView->Init([this](int32_t type) { ChangeColorType(type); });
}

WorkshopCamera* PaintshopScreen::Camera() const {
  return controller && controller->room ? controller->room->cam : nullptr;
}

// UpdateButtons gives the picker its number of types before UpdateColorTypeView selects one.
// ChangeMode comes last and loads the sliders for the body.
void PaintshopScreen::Show() {
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelPaintshop());
  UpdateButtons();
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Paintshop);
  UpdateApplyButton();
  UpdateColorTypeView();
  ChangeMode(0);
}

void PaintshopScreen::Hide() {
  HideCanvas();
}

void PaintshopScreen::ChangeMode(int index) {
  if (controller == nullptr) return;
  // A mode the level does not offer (a stale tap, a bad index) stays on the body.
  const int top = GameData::Initialized() ? GameData::paintshop().MaxAvailableMode() : 0;
  // With a top mode of 1, index 2 falls back to 0, not to 1. The clamp keeps the top within the
  // three modes.
  if (index < 0 || index > std::clamp(top, 0, 2)) index = 0;
  // The controller switches first, because UpdateSliders below reads its colour.
  controller->ChangeMode(index);
  for (size_t i = 0; i < toggles.size(); ++i)
    toggles[i]->Select(static_cast<int>(i) == index);
  if (colorTypeView) colorTypeView->GetNode()->SetActive(index == 0);
  if (traSlider) traSlider->GetNode()->Parent()->SetActive(index == 1);
  UpdateSliders();
}

void PaintshopScreen::UpdateButtons() {
  if (!GameData::Initialized()) return;
  const Paintshop& shop = GameData::paintshop();
  for (size_t i = 0; i < toggles.size(); ++i) {
    // MaxAvailableMode is the highest index, not a count: 1 opens tabs 0 and 1.
    const bool available = static_cast<int32_t>(i) <= shop.MaxAvailableMode();
    toggles[i]->Available(available);
    if (i < modeLocks.size() && modeLocks[i]) modeLocks[i]->SetActive(!available);
  }
  if (upgradeButton) upgradeButton->GetNode()->SetActive(shop.CanUpgrade());
  if (colorTypeView) {
    // The level's types, never more than the finishes there are.
    const int32_t types = std::max(1, MaterialManager::Instance().ColorTypesCount());
    // The highest type is an index, so one is added: 2 means three types, cut to two if only two
    // finishes exist. The minimum of 1 for types keeps the clamp's upper bound from dropping below
    // its lower one, which std::clamp does not allow.
    colorTypeView->Init(std::clamp(shop.MaxAvailableColorType() + 1, 1, types));
  }
}

void PaintshopScreen::UpdatePrice(int32_t price) {
  if (priceView) priceView->ChangeMoney(price, Visible());
  UpdateModePrices();
  // Whatever changed the price, apply follows it.
  UpdateApplyButton();
}

void PaintshopScreen::UpdateModePrices() {
  if (controller == nullptr) return;
  // Stops at the shorter list, so a layout with fewer labels than price parts still works.
  for (size_t i = 0; i < modePrices.size() && i < controller->prices.size(); ++i) {
    engine::Label* label = modePrices[i];
    if (label == nullptr) continue;
    const int32_t part = controller->prices[i];
    // The label sits in its pill.
    label->GetNode()->Parent()->SetActive(part > 0);
    label->text = engine::FormatText("{0}", {part});
  }
}

void PaintshopScreen::UpdateApplyButton() {
  if (applyButton && controller) applyButton->SetInteractable(controller->CanApply());
}

void PaintshopScreen::UpdateSliders() {
  if (controller == nullptr) return;
  const engine::Color& color = controller->Color();
  const engine::Hsv h = engine::RgbToHsv(color);
  // Alpha has no place in HSV, so it is taken straight from the colour.
  hsv = {h.h, h.s, h.v, color.a};
  // Setting the sliders is not an edit: their listeners do not hear it.
  if (hueSlider) hueSlider->SetValueWithoutNotify(hsv[0]);
  if (satSlider) satSlider->SetValueWithoutNotify(hsv[1]);
  if (briSlider) briSlider->SetValueWithoutNotify(hsv[2]);
  if (traSlider) traSlider->SetValueWithoutNotify(hsv[3]);
  ShowColor();
}

void PaintshopScreen::UpdateColorTypeView() {
  if (colorTypeView && controller) colorTypeView->Setup(controller->ColorType());
}

void PaintshopScreen::ChangeHue(float value) {
  hsv[0] = value;
  ColorChanged();
}

void PaintshopScreen::ChangeSat(float value) {
  hsv[1] = value;
  ColorChanged();
}

void PaintshopScreen::ChangeBri(float value) {
  hsv[2] = value;
  ColorChanged();
}

void PaintshopScreen::ChangeTra(float value) {
  hsv[3] = value;
  ColorChanged();
}

// The sliders are not reloaded here, because hsv holds more than RGB can. At brightness 0 the
// colour is black whatever its hue, yet hsv keeps the hue, and raising the brightness brings the
// same colour back.
void PaintshopScreen::ColorChanged() {
  if (controller == nullptr) return;
  controller->Paint(engine::HsvToRgb({hsv[0], hsv[1], hsv[2]}, hsv[3]));
  ShowColor();
  UpdateApplyButton();
}

void PaintshopScreen::ChangeColorType(int32_t value) {
  if (controller == nullptr) return;
  controller->Paint(value);
  UpdateApplyButton();
}

void PaintshopScreen::BackClicked() {
  SoundBox::PlayButtonSound();
  if (controller) controller->Close();
}

void PaintshopScreen::UpgradeClicked() {
  SoundBox::PlayButtonSound();
  if (controller) controller->Upgrade();
}

void PaintshopScreen::ApplyButtonClicked() {
  SoundBox::PlayButtonSound();
  if (controller)
    controller->Apply([this] {
      UpdateApplyButton();
      UpdateSliders();
      UpdateColorTypeView();
    });
}

void PaintshopScreen::ResetButtonClicked() {
  SoundBox::PlayButtonSound();
  if (controller == nullptr) return;
  // The reset comes first, since the updates below read the controller's colour and type.
  controller->PaintReset();
  UpdateApplyButton();
  UpdateColorTypeView();
  UpdateSliders();
}

void PaintshopScreen::ShowColor() {
  if (controller == nullptr) return;
  const engine::Color& edit = controller->Color();
  // The mode indexes the colours, so it is clamped to the three entries in use.
  const int mode = std::clamp(controller->modeIndex, 0, 2);
  const engine::Color& before = controller->paint.colors[static_cast<size_t>(mode)];
  // A clear tint still shows as a colour on its swatch.
  auto shown = [](engine::Color c) {
    // Works on a copy: an alpha of 0.1 shows as 0.35, 0.8 stays, and the edited colour keeps its
    // own.
    c.a = std::max(c.a, 0.35f);
    return c;
  };
  if (swatch) swatch->color = shown(edit);
  if (swatchOld) swatchOld->color = shown(before);
  // Saturation runs from the grey of the brightness to the full colour; brightness from black
  // to the colour at full brightness; the tint from clear to the opaque colour.
  const engine::Color full = engine::HsvToRgb({hsv[0], 1.0f, hsv[2]});
  if (satBase) satBase->color = full;
  // Zero saturation makes all three channels equal the brightness: 0.6 gives the grey 0.6, 0.6,
  // 0.6.
  if (satFade) satFade->color = {hsv[2], hsv[2], hsv[2], 1};
  if (briBase) briBase->color = engine::HsvToRgb({hsv[0], hsv[1], 1.0f});
  // Alpha is forced to 1 so that the track does not fade with the tint being edited.
  if (traFill) traFill->color = {edit.r, edit.g, edit.b, 1};
}
