/*
 * Changes the shared `data` record, saves it and then, where the operation has a notification,
 * tells the subscribed listeners. Construction loads the record, clamps its level and grants
 * starting balances that are still negative. Deposits and withdrawals both end in SetMoney, which
 * clamps, saves and notifies, while SetCash and SetPremium stop after saving. Field changes of the
 * current car save without notifying. Stored parts and tools are matched by pointer, so removing
 * one takes the very record that was stored, not an equal copy.
 */
#include "rules/core/Warehouse.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"

namespace {

constexpr int64_t kMaxBalance = std::numeric_limits<int32_t>::max();

// Takes a 64-bit value so that a sum can pass the 32-bit range before it is cut: 2147483647 plus
// 10 comes in as 2147483657 and goes out as 2147483647, and a negative value becomes 0.
int32_t ClampBalance(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, kMaxBalance));
}

}  // namespace

// ---- the record -----------------------------------------------------------------------------

void Warehouse::Data::CarParts::Add(const CarPartDataPtr& part) {
  // Compares pointers, so two separate records with the same content are both kept and fill two
  // slots.
  if (!part || std::find(parts.begin(), parts.end(), part) != parts.end()) return;
  parts.push_back(part);
}

void Warehouse::Data::CarParts::Remove(const CarPartDataPtr& part) {
  auto it = std::find(parts.begin(), parts.end(), part);
  if (it != parts.end()) parts.erase(it);
}

Warehouse::Data::CarParts& Warehouse::Data::GetParts(const std::string& carId) {
  // A loaded list may hold null entries, which are skipped. The first entry with the id wins.
  for (auto& entry : carParts)
    if (entry && entry->carId == carId) return *entry;
  carParts.push_back(std::make_shared<CarParts>(carId));
  // The reference is to the entry itself, not to the pointer in the vector, so it stays valid when
  // `carParts` grows later.
  return *carParts.back();
}

void Warehouse::Data::AddPart(const std::string& carId, const CarPartDataPtr& part) {
  GetParts(carId).Add(part);
}

void Warehouse::Data::RemovePart(const std::string& carId, const CarPartDataPtr& part) {
  GetParts(carId).Remove(part);
}

int32_t Warehouse::Data::GetSlotsCount() const {
  size_t count = 0;
  for (const auto& entry : carParts)
    if (entry) count += entry->parts.size();
  return static_cast<int32_t>(std::min<size_t>(count, kMaxBalance));
}

// ---- the model ------------------------------------------------------------------------------

Warehouse::Warehouse(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(WarehouseConfig::Find(assets)) {
  data = std::make_shared<Data>(LoadData());
  // A level past the designer's table (when there is one) is brought back to its top.
  const auto top = config->levels.empty() ? std::numeric_limits<int32_t>::max()
                                          : static_cast<int32_t>(config->levels.size());
  // The top level equals the number of prices, because levels[i] pays for the step from i to i +
  // 1: three prices allow levels 0 to 3.
  engine::ClampLoaded(data->level, 0, top, "warehouse level");
  // Each balance is tested on its own, so one already granted is not given again. A balance spent
  // down to 0 stays 0, since the clamp never writes a negative one.
  if (data->money < 0) SetMoney(Money::Type::Cash, config->defaultCash);
  if (data->premium < 0) SetMoney(Money::Type::Premium, config->defaultPremium);
}

Warehouse::Data Warehouse::LoadData() const {
  Data loaded = Load<Data>();
  // No car is stored as a zero-valued car whose empty id means "none".
  if (loaded.car && loaded.car->id.empty()) loaded.car.reset();
  return loaded;
}

int32_t Warehouse::MaxSlots() const {
  // Level 0 already has one share of slots: with 100 per level, level 0 gives 100 and level 2
  // gives 300. The product is computed in 64 bits and clamped before it is narrowed.
  int64_t slots = static_cast<int64_t>(config->slotsPerLevel) * (static_cast<int64_t>(Level()) + 1);
  return static_cast<int32_t>(std::clamp<int64_t>(slots, 0, kMaxBalance));
}

void Warehouse::SetCash(int64_t value) {
  data->money = ClampBalance(value);
  Save();
}

void Warehouse::SetPremium(int64_t value) {
  data->premium = ClampBalance(value);
  Save();
}

void Warehouse::SetCar(CarDataPtr car) {
  // A null pointer empties the workshop, and listeners are told of that as well.
  data->car = std::move(car);
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnCarChanged(); });
}

int32_t Warehouse::GetMoney(Money::Type type) const {
  switch (type) {
    case Money::Type::Cash:
      return data->money;
    case Money::Type::Premium:
      return data->premium;
  }
  return 0;
}

void Warehouse::SetMoney(Money::Type type, int64_t value) {
  switch (type) {
    case Money::Type::Premium: {
      SetPremium(value);
      // Read back after the clamp, so listeners hear the stored balance and not the requested one.
      // The copy gives all of them the same number even if one changes the balance while being
      // told.
      const int32_t balance = data->premium;
      listeners_.Notify([&](IWarehouseListener& l) { l.OnMoneyChanged(type, balance); });
      return;
    }
    case Money::Type::Cash: {
      SetCash(value);
      const int32_t balance = data->money;
      listeners_.Notify([&](IWarehouseListener& l) { l.OnMoneyChanged(type, balance); });
      return;
    }
  }
}

