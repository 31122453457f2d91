/*
 * Runs the warehouse browser: it turns the stored parts into lists by car model, tracks the model
 * on view, and handles selling, upgrading and closing. Show() rebuilds the lists from the save and
 * subscribes to the warehouse; the screen then reads them through CarId, CarTitle and CurrentParts
 * whenever Refresh tells it to update. Recycle and Upgrade ask through the confirm screen first,
 * and their changes happen in its callback. Close empties the lists, ends the subscription and
 * returns to the workshop.
 */
#include "rooms/warehouse/WarehouseController.h"

#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/warehouse/WarehouseRoom.h"
#include "rooms/warehouse/WarehouseScreen.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarPart.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {
// Lets CurrentParts return a reference even when the model has no list.
const std::vector<WarehousePartInfo> kNoParts;

// Finds a copied entry again in its list by comparing values. Entries equal in all five are
// interchangeable, so removing the first match is enough.
bool SameEntry(const WarehousePartInfo& a, const WarehousePartInfo& b) {
  return a.Data() == b.Data() && a.Title() == b.Title() && a.Preview() == b.Preview() &&
         a.Condition() == b.Condition() && a.SellPrice() == b.SellPrice();
}
}  // namespace

void WarehouseController::Init(IGameController* controller) {
  controller_ = controller;
  cars.clear();
  parts.clear();
  if (warehouseScreen) warehouseScreen->Init(this);
  Show(false);
}

void WarehouseController::Show() {
  if (!GameData::Initialized()) return;
  // Must come before the room is shown or its camera set up below; later openings reuse the same
  // room.
  if (room == nullptr && buildRoom) buildRoom();
  Warehouse& warehouse = GameData::warehouse();
  carIndex = 0;
  cars.clear();
  parts.clear();
  unshipped.clear();
  engine::Assets* assets = GameData::Platform().assets;
  for (const Warehouse::Data::CarPartsPtr& stored : warehouse.GetParts()) {
    if (!stored || stored->parts.empty()) continue;
    // The shipped model's parts by id. It stays empty without assets, a config or parts in the
    // model, and the whole group then counts as unshipped.
    std::unordered_map<std::string, const CarPart*> known;
    if (assets) {
      const std::shared_ptr<const CarConfig> config = CarConfig::Find(*assets, stored->carId);
      if (config)
        for (const CarPart* part : config->carModel.Parts())
          known.emplace(part->id, part);
    }
    if (known.empty()) {
      // Kept as they are: only the player's sale takes them out of the save.
      engine::Log::Warning("warehouse: no model \"" + stored->carId +
                           "\" is shipped; its stored parts are listed as scrap");
      unshipped.insert(stored->carId);
    }
    // Has to be asked before the next line, whose operator[] creates the list. Two stored groups
    // with the same car id thus share one list and one place in `cars`.
    if (parts.count(stored->carId) == 0) cars.push_back(stored->carId);
    std::vector<WarehousePartInfo>& entries = parts[stored->carId];
    for (const CarPartDataPtr& data : stored->parts) {
      if (!data) continue;
      auto it = known.find(data->id);
      // A part whose id the model no longer has is still listed, as a trash item, so the player
      // can see and sell it.
      if (it != known.end())
        entries.emplace_back(*it->second, data);
      else
        entries.push_back(warehouse.config->GetTrashItem(data));
    }
  }
  Show(true);
  if (room && room->cam) room->cam->Setup(WarehouseRoom::CameraLimits().Settings(), true);
  if (room && GameData::Initialized())
    room->ChangeRoom(WarehouseRoom::LookOf(warehouse.Level(),
                                           static_cast<int>(warehouse.config->levels.size()) + 1));
  open_ = true;
  if (warehouseScreen) warehouseScreen->Show();
  // Assigned once the lists are filled; from here OnPartsChanged refreshes the screen until Close
  // resets the subscription.
  subscription_ = warehouse.Listen(this);
}

void WarehouseController::Show(bool visible) {
  if (room) room->GetNode()->SetActive(visible);
}

