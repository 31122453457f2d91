/*
 * Fills the car card from a car and runs the action the player picks. Show stores the three
 * actions, writes the car's facts into whichever widgets are set, and hides the buttons whose
 * action is empty. The click methods all go through Run, which closes the card before the action
 * starts. Hide alone leaves the actions stored but runs none of them.
 */
#include "rooms/business/CarInfoScreen.h"

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarTemplate.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {

void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}

void ShowButton(engine::Button* button, bool shown) {
  if (button) button->GetNode()->SetActive(shown);
}

}  // namespace

void CarInfoScreen::Show(Car* car, std::function<void()> moveGarage,
                         std::function<void()> moveWorkshop, std::function<void()> sellCar) {
  // Returning here leaves the card as it was, with its earlier actions and texts.
  if (car == nullptr || !car->Data()) {
    engine::Log::Warning("Car card: there is no car to show");
    return;
  }
  moveGarage_ = std::move(moveGarage);
  moveWorkshop_ = std::move(moveWorkshop);
  sellCar_ = std::move(sellCar);
  const CarData& data = *car->Data();
  const CarInfo info = car->GetCarInfo();
  SetText(modelLabel, info.Title());
  SetText(mileageLabel, engine::FormatText(Localization::GetText("MapOffer_km"), {info.Mileage()}));
  if (colorView) colorView->color = info.Color();
  for (size_t i = 0; i < conditionLabels.size(); ++i) {
    const CarAssemblyInfo group = car->GetAssemblyInfo(static_cast<CarPart::Type>(i));
    // Ready wins over assembled: a ready group gives 2, one that is assembled but not ready gives
    // 1, and the rest 0. The number completes the text key, for example CarAssembly_1.
    const int state = group.Ready() ? 2 : (group.assembled ? 1 : 0);
    SetText(conditionLabels[i], Localization::GetText("CarAssembly_" + std::to_string(state)));
  }
  SetText(templateLabel, car->Template() ? car->Template()->Title() : std::string());
  SetText(repairedLabel,
          data.repaired ? LocalizationValues::LabelYes() : LocalizationValues::LabelNo());
  if (price) price->Setup(Money::Cash(data.price));
  if (costs) costs->Setup(Money::Cash(data.costs));
  ShowButton(moveGarageButton, static_cast<bool>(moveGarage_));
  ShowButton(moveWorkshopButton, static_cast<bool>(moveWorkshop_));
  ShowButton(sellButton, static_cast<bool>(sellCar_));
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void CarInfoScreen::Hide() {
  HideCanvas();
}

void CarInfoScreen::Run(std::function<void()>& action) {
  // The first press hides the card, so a second one stops here and the action cannot run twice.
  if (!Visible()) return;
  Hide();
  // The copy matters because `action` refers to a member that Show overwrites; a function replaced
  // while it runs would lose its captures.
  std::function<void()> run = action;
  if (run) run();
}

void CarInfoScreen::MoveGarageClicked() {
  Run(moveGarage_);
}

void CarInfoScreen::MoveWorkshopClicked() {
  Run(moveWorkshop_);
}

void CarInfoScreen::SellClicked() {
  Run(sellCar_);
}
