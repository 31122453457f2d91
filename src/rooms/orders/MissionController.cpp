/*
 * Runs the story mission in the workshop: it opens the dialogs that offer, describe and complete
 * it, and answers what may be done to its car. Methods that need the mission ask GameData for it
 * afresh instead of keeping it here. The dialogs receive their button actions as closures, which
 * lead to Accept, Reject or the workshop's completion callback. The rule methods read the car
 * through the workshop given to Init, so until Init has run they act as if no car were there.
 */
#include "rooms/orders/MissionController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/orders/MissionInfoScreen.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarRenderer.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/MissionInfo.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// Null both before GameData is initialized and when no mission is left, so callers need a single
// test.
MissionPtr MissionController::CurrentMission() const {
  return GameData::Initialized() ? GameData::missions().Mission() : nullptr;
}

void MissionController::Init(WorkshopController* workshop) {
  workshop_ = workshop;
}

void MissionController::ShowError(const std::string& text) const {
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LabelError(), text, LocalizationValues::LabelOk(), {});
}

void MissionController::ShowInfo(const ::MissionInfo& info, bool backPressesYes) {
  if (!missionInfoScreen) return;
  // The flag stays on the screen between uses, so it is set for every dialog; otherwise the true
  // from a completion would carry over to the next offer.
  missionInfoScreen->backPressesYes = backPressesYes;
  missionInfoScreen->Show(info);
}

// ---- the dialogs ------------------------------------------------------------------------------

void MissionController::NewMission() {
  MissionPtr mission = CurrentMission();
  if (!mission) return;
  ::MissionInfo info;
  info.title = LocalizationValues::MissionNewTitle();
  info.descr = mission->StartMessage();
  info.mission = mission;
  info.yesTitle = LocalizationValues::LabelStart();
  // Runs later, from the dialog's button, so this controller must still exist then. Accept looks
  // the mission up again.
  info.yesAction = [this] { Accept(); };
  // A mission offered on the tutorial day cannot be declined.
  if (!GameData::Tutorial()) info.noTitle = LocalizationValues::LabelClose();
  // On the tutorial day the missing second title and the false flag together leave Back with
  // nothing to do. On other days the second button has no action and merely closes the offer.
  ShowInfo(info, false);
  UpdateCarView();
}

void MissionController::MissionInfo() {
  MissionPtr mission = CurrentMission();
  if (!mission) return;
  ::MissionInfo info;
  info.title = LocalizationValues::MissionAboutTitle();
  info.descr = mission->StartMessage();
  info.mission = mission;
  info.yesTitle = LocalizationValues::LabelOk();
  info.noTitle = LocalizationValues::LabelReject();
  info.noAction = [this] { Reject(); };
  ShowInfo(info, false);
  UpdateCarView();
}

void MissionController::UpdateCarView() {
  MissionPtr mission = CurrentMission();
  const engine::Platform* platform = Services().platform;
  if (!mission || !platform || !platform->assets || !platform->random) return;
  // This car serves the picture only; Accept creates its own with a separate call.
  ShowCar(mission->CreateCarData(*platform->assets, *platform->random));
}

void MissionController::ShowCar(const CarDataPtr& car) {
  if (!car || !carRenderer) return;
  Car* shown = carRenderer->Show(car);
  // The first offer point is the camera, so a car without one is shown in the renderer but gets no
  // picture.
  if (!shown || shown->offerPoints.empty() || !shown->offerPoints[0]) return;
  // Shut before Render, so that the picture shows the hood closed.
  shown->OpenHood(false);
  const engine::Node* point = shown->offerPoints[0];
  carRenderer->Render(point->Position(), point->Rotation());
}

void MissionController::Accept() {
  MissionPtr mission = CurrentMission();
  const engine::Platform* platform = Services().platform;
  if (!mission || !platform || !platform->assets || !platform->random) return;
  // A mission starts only in an empty workshop. The dialog hides before it runs its action, so the
  // error does not compete with the offer, and the mission stays unstarted.
  if (GameData::warehouse().HasCar()) {
    ShowError(LocalizationValues::MoveCarErrorWorkshopDescr());
    return;
  }
  CarDataPtr car = mission->CreateCarData(*platform->assets, *platform->random);
  if (!car) return;  // the variant is gone (logged): the mission cannot start
  GameData::MissionStart(car);
}

void MissionController::Reject() {
  // CurrentMission also returns a mission that is merely offered, so Active decides whether there
  // is anything to cancel.
  if (!GameData::missions().Active()) return;
  GameData::MissionCancel();
}

// ---- the rule set -------------------------------------------------------------------------

namespace {

// Looks up the template the car itself names, not the mission's variant.
CarTemplatePtr OwnTemplate(const Car& car) {
  return CarTemplates::GetItem(car.Data()->templateId);
}

}  // namespace

std::vector<CatalogueItemInfo> MissionController::GetCatalogueItems() {
  std::vector<CatalogueItemInfo> items;
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  MissionPtr mission = CurrentMission();
  if (!car || !mission) return items;
  CarTemplatePtr variant = mission->Template();
  // If the mission's template cannot be found, the items carry the id of the car in the workshop
  // instead.
  const std::string carId = variant ? variant->carId : car->Id();
  for (CarPartObject* p : car->GetParts())
    if (mission->IsPartAvailable(p->id)) items.push_back(CatalogueItemInfo{p, carId});
  return items;
}

