/*
 * Turns touches and button presses on the whole-car screen into calls on the workshop controller.
 * Drags and zooms go to the camera, while taps are cast into the scene to find the radio or the
 * car. UpdateViews decides which buttons react, from the order in progress and the car, and
 * UpdateLocks marks those whose feature is out of reach. Init must run before any button is
 * pressed, because the click handlers use the controller without checking it.
 */
#include "rooms/workshop/WorkshopScreen.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopStereo.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationValues.h"

void WorkshopScreen::Init(WorkshopController* controller) {
  controller_ = controller;
  // The Active test keeps a repeated Init from subscribing twice. The subscription is what brings
  // level changes to OnChanged.
  if (GameData::Initialized() && !experience_.Active())
    experience_ = GameData::experience().Listen(this);
  if (!touhpad) return;
  touhpad->onDrag.Add([this](glm::vec2 delta) {
    // Input and camera are tested on each event and not at Init, so the camera may be set later.
    if (InputOn() && controller_ && controller_->cam) controller_->cam->Move(delta);
  });
  touhpad->onZoom.Add([this](float steps) {
    if (InputOn() && controller_ && controller_->cam) controller_->cam->Zoom(steps);
  });
  touhpad->onClick.Add([this](glm::vec2 point) { SceneTap(point); });
}

// Sends a tap to the radio or to the car's repair view; a hit on anything else does nothing.
void WorkshopScreen::SceneTap(const glm::vec2& point) {
  if (!InputOn() || !Visible() || !controller_ || !controller_->cam) return;
  engine::Node* hit = controller_->cam->Cast(point);
  // Only the node hit counts, not its parents. A fingertip is wider than a point: a tap that
  // lands just beside the radio (it drifts with the idle camera) still reaches it.
  if (hit == nullptr) {
    // Half the smallest touch size, so a 48 pixel minimum gives a reach of 24, the same as the
    // fallback without a UI.
    const float reach = Services().ui ? Services().ui->MinTouchPixels() * 0.5f : 24.0f;
    // Four more casts, to either side and above and below. They look for the radio alone, so a tap
    // just beside the car does not open repair.
    for (const glm::vec2 offset :
         {glm::vec2(reach, 0), glm::vec2(-reach, 0), glm::vec2(0, reach), glm::vec2(0, -reach)}) {
      engine::Node* near = controller_->cam->Cast(point + offset);
      if (auto* stereo = near ? near->GetComponent<WorkshopStereo>() : nullptr) {
        stereo->Turn();
        // Stops at the first find; a second one would switch the music straight back.
        return;
      }
    }
    return;
  }
  if (auto* stereo = hit->GetComponent<WorkshopStereo>()) {
    stereo->Turn();
    return;
  }
  if (hit->GetComponent<CarPartObject>() && controller_->HasCar()) {
    SoundBox::PlayButtonSound();
    controller_->ShowCarRepair();
  }
}

void WorkshopScreen::OnDestroy() {
  // The subscription was made with this screen as its listener, so it must end before the screen
  // is gone.
  experience_.Reset();
}

void WorkshopScreen::OnChanged(int32_t level, int32_t, float) {
  // Experience gained within a level cannot open a lock, so only a new level is worth the update.
  if (level == level_) return;
  level_ = level;
  UpdateLocks();
}

void WorkshopScreen::Show() {
  ShowCanvas();
  UpdateLocks();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Workshop);
}

void WorkshopScreen::Hide() {
  // Groups are folded before hiding, so the screen does not come back with one still open.
  for (ButtonColumn* column : columns)
    if (column) column->SetGroupOpen(false);
  HideCanvas();
}

void WorkshopScreen::ShowTitle() {
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelWorkshop());
}

void WorkshopScreen::SetInput(bool on) {
  if (!raycaster) return;
  raycaster->interactable = on;
}

void WorkshopScreen::Back() {
  if (controller_ && InputOn()) controller_->LeaveToTitle();
}

void WorkshopScreen::RoomChanged() {
  if (upgradeButton && GameData::Initialized())
    upgradeButton->GetNode()->SetActive(GameData::workshop().CanUpgrade());
}

void WorkshopScreen::UpdateViews() {
  // All buttons go off first and one list comes on after, so a button shared by several lists ends
  // up right whichever list is chosen.
  for (engine::Button* b : allButtons)
    if (b) b->SetInteractable(false);
  // The order of the tests is the priority: mission, job, car, empty workshop. With a job running
  // and its car in the room, jobButtons wins over warehouseButtons.
  const std::vector<engine::Button*>* list = &noCarButtons;
  if (GameData::missions().Active())
    list = &missionButtons;
  else if (GameData::jobs().Active())
    list = &jobButtons;
  else if (controller_ && controller_->HasCar())
    list = &warehouseButtons;
  for (engine::Button* b : *list)
    if (b) b->SetInteractable(true);
  UpdateLocks();
}

