/*
 * Shows the state of the variant on the stand and passes the player's input on to the controller.
 * Buttons call the controller, which changes the variant and calls back into UpdateViews(); drags,
 * zooms and taps go to the camera or to the car's opening parts. The screen keeps no copy of the
 * selection, so UpdateViews() can run at any moment and reads everything afresh from the
 * controller and the game data.
 */
#include "rooms/museum/MuseumScreen.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarAnimationOpen.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {

// The two overloads accept null, so a layout may leave out a button or a panel.
void Shown(engine::Button* button, bool on) {
  if (button) button->GetNode()->SetActive(on);
}

void Shown(engine::Node* node, bool on) {
  if (node) node->SetActive(on);
}

}  // namespace

// Call once: each call adds another set of handlers to the touch area. They check the camera when
// they run, because the gallery may not be built yet at this point.
void MuseumScreen::Init(MuseumController* controller) {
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

void MuseumScreen::Show() {
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelMuseum());
  // The views are filled in before the canvas appears, so the previous variant's texts do not
  // flash up.
  UpdateViews();
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Museum);
}

void MuseumScreen::Hide() {
  // Keeps a second call from closing the museum and opening the map again.
  if (!Visible()) return;
  HideCanvas();
  if (controller_) controller_->Close();
}

void MuseumScreen::UpdateViews() {
  if (!controller_ || !GameData::Initialized()) return;
  // 1. The arrows where there is somewhere to go.
  Shown(prevButton, controller_->PrevCarAvailable());
  Shown(nextButton, controller_->NextCarAvailable());
  Shown(prevModButton, controller_->PrevCarModAvailable());
  Shown(nextModButton, controller_->NextCarModAvailable());
  // All four panels go off first, so the branches below only switch on what applies, and a missing
  // variant leaves none showing.
  for (engine::Node* view : {normalView, unlockView, lockedView, unlockNowView})
    Shown(view, false);
  const CarTemplatePtr t = controller_->Template();
  if (!t) return;
  if (modelLabel) modelLabel->SetText(t->CarTitle());
  // The index counts from zero and the label from one: index 0 of 3 variants passes 1 and 3.
  if (variantLabel)
    variantLabel->SetText(
        engine::FormatText(Localization::GetText("Museum_variant"),
                           {controller_->carModIndex + 1, controller_->ModCount()}));
  // 2. What the player has; 3. exactly one state.
  const Experience& experience = GameData::experience();
  const int32_t level = experience.Level();
  const int32_t count = experience.CarRepairedCount(t->carId);
  // Ownership is tested first, because an owned variant may also meet the conditions for a free
  // unlock.
  if (experience.TemplateUnlocked(t->id)) {
    Shown(normalView, true);
    if (normalTitle) normalTitle->SetText(t->Title());
  } else if (t->LevelReady(level) && t->CarsReady(count)) {
    Shown(unlockView, true);
  } else {
    Shown(lockedView, true);
    // The same conditions as in UnlockCarNow(), so the button appears only when pressing it can
    // open the dialog.
    const bool now = controller_->FactoryUnlocked() && t->unlockPrice.amount > 0;
    if (lockedTitle) {
      lockedTitle->SetText(t->GetLockedTitle(level, count));
      // Beside the paid unlock's button when there is one.
      if (auto* rect = lockedTitle->GetNode()->GetComponent<engine::Rect>())
        rect->offsetMax.x = now ? -(kNowWidth + 20.0f) : 0.0f;
    }
    if (now) {
      Shown(unlockNowView, true);
      if (unlockPriceView) unlockPriceView->Setup(t->unlockPrice);
    }
  }
}

void MuseumScreen::PrevClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->PrevCar();
}

void MuseumScreen::NextClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->NextCar();
}

void MuseumScreen::PrevModClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->PrevCarMod();
}

void MuseumScreen::NextModClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->NextCarMod();
}

void MuseumScreen::UnlockClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->UnlockCar();
}

void MuseumScreen::UnlockNowClicked() {
  SoundBox::PlayButtonSound();
  if (controller_) controller_->UnlockCarNow();
}

void MuseumScreen::PhotoClicked() {
  if (!photoMode || !controller_) return;
  SoundBox::PlayButtonSound();
  // Hides only the canvas: Hide() would also close the museum and leave photo mode without a room.
  HideCanvas();
  // Back from photo mode to the same variant: no title or tutorial step again.
  photoMode->Open(controller_->cam, [this] {
    UpdateViews();
    ShowCanvas();
  });
}

void MuseumScreen::SceneTap(const glm::vec2& point) {
  // A locked car keeps its doors shut.
  if (!Visible() || !controller_ || !controller_->cam || controller_->TemplateLocked()) return;
  Car* car = controller_->GetCar();
  engine::Node* hit = controller_->cam->Cast(point);
  // The ray can also hit the room, so only nodes under the shown car count.
  if (car == nullptr || hit == nullptr || !hit->IsChildOf(car->GetNode())) return;
  if (auto* opener = hit->GetComponent<CarAnimationOpen>()) {
    SoundBox::PlayButtonSound();
    opener->Open();
  }
}
