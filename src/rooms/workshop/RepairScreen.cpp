/*
 * Turns taps, card drags and button presses into calls on the WorkshopController, which carries
 * out the work on parts and tools. Init binds the controller and the touch area and has to come
 * before Setup and Show, which read the view mode and the lists through it. The cards report to
 * DragPart, DropPart and DropTool; PartsUpdated and ToolsUpdated then refresh the lists and the
 * assembly state. The status colouring is shared by its button and by dragging, so each change of
 * it goes through StatusClicked, and holding_ marks the time when a drag has borrowed it.
 */
#include "rooms/workshop/RepairScreen.h"

#include "engine/scene/Node.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/PartBadges.h"
#include "rooms/workshop/RepairScreenParts.h"
#include "rooms/workshop/WorkshopAssemblyView.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationValues.h"

void RepairScreen::Init(WorkshopController* controller) {
  controller_ = controller;
  if (touhpad) {
    // The camera is looked up at each report rather than captured, so it may be set after Init,
    // and reports without one are ignored.
    touhpad->onDrag.Add([this](glm::vec2 delta) {
      if (controller_ && controller_->cam) controller_->cam->Move(delta);
    });
    touhpad->onZoom.Add([this](float steps) {
      if (controller_ && controller_->cam) controller_->cam->Zoom(steps);
    });
    touhpad->onClick.Add([this](glm::vec2 point) { PartTap(point); });
  }
  if (parts) parts->Init(this);
  if (tools) tools->Init(this);
  if (badges) badges->controller = controller;
}

Car* RepairScreen::GetCar() const {
  return controller_ ? controller_->GetCar() : nullptr;
}

std::vector<CarPartInfoWorkshop> RepairScreen::Parts() {
  return controller_ ? controller_->GetParts() : std::vector<CarPartInfoWorkshop>{};
}

std::vector<ToolInfo> RepairScreen::Tools() {
  return controller_ ? controller_->GetTools() : std::vector<ToolInfo>{};
}

void RepairScreen::Setup() {
  // A toggle's position in the list is the view mode it stands for, the same number ButtonClicked
  // receives.
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && controller_)
      toggles[i]->Available(controller_->ViewModeAvaialble(static_cast<int32_t>(i)));
  if (parts) parts->Setup();
  if (tools) tools->Setup();
  PartsModeClicked();
}

void RepairScreen::Show() {
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::WorkshopParts);
  UpdateButtons();
  UpdateParts();
  UpdateKits();
}

void RepairScreen::Hide() {
  // The status colouring is off whenever the screen hides.
  StatusClicked(false);
  // Cleared after the colouring is switched off. Otherwise the ShowDropAreas(false) of the next
  // Show would take the old drag for a running one and bring back its saved colouring.
  holding_ = false;
  HideCanvas();
}

void RepairScreen::UpdateButtons() {
  // Without a controller the first group counts as selected. The ignition button shows only for
  // group 2, the engine.
  const int32_t index = controller_ ? controller_->ViewModeIndex() : 0;
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->Select(static_cast<int32_t>(i) == index);
  if (ignitionButton) ignitionButton->GetNode()->SetActive(index == 2);
}

// Also ends the held state through ShowDropAreas(false), so no drop area outlasts a refresh that
// comes during a drag.
void RepairScreen::UpdateParts() {
  if (parts) parts->UpdateViews();
  UpdateAssembly();
  ShowDropAreas(false);
}

void RepairScreen::UpdateKits() {
  if (tools) tools->UpdateViews();
  UpdateAssembly();
}

// Brings the parts list to the front as well, while ToolsUpdated leaves the list the player has
// open.
void RepairScreen::PartsUpdated() {
  UpdateParts();
  PartsModeClicked();
}

void RepairScreen::ToolsUpdated() {
  UpdateKits();
}

void RepairScreen::UpdateAssembly() {
  if (assembly && controller_) assembly->UpdateView(controller_->AssemblyInfo());
}

void RepairScreen::PartsModeClicked() {
  if (tools) tools->Show(false);
  if (parts) parts->Show(true);
}

void RepairScreen::KitsModeClicked() {
  if (parts) parts->Show(false);
  if (tools) tools->Show(true);
}

// ---- dragging cards -----------------------------------------------------------------------

bool RepairScreen::InBounds(const engine::Rect* area, const glm::vec2& point) {
  // A hidden area is never hit, even if the point lies inside its rectangle. DropPart relies on
  // this to rule out repair for parts that can't be repaired.
  return area && area->GetNode()->ActiveInHierarchy() && area->ContainsScreenPoint(point);
}

bool RepairScreen::DropAreasShown() const {
  return repairArea && repairArea->GetNode()->ActiveSelf();
}

// May be called repeatedly with the same value. holding_ lets only the first `true` save the
// colouring, so a second one can't overwrite the saved state with the forced one, and a `false`
// without a drag leaves the colouring alone. Example: with the colouring off, picking up a card
// saves false and switches it on, and the drop switches it off again.
void RepairScreen::ShowDropAreas(bool arg) {
  if (repairArea) repairArea->GetNode()->SetActive(arg);
  if (recycleArea) recycleArea->GetNode()->SetActive(arg);
  if (carAreaHint) carAreaHint->SetActive(arg);
  // While a card is held, the car shows every part in its condition's colour.
  if (arg && !holding_) {
    holding_ = true;
    statusBeforeDrag_ = status_;
    StatusClicked(true);
  } else if (!arg && holding_) {
    holding_ = false;
    StatusClicked(statusBeforeDrag_);
  }
}

void RepairScreen::DragPart(const CarPartInfoWorkshop& partInfo) {
  // All areas are switched on first, then the repair area is set by the part. In the other order
  // ShowDropAreas would show it again for every part.
  ShowDropAreas(true);
  if (repairArea) repairArea->GetNode()->SetActive(partInfo.CanRepair());
}

