/*
 * Turns touches and button presses on the garage's interface into calls on the controller and its
 * camera, and reads the controller's state back into the widgets. Init stores the controller and
 * hooks the touch area, so it has to run before the screen can do anything useful. Show fills the
 * widgets through UpdateViews before the canvas appears. UpdateViews copies values instead of
 * watching them, so it must run again after the selected lot, its car or the garage's size
 * changes.
 */
#include "rooms/garage/GarageScreen.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/garage/GarageController.h"
#include "rooms/garage/GarageLot.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// Each call adds the three handlers again, so run it once per screen. The handlers read
// controller_ and its cam when they fire, so the camera may be set after Init.
void GarageScreen::Init(GarageController* controller) {
  controller_ = controller;
  if (!touhpad) return;
  touhpad->onDrag.Add([this](glm::vec2 delta) {
    if (controller_ && controller_->cam) controller_->cam->Move(delta);
  });
  touhpad->onZoom.Add([this](float steps) {
    if (controller_ && controller_->cam) controller_->cam->Zoom(steps);
  });
  touhpad->onClick.Add([this](glm::vec2 point) { SceneTap(point); });
}

void GarageScreen::Show() {
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelGarage());
  UpdateViews();
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Garage);
}

void GarageScreen::Hide() {
  HideCanvas();
}

void GarageScreen::UpdateViews() {
  if (!controller_ || !GameData::Initialized()) return;
  const Garage& garage = GameData::garage();
  const bool hasCar = controller_->HasCar();
  if (prevButton) prevButton->SetInteractable(controller_->PrevAvailable());
  if (nextButton) nextButton->SetInteractable(controller_->NextAvailable());
  for (engine::Button* b : actionButtons)
    if (b) b->SetInteractable(hasCar);
  if (upgradeButton) upgradeButton->GetNode()->SetActive(garage.CanUpgrade());
  if (slotsLabel)
    slotsLabel->SetText(engine::FormatText("{0} / {1}", {garage.Cars(), garage.Lots()}));
  // The index counts from 0 and the label from 1, so index 0 is shown as lot 1.
  if (lotLabel)
    lotLabel->SetText(engine::FormatText(
        Localization::GetText("Garage_lot"),
        {engine::FormatText(GarageLot::kNumberFormat, {controller_->index + 1})}));
  if (noteLabel) {
    std::string note;
    // A lot that has a record but no car holds one that cannot be shown; a lot without a record is
    // empty.
    if (!hasCar)
      note = Localization::GetText(controller_->LotRecord(controller_->index) ? "Garage_unknown"
                                                                              : "Garage_empty");
    noteLabel->SetText(note);
    // The label's parent is the note's panel, which has to go too or an empty box would stay on
    // screen.
    noteLabel->GetNode()->Parent()->SetActive(!note.empty());
  }
}

void GarageScreen::BackClicked() {
  // The back handler calls this as well as the button, so a call while the screen is hidden must
  // not close the garage.
  if (!Visible()) return;
  SoundBox::PlayButtonSound();
  Hide();
  if (controller_) controller_->Close();
}

void GarageScreen::PrevClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->PrevCar();
}

void GarageScreen::NextClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->NextCar();
}

void GarageScreen::InfoClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->Info();
}

void GarageScreen::UpgradeClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->Upgrade();
}

void GarageScreen::Ignition(bool on) {
  if (controller_ && controller_->HasCar()) controller_->Ignition(on);
}

void GarageScreen::PhotoClicked() {
  if (!photoMode || !controller_) return;
  SoundBox::PlayButtonSound();
  Hide();
  // Back from photo mode to the same lot: no title or tutorial step again.
  photoMode->Open(controller_->cam, [this] {
    UpdateViews();
    ShowCanvas();
  });
}

void GarageScreen::SceneTap(const glm::vec2& point) {
  if (!Visible() || !controller_ || !controller_->cam) return;
  Car* car = controller_->GetCar();
  engine::Node* hit = controller_->cam->Cast(point);
  // Only parts of the selected lot's car react; a tap on the room or on a neighbouring car ends
  // here.
  if (car == nullptr || hit == nullptr || !hit->IsChildOf(car->GetNode())) return;
  if (auto* opener = hit->GetComponent<CarAnimationOpen>()) {
    SoundBox::PlayButtonSound();
    opener->Open();
  }
}