// Picks one part per group for the given type, in two passes: the template's own parts, then the
// mission's required ones. With template parts A1 (group a) and B1 (group b) and a required A2
// (group a), the result is A2, B1.
std::vector<CarPartObject*> MissionController::GetAssemblyParts(const CarTemplate& carTemplate,
                                                                CarPart::Type type) {
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  if (!car) return {};
  // One entry per part group, in the order the groups first appear.
  std::vector<std::pair<std::string, CarPartObject*>> entries;
  // A later part of the same group replaces the earlier one but keeps its place in the list.
  auto put = [&entries](CarPartObject* p) {
    for (auto& entry : entries)
      if (entry.first == p->groupId) {
        entry.second = p;
        return;
      }
    entries.emplace_back(p->groupId, p);
  };
  for (CarPartObject* p : car->GetParts(type))
    if (std::find(carTemplate.parts.begin(), carTemplate.parts.end(), p->id) !=
        carTemplate.parts.end())
      put(p);
  // Has to come after the template pass, so that a required part wins over the standard part of
  // its group.
  if (MissionPtr mission = CurrentMission())
    for (const std::string& id : mission->requiredParts)
      if (CarPartObject* p = car->GetPart(id); p && p->type == type) put(p);
  std::vector<CarPartObject*> out;
  out.reserve(entries.size());
  for (const auto& entry : entries)
    out.push_back(entry.second);
  return out;
}

CarAssemblyInfo MissionController::GetAssemblyInfo(CarPart::Type type) {
  CarAssemblyInfo info;
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  CarTemplatePtr own = car ? OwnTemplate(*car) : nullptr;
  if (!own) return info;
  // Both start true and one failing part turns them false, so a type with no parts counts as done.
  // An attached but worn part gives assembled true, repaired false. Without a car or template the
  // defaults of CarAssemblyInfo are returned.
  info.assembled = info.repaired = true;
  for (const CarPartObject* p : GetAssemblyParts(*own, type)) {
    info.assembled = info.assembled && p->Attached();
    info.repaired = info.repaired && p->Repaired();
  }
  return info;
}

// Offers just the template the car already has, so a mission car cannot be turned into another
// variant.
std::vector<std::string> MissionController::GetAvailableTemplates() {
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  if (!car) return {};
  return {car->Data()->templateId};
}

void MissionController::RepairComplete(std::function<void()> callback) {
  // Held for the whole method, because MissionFinish below moves on and a later lookup could give
  // the next mission.
  MissionPtr mission = CurrentMission();
  if (!mission) {
    // With no mission there is no dialog to wait for, so the workshop goes on at once.
    if (callback) callback();
    return;
  }
  ::MissionInfo info;
  info.title = LocalizationValues::MissionCompleteTitle();
  info.descr = mission->FinishMessage();
  info.mission = mission;
  info.yesTitle = LocalizationValues::LabelGreat();
  // The Finished status is announced when the player closes the dialog, before the callback,
  // although the payment is made below while it is still open.
  info.yesAction = [callback = std::move(callback)] {
    GameData::missions().MissionChanged(Missions::Status::Finished);
    if (callback) callback();
  };
  ShowInfo(info, true);
  // The picture is of the car as the client gets it back.
  ShowCar(GameData::warehouse().Car());
  // Paid and moved on to the next mission while the dialog shows.
  GameData::MissionFinish(mission);
  SoundBox::PlayMoneySound();
}

bool MissionController::ModeAvaialble(int32_t index) {
  MissionPtr mission = CurrentMission();
  // The index is a CarPart::Type as a number, as CanMovePart passes it.
  return !mission || mission->ViewModeAvailable(index);
}

bool MissionController::CanMovePart(const std::string& partId) {
  MissionPtr mission = CurrentMission();
  if (!mission) return true;
  // A part of a type the order does not cover stays as it is, whatever view reached it.
  Car* car = workshop_ ? workshop_->GetCar() : nullptr;
  // A part id the car does not know, or a missing car, skips this test and goes on to the tutorial
  // one.
  if (const CarPartObject* part = car ? car->GetPart(partId) : nullptr;
      part && !mission->ViewModeAvailable(static_cast<int32_t>(part->type))) {
    ShowError(Localization::GetText("MissionPartType_descr"));
    return false;
  }
  if (GameData::Tutorial() && !mission->PartIsDamaged(partId)) {
    ShowError(LocalizationValues::TutorialCarPartDescr());
    return false;
  }
  return true;
}

bool MissionController::CanRecyclePart(const std::string& partId) {
  MissionPtr mission = CurrentMission();
  // The reverse of the tutorial test in CanMovePart: there an undamaged part is refused, here a
  // damaged one, since the tutorial needs it for the repair.
  if (mission && GameData::Tutorial() && mission->PartIsDamaged(partId)) {
    ShowError(LocalizationValues::TutorialCarPartDescr());
    return false;
  }
  return true;
}