// Not a plain query: when it returns true it has also shown the day's end message, so callers can
// simply stop. During the tutorial the day's end blocks nothing.
bool RepairScreen::DayEnded() {
  if (!GameData::Initialized()) return false;
  if (!GameData::progress().DayEnded() || GameData::Tutorial()) return false;
  if (infoScreen)
    infoScreen->Show(LocalizationValues::ProgressDayEnd_Title(),
                     LocalizationValues::ProgressDayEndAction_Descr(),
                     LocalizationValues::LabelOk(), {});
  return true;
}

void RepairScreen::DropPart(const CarPartInfoWorkshop& partInfo, glm::vec2 point) {
  if (!controller_) return;
  // The areas are tested before ShowDropAreas(false) hides them, since InBounds rejects hidden
  // ones. At most one of the three flags is set: repair goes before recycle, and recycle before
  // the car.
  const bool repair = InBounds(repairArea, point);
  const bool recycle = !repair && InBounds(recycleArea, point);
  const bool car = !repair && !recycle && InBounds(carArea, point);
  // 5. The areas go before anything else shows. A drop on no area does nothing (not even the
  // day's end speaks: the card only went back).
  ShowDropAreas(false);
  if (!repair && !recycle && !car) return;
  // 1.
  if (DayEnded()) return;
  // The dialogs are answered after this method has returned, so their callbacks hold copies.
  // partInfo itself refers to a local copy in the card's EndDrag, which is gone by then.
  WorkshopController* controller = controller_;
  if (repair && confirmScreenPurchase) {
    // 2.
    confirmScreenPurchase->Show(LocalizationValues::CarPartRepairTitle(),
                                partInfo.CarPartRepairDescr(), partInfo.RepairPrice(),
                                [controller, partInfo] { controller->RepairPart(partInfo); });
  } else if (recycle && confirmScreenPurchase) {
    // 3.
    confirmScreenPurchase->Show(LocalizationValues::CarPartRecycleTitle(),
                                partInfo.CarPartRecycleDescr(), partInfo.SellPrice(),
                                [controller, partInfo] { controller->RecyclePart(partInfo); });
  } else if (car) {
    // 4.
    controller->AttachPart(partInfo.Data());
  }
}

void RepairScreen::DropTool(const ToolInfo& tool, glm::vec2 point) {
  if (!controller_ || DayEnded() || !InBounds(carArea, point)) return;
  Car* car = GetCar();
  // A tool is refused with an error once the engine is fully assembled. Without a car this check
  // is passed over.
  if (car && car->GetAssemblyInfo(CarPart::Type::Engine).Ready()) {
    controller_->ShowError(LocalizationValues::CarToolApplyError());
    return;
  }
  if (!confirmScreen) return;
  // As in DropPart, the callback keeps its own copy of the tool, because the card's copy ends with
  // the drop.
  WorkshopController* controller = controller_;
  confirmScreen->Show(LocalizationValues::CarToolApplyTitle(), tool.ApplyDescr(),
                      LocalizationValues::LabelYes(), LocalizationValues::LabelNo(),
                      [controller, tool] { controller->ApplyTool(tool); });
}

// ---- taps on the car ----------------------------------------------------------------------

CarPartObject* RepairScreen::FindCarPartRecursively(engine::Node* node) {
  // The ray may hit a child node of a part, so the search starts at the node itself and climbs to
  // the nearest ancestor that carries a CarPartObject. It gives null if there is none up to the
  // root.
  for (engine::Node* n = node; n; n = n->Parent())
    if (auto* part = n->GetComponent<CarPartObject>()) return part;
  return nullptr;
}

void RepairScreen::PartTap(const glm::vec2& point) {
  if (!controller_ || !controller_->cam || !Visible()) return;
  // 1.
  engine::Node* hit = controller_->cam->Cast(point);
  if (!hit) return;
  // 2.
  if (DayEnded()) return;
  Car* car = GetCar();
  // Parts can't be taken off while the engine runs.
  if (!car || car->EngineActive()) return;
  // 3.
  if (CarPartObject* part = FindCarPartRecursively(hit)) controller_->DetachPart(part);
}

// ---- other buttons ------------------------------------------------------------------------

void RepairScreen::ButtonClicked(int32_t index) {
  // A tap on the group already showing changes nothing.
  if (!controller_ || index == controller_->ViewModeIndex()) return;
  if (parts) parts->Setup();
  controller_->PartsViewModeChanged(index);
}

void RepairScreen::CarClicked() {
  SoundBox::PlayButtonSound();
  Hide();
  if (controller_) controller_->RepairFinish();
}

// Both refusals return before Hide, so the player stays on this screen with the message; it closes
// only when the catalogue will open.
void RepairScreen::CatalogueClicked() {
  SoundBox::PlayButtonSound();
  if (!controller_) return;
  if (!GameData::WaitUnlocked()) {
    controller_->ShowLocked(GameData::workshop().WaitUnlockLevelText());
    return;
  }
  // A catalogue not in the game yet says so; the repair screen stays.
  if (!controller_->catalogueScreen) {
    controller_->ShowNotAvailable();
    return;
  }
  Hide();
  controller_->ShowCatalogue();
}

void RepairScreen::StatusClicked(bool arg) {
  // The state is stored even without a car, so the switch's mark and the badges stay in step with
  // it.
  status_ = arg;
  if (Car* car = GetCar()) car->ShowStatus(arg);
  if (statusOn) statusOn->SetActive(arg);
  if (badges) badges->Show(arg);
}

void RepairScreen::Ignition(bool arg) {
  if (Car* car = GetCar()) car->EngineRun(arg);
}