void Warehouse::DepositMoney(const Money& money) {
  SetMoney(money.type, static_cast<int64_t>(GetMoney(money.type)) + money.amount);
}

void Warehouse::WithdrawMoney(const Money& money) {
  // A shortfall is not refused here: taking 500 from 300 gives -200, which is stored as 0. Callers
  // that must refuse it ask EnoughMoney first.
  SetMoney(money.type, static_cast<int64_t>(GetMoney(money.type)) - money.amount);
}

// Returns the live record, so the caller's edits reach `data` directly but are stored only by the
// Save that follows them.
CarData* Warehouse::CarForChange(const char* operation) const {
  if (HasCar()) return data->car.get();
  engine::Log::Warning(std::string("Warehouse.") + operation + " without a car in the workshop");
  return nullptr;
}

void Warehouse::RepairCar() {
  if (CarData* car = CarForChange("RepairCar")) {
    // Only the flag of the car changes; the damage of its parts is left as it is.
    car->repaired = true;
    Save();
  }
}

void Warehouse::DiagnoseCar() {
  if (CarData* car = CarForChange("DiagnoseCar")) {
    car->diagnosed = true;
    Save();
  }
}

void Warehouse::PaintCar(const CarPaint& paint) {
  if (CarData* car = CarForChange("PaintCar")) {
    car->color = paint.BodyColor();
    car->windowsColor = paint.WindowsColor();
    car->wheelsColor = paint.WheelsColor();
    car->colorType = paint.BodyColorType();
    Save();
  }
}

void Warehouse::SetCarClearence(float value) {
  if (CarData* car = CarForChange("SetCarClearence")) {
    car->clearence = value;
    Save();
  }
}

void Warehouse::SetCarTemplate(const std::string& id) {
  if (CarData* car = CarForChange("SetCarTemplate")) {
    car->templateId = id;
    Save();
  }
}

void Warehouse::AddCost(int32_t amount) {
  if (CarData* car = CarForChange("AddCost")) {
    car->AddCost(amount);
    Save();
  }
}

void Warehouse::AddTime(int32_t amount) {
  // Tests for the car directly instead of through CarForChange, so booking time with an empty
  // workshop passes without a warning.
  if (!HasCar()) return;
  data->car->AddTime(amount);
  Save();
}

std::vector<CarPartDataPtr> Warehouse::GetParts(const std::string& carId) {
  return data->GetParts(carId).parts;
}

void Warehouse::AddPart(const std::string& carId, const CarPartDataPtr& part) {
  // The slot limit is not checked here; a caller that must keep to it asks Full() first.
  data->AddPart(carId, part);
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnPartsChanged(); });
}

void Warehouse::RemovePart(const std::string& carId, const CarPartDataPtr& part) {
  data->RemovePart(carId, part);
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnPartsChanged(); });
}

void Warehouse::RepairPart(const CarPartDataPtr& part) {
  // Works on the shared record without looking it up in the stored lists. A null part changes
  // nothing, but the save and the notification still happen.
  if (part) part->Repair();
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnPartRepaired(); });
}

void Warehouse::RecyclePart(const std::string& carId, CarPartDataPtr part) {
  data->RemovePart(carId, part);
  if (part) part->Recycle();
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnPartsChanged(); });
}

void Warehouse::AddParts(const std::string& carId, const std::vector<CarPartDataPtr>& parts) {
  // Nothing is compared with the stored records here, unlike in AddPart, so pass only records that
  // are not stored yet.
  auto& entry = data->GetParts(carId);
  for (const auto& part : parts)
    if (part) entry.parts.push_back(part);
  Save();
}

void Warehouse::RemoveParts(const std::string& carId, const std::vector<CarPartDataPtr>& parts) {
  auto& list = data->GetParts(carId).parts;
  // remove_if moves the kept records to the front in their old order and erase cuts off the rest.
  // `parts` must be a separate list, because the stored one is rearranged while `parts` is still
  // being searched.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const CarPartDataPtr& p) {
                              return std::find(parts.begin(), parts.end(), p) != parts.end();
                            }),
             list.end());
  Save();
}

void Warehouse::RemoveParts(const std::string& carId) {
  // The entry for the car id stays, with an empty list.
  data->GetParts(carId).Clear();
  Save();
}

void Warehouse::AddTool(const ToolDataPtr& tool) {
  if (tool) data->tools.push_back(tool);
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnToolsChanged(); });
}

void Warehouse::RemoveTool(const ToolDataPtr& tool) {
  // Matched by pointer: with two tools of the same kind, only the record passed in goes and the
  // other stays.
  auto it = std::find(data->tools.begin(), data->tools.end(), tool);
  if (it != data->tools.end()) data->tools.erase(it);
  Save();
  listeners_.Notify([](IWarehouseListener& l) { l.OnToolsChanged(); });
}