// A lock mark sits on the button of a feature the player has not reached, or one not in the
// game yet; the button still reacts, to explain. The caption steps aside from the mark.
void WorkshopScreen::SetLock(engine::Button* button, bool locked) {
  if (!button) return;
  engine::Node* lock = button->GetNode()->Find("Lock");
  if (!lock) return;
  lock->SetActive(locked);
  if (engine::Node* caption = button->GetNode()->Find("Caption")) {
    auto* rect = caption->GetComponent<engine::Rect>();
    const auto* mark = lock->GetComponent<engine::Rect>();
    // Locked, the caption ends 4 units before the mark: a mark starting at -40 gives -44.
    // Unlocked, the right inset mirrors the left: 12 gives -12.
    if (rect && mark) rect->offsetMax.x = locked ? mark->offsetMin.x - 4 : -rect->offsetMin.x;
  }
}

void WorkshopScreen::UpdateLocks() {
  if (!GameData::Initialized() || !controller_) return;
  IGameController* game = controller_->Controller();
  // Without a game controller every room counts as missing, so its button is locked.
  auto has = [game](GameRoom room) { return game && game->HasRoom(room); };
  SetLock(mapButton, !GameData::MapUnlocked() || !has(GameRoom::Map));
  SetLock(warehouseButton, !has(GameRoom::Warehouse));
  SetLock(paintshopButton, !GameData::PaintUnlocked() || !has(GameRoom::Paintshop));
  SetLock(tuningButton, !GameData::PaintUnlocked() || !controller_->tuningScreen);
  SetLock(upgradeButton, !GameData::CanUpgradeWorkshop());
  SetLock(infoButton, !controller_->carInfoScreen);
  SetLock(waitButton, !GameData::WaitUnlocked() || !controller_->progressController);
  SetLock(diagnosisButton, !controller_->carConditionScreen);
  SetLock(storeButton, !controller_->storeScreen);
}

// ---- buttons ------------------------------------------------------------------------------

void WorkshopScreen::MapClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::MapUnlocked())
    return controller_->ShowLocked(GameData::workshop().MapUnlockLevelText());
  if (!controller_->Controller() || !controller_->Controller()->HasRoom(GameRoom::Map))
    return controller_->ShowNotAvailable();
  Hide();
  controller_->ShowMap();
}

void WorkshopScreen::WarehouseClicked() {
  SoundBox::PlayButtonSound();
  if (!controller_->Controller() || !controller_->Controller()->HasRoom(GameRoom::Warehouse))
    return controller_->ShowNotAvailable();
  Hide();
  controller_->ShowWarehouse();
}

void WorkshopScreen::UpgradeClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::CanUpgradeWorkshop())
    return controller_->ShowLocked(GameData::workshop().UpgradeLevelText());
  controller_->Upgrade();
}

void WorkshopScreen::RepairClicked() {
  SoundBox::PlayButtonSound();
  controller_->ShowCarRepair();
}

void WorkshopScreen::PaintshopClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::PaintUnlocked())
    return controller_->ShowLocked(GameData::paintshop().UnlockLevelText());
  if (!controller_->Controller() || !controller_->Controller()->HasRoom(GameRoom::Paintshop))
    return controller_->ShowNotAvailable();
  Hide();
  controller_->ShowCarPaint();
}

void WorkshopScreen::TuningClicked() {
  SoundBox::PlayButtonSound();
  // Tuning has no level of its own; it opens together with the paintshop and shows the same text.
  if (!GameData::PaintUnlocked())
    return controller_->ShowLocked(GameData::paintshop().UnlockLevelText());
  if (!controller_->tuningScreen) return controller_->ShowNotAvailable();
  controller_->ShowCarTuning();
}

void WorkshopScreen::InfoClicked() {
  SoundBox::PlayButtonSound();
  controller_->ShowCarInfo();
}

void WorkshopScreen::MissionClicked() {
  SoundBox::PlayButtonSound();
  controller_->ShowTask();
}

void WorkshopScreen::WaitTimeClicked() {
  SoundBox::PlayButtonSound();
  if (!GameData::WaitUnlocked())
    return controller_->ShowLocked(GameData::workshop().WaitUnlockLevelText());
  controller_->WaitTime();
}

void WorkshopScreen::DiagnosisClicked() {
  SoundBox::PlayButtonSound();
  controller_->ShowCarCondition();
}

void WorkshopScreen::StoreClicked() {
  SoundBox::PlayButtonSound();
  controller_->ShowStore();
}
