// The workshop controller's part operations: the repair screen's part list and tool list,
// taking a part off, putting one on, the end of a bolt mode, moving the record, repairing,
// scrapping and applying a tool. Every saved change is one GameData operation.
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopToolCar.h"
#include "rules/cars/CarConditions.h"
#include "rules/core/Tools.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/text/LocalizationValues.h"

namespace {

// The record lies in the warehouse under the car's id (it is that very record).
bool Stored(const std::string& carId, const CarPartDataPtr& data) {
  if (!data) return false;
  for (const auto& entry : GameData::warehouse().GetParts())
    if (entry && entry->carId == carId &&
        std::find(entry->parts.begin(), entry->parts.end(), data) != entry->parts.end())
      return true;
  return false;
}

}  // namespace

std::vector<CarPartInfoWorkshop> WorkshopController::GetParts() {
  std::vector<CarPartInfoWorkshop> items;
  if (!car_) return items;
  const engine::Platform* platform = Services().platform;
  std::shared_ptr<const CarConditions> conditions =
      platform && platform->assets ? CarConditions::Find(*platform->assets) : nullptr;
  for (const CarPartDataPtr& d : GameData::warehouse().GetParts(car_->Id())) {
    CarPartObject* p = d ? car_->GetPart(d->id) : nullptr;
    if (!p || static_cast<int32_t>(p->type) != viewModeIndex_) continue;
    const int32_t time = conditions ? conditions->GetRepairTime(p->groupId, d->damage) : 0;
    items.emplace_back(time, d, *p);
  }
  return items;
}

std::vector<ToolInfo> WorkshopController::GetTools() {
  std::vector<ToolInfo> items;
  if (!car_) return items;
  const WorkshopToolCar car(*car_);
  for (const ToolDataPtr& data : GameData::warehouse().GetTools()) {
    ToolPtr tool = data ? Tools::GetItem(data->id) : nullptr;
    if (tool && tool->CanApply(car, viewModeIndex_)) items.push_back(ToolInfo{tool, data});
  }
  return items;
}

bool WorkshopController::ViewModeAvaialble(int32_t index) {
  return logic_->ModeAvaialble(index);
}

void WorkshopController::DetachPart(CarPartObject* part) {
  // Only from the part view: a second tap while a bolt mode or the spin runs changes nothing.
  if (!car_ || !part || view_ != View::Parts || !part->Attached()) return;
  // 1. The rule set (it explains a refusal itself).
  if (!logic_->CanMovePart(part->id)) return;
  // 2. Nothing may hang on it.
  for (const std::string& childId : part->childs) {
    CarPartObject* child = car_->GetPart(childId);
    if (child && child->Attached()) {
      ShowError(engine::FormatText(LocalizationValues::WorkshopPartsChild(), {child->Title()}));
      return;
    }
  }
  // 3. Bolted parts come off bolt by bolt.
  if (part->BoltsCount() > 0)
    BoltsMode(part, false);
  else
    CheckPart(part, false);
}

void WorkshopController::AttachPart(const CarPartDataPtr& carPartData) {
  if (!car_ || !carPartData || view_ != View::Parts) return;
  // 1. The part of the car model; the card must carry a record that lies in the warehouse.
  CarPartObject* part = car_->GetPart(carPartData->id);
  if (!part || !Stored(car_->Id(), carPartData)) {
    engine::Log::Warning("workshop: \"" + carPartData->id + "\" is not in the warehouse any more");
    return;
  }
  // 2. The slot is taken.
  if (CarPartObject* other = car_->GetAttachedPart(*part)) {
    ShowError(engine::FormatText(LocalizationValues::WorkshopPartsAttached(), {other->Title()}));
    return;
  }
  // 3. Nothing carries it.
  if (CarPartObject* parent = car_->GetMissingParent(*part)) {
    ShowError(
        engine::FormatText(LocalizationValues::WorkshopPartsNotAttached(), {parent->Title()}));
    return;
  }
  // 4. It shows on the car while its record still lies in the warehouse.
  part->Attach(carPartData);
  PlayClip(partAttachSound);
  // 5.
  if (part->BoltsCount() > 0)
    BoltsMode(part, true);
  else
    CheckPart(part, true);
}

void WorkshopController::BoltsComplete(CarPartObject* part, bool arg) {
  boltsPart_ = nullptr;
  PartsMode();
  CheckPart(part, arg);
}

void WorkshopController::BoltsCancelled(CarPartObject* part, bool arg) {
  boltsPart_ = nullptr;
  // A cancelled attach: the part goes again, its record never left the warehouse.
  if (arg && part) part->Detach();
  PartsMode();
}

void WorkshopController::CheckPart(CarPartObject* part, bool arg) {
  if (!car_ || !part) return;
  if (arg) {
    // The car record gains the part and the warehouse loses it, in one commit.
    if (!GameData::AttachPart(part->Data())) {
      part->Detach();
      return;
    }
    CheckCar();
  } else {
    CarPartDataPtr d = part->Data();
    // The view first, so that the warehouse's notification finds the part off the car.
    part->Detach();
    if (!GameData::DetachPart(d)) {
      part->Attach(d);
      return;
    }
    PlayClip(partDetachSound);
  }
  if (car_) car_->CheckParts();
}

void WorkshopController::RepairPart(const CarPartInfoWorkshop& partInfo) {
  // A second confirmation of the same card finds the part repaired already.
  if (!car_ || !Stored(car_->Id(), partInfo.Data()) || partInfo.Data()->damage <= 0) return;
  if (GameData::TryRepairPart(partInfo.Data(), partInfo.RepairPrice(), partInfo.RepairTime()))
    PlayClip(partRepairSound);
  else if (notEnoughMoneyScreen)
    notEnoughMoneyScreen->Show();
}

void WorkshopController::RecyclePart(const CarPartInfoWorkshop& partInfo) {
  if (!car_ || !Stored(car_->Id(), partInfo.Data())) return;
  if (!logic_->CanRecyclePart(partInfo.Data()->id)) return;
  GameData::RecyclePart(car_->Id(), partInfo.Data(), partInfo.SellPrice());
  SoundBox::PlayMoneySound();
}

void WorkshopController::ApplyTool(const ToolInfo& toolInfo) {
  if (!car_ || !toolInfo.config || !toolInfo.Data) return;
  const std::vector<ToolDataPtr> owned = GameData::warehouse().GetTools();
  if (std::find(owned.begin(), owned.end(), toolInfo.Data) == owned.end()) return;
  WorkshopToolCar car(*car_);
  toolInfo.Apply(car);
  GameData::UseTool(toolInfo.Data);
  if (!toolInfo.Sound().empty())
    SoundBox::PlaySound(engine::Audio::Shared().Clip(toolInfo.Sound()));
  car_->CheckParts();
  CheckCar();
}