// Returns an empty string when there are no cars or the index is out of range; CarTitle and
// CurrentParts rely on that for their fallbacks.
std::string WarehouseController::CarId() const {
  if (cars.empty() || carIndex < 0 || carIndex >= static_cast<int>(cars.size())) return {};
  return cars[static_cast<size_t>(carIndex)];
}

// Shows dashes for no model, and a common "old model" text for one that is not shipped or has no
// translation, so a raw id does not reach the player.
std::string WarehouseController::CarTitle() const {
  const std::string id = CarId();
  if (id.empty()) return "---";
  if (unshipped.count(id) != 0 || !Localization::Has(id))
    return Localization::GetText("Warehouse_oldModel");
  return Localization::GetText(id);
}

// Uses find so that asking does not add an empty list. The reference points into `parts` and must
// not be held across Show() or Close(), which clear it.
const std::vector<WarehousePartInfo>& WarehouseController::CurrentParts() const {
  auto it = parts.find(CarId());
  return it == parts.end() ? kNoParts : it->second;
}

void WarehouseController::PrevCar() {
  if (!PrevAvailable()) return;
  --carIndex;
  Refresh();
}

void WarehouseController::NextCar() {
  if (!NextAvailable()) return;
  ++carIndex;
  Refresh();
}

void WarehouseController::Refresh() {
  if (warehouseScreen) warehouseScreen->UpdateViews();
}

void WarehouseController::OnPartsChanged() {
  Refresh();
}

void WarehouseController::Recycle(const WarehousePartInfo& info) {
  if (confirmScreen == nullptr) return;
  const std::string descr =
      engine::FormatText(LocalizationValues::CarPartRecycleDescr(), {info.Title()});
  confirmScreen->Show(LocalizationValues::CarPartRecycleTitle(), descr, info.SellPrice(),
                      [this, entry = info] {
                        // Works on `entry`, a copy captured when the dialog opened, because the
                        // caller's `info` may be gone by the time the player confirms.
                        const std::string carId = CarId();
                        std::vector<WarehousePartInfo>& list = parts[carId];
                        for (auto it = list.begin(); it != list.end(); ++it)
                          if (SameEntry(*it, entry)) {
                            // Erasing invalidates the iterator, so the loop must end here; one
                            // sale also removes just one of several equal entries.
                            list.erase(it);
                            break;
                          }
                        // Comes after the erase so that a refresh through OnPartsChanged reads a
                        // list already without the sold part.
                        GameData::RecyclePart(carId, entry.Data(), entry.SellPrice());
                        SoundBox::PlayMoneySound();
                      });
}

void WarehouseController::Upgrade() {
  if (!GameData::Initialized() || confirmScreen == nullptr) return;
  Warehouse& warehouse = GameData::warehouse();
  if (!warehouse.CanUpgrade()) return;
  const Money price = warehouse.UpgradePrice();
  const std::string descr =
      engine::FormatText(Localization::GetText("WarehouseUpgrade_descr"), {warehouse.LevelSlots()});
  confirmScreen->Show(Localization::GetText("WarehouseUpgrade_title"), descr, price, [this, price] {
    // Pays the price the dialog showed, captured before it opened. A refusal opens the
    // not-enough-money screen, if there is one, and leaves the room and labels as they were.
    if (!GameData::TryUpgradeWarehouse(price)) {
      if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
      return;
    }
    // Read again after the upgrade, so the room's look follows the new level.
    Warehouse& w = GameData::warehouse();
    if (room)
      room->ChangeRoom(
          WarehouseRoom::LookOf(w.Level(), static_cast<int>(w.config->levels.size()) + 1));
    Refresh();
    SoundBox::PlayMoneySound();
    // GameData::TryUpgradeWarehouse has reported the upgrade to the analytics.
  });
}

void WarehouseController::Close() {
  if (warehouseScreen) warehouseScreen->Hide();
  cars.clear();
  parts.clear();
  unshipped.clear();
  open_ = false;
  Show(false);
  subscription_.Reset();
  // Left to the end, so the workshop opens with the room already hidden and the subscription
  // ended.
  if (controller_) controller_->ShowWorkshop();
}
