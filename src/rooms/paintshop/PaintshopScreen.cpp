#include "rooms/paintshop/PaintshopScreen.h"

#include <algorithm>

#include "engine/core/Color.h"
#include "engine/core/TextFormat.h"
#include "rooms/paintshop/ColorTypeView.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/ToggleView.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

void ColorTypeView::Init(int32_t colorTypesCount) {
  colorTypesCount_ = std::max(1, colorTypesCount);
  Refresh();
}

void ColorTypeView::Setup(int32_t type) {
  colorType_ = type;
  Refresh();
}

void ColorTypeView::PrevButtonClicked() {
  if (colorType_ <= 0) return;
  --colorType_;
  Refresh();
  if (callback_) callback_(colorType_);
}

void ColorTypeView::NextButtonClicked() {
  if (colorType_ >= colorTypesCount_ - 1) return;
  ++colorType_;
  Refresh();
  if (callback_) callback_(colorType_);
}

void ColorTypeView::Refresh() {
  if (colorTypeLabel)
    colorTypeLabel->text =
        Localization::GetText(engine::FormatText("CarPaintColorType_{0}", {colorType_}));
  if (prevButton) prevButton->SetInteractable(colorType_ > 0);
  if (nextButton) nextButton->SetInteractable(colorType_ < colorTypesCount_ - 1);
}

void PaintshopScreen::Init(PaintshopController* owner) {
  controller = owner;
  // A drag on the room turns the camera round the car; a pinch or the wheel zooms.
  if (touhpad) {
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

void PaintshopScreen::Show() {
  if (screenLabel) screenLabel->Show(Localization::GetText("Label_paintshop"));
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
  // A mode the level does not offer yet stays on the body.
  const int top = GameData::Initialized() ? GameData::paintshop().MaxAvailableMode() : 0;
  if (index < 0 || index > std::clamp(top, 0, 2)) index = 0;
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
  for (size_t i = 0; i < toggles.size(); ++i)
    toggles[i]->Available(static_cast<int32_t>(i) <= shop.MaxAvailableMode());
  if (upgradeButton) upgradeButton->GetNode()->SetActive(shop.CanUpgrade());
  if (colorTypeView) {
    const int32_t types = MaterialManager::Instance().ColorTypesCount();
    colorTypeView->Init(std::clamp(shop.MaxAvailableColorType() + 1, 1, std::max(1, types)));
  }
}

void PaintshopScreen::UpdatePrice(int32_t price) {
  if (priceView) priceView->ChangeMoney(price, Visible());
}

void PaintshopScreen::UpdateApplyButton() {
  if (applyButton && controller) applyButton->SetInteractable(controller->CanApply());
}

void PaintshopScreen::UpdateSliders() {
  if (controller == nullptr) return;
  const engine::Color& color = controller->Color();
  const engine::Hsv h = engine::RgbToHsv(color);
  hsv = {h.h, h.s, h.v, color.a};
  // Setting the sliders is not an edit: their listeners do not hear it.
  if (hueSlider) hueSlider->SetValueWithoutNotify(hsv[0]);
  if (satSlider) satSlider->SetValueWithoutNotify(hsv[1]);
  if (briSlider) briSlider->SetValueWithoutNotify(hsv[2]);
  if (traSlider) traSlider->SetValueWithoutNotify(hsv[3]);
  ShowSwatch();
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

void PaintshopScreen::ColorChanged() {
  if (controller == nullptr) return;
  controller->Paint(engine::HsvToRgb({hsv[0], hsv[1], hsv[2]}, hsv[3]));
  ShowSwatch();
  UpdateApplyButton();
}

void PaintshopScreen::ChangeColorType(int32_t value) {
  if (controller == nullptr) return;
  controller->Paint(value);
  UpdateApplyButton();
}

void PaintshopScreen::BackClicked() {
  if (controller) controller->Close();
}

void PaintshopScreen::UpgradeClicked() {
  if (controller) controller->Upgrade();
}

void PaintshopScreen::ApplyButtonClicked() {
  if (controller)
    controller->Apply([this] {
      UpdateApplyButton();
      UpdateSliders();
      UpdateColorTypeView();
    });
}

void PaintshopScreen::ResetButtonClicked() {
  if (controller == nullptr) return;
  controller->PaintReset();
  UpdateApplyButton();
  UpdateColorTypeView();
  UpdateSliders();
}

void PaintshopScreen::ShowSwatch() {
  if (swatch && controller) {
    engine::Color c = controller->Color();
    c.a = std::max(c.a, 0.25f);  // a clear tint still shows
    swatch->color = c;
  }
}
