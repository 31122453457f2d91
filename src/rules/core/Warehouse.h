#pragma once
// The player's possessions: the cash and premium balances, the car in the workshop, the parts
// stored for each car model, the owned tools and the warehouse level that limits the stored
// parts. The record is saved under "Warehouse" after every change, and saved before any
// listener hears of the change.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rules/core/IWarehouseListener.h"
#include "rules/core/WarehouseConfig.h"
#include "rules/records/CarData.h"
#include "rules/records/CarPaint.h"
#include "rules/records/Facility.h"
#include "rules/records/ListenerList.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Warehouse : public Facility<Warehouse> {
 public:
  static constexpr const char* KEY = "Warehouse";

  struct Data {
    // The parts stored for one car model. Parts are grouped by model, not by car: what is left
    // of one car is offered to every later car of the same model.
    struct CarParts {
      std::string carId;
      std::vector<CarPartDataPtr> parts;

      CarParts() = default;
      explicit CarParts(std::string id) : carId(std::move(id)) {}

      // Adds the record unless that very record is there already.
      void Add(const CarPartDataPtr& part);
      // Removes that record if it is there.
      void Remove(const CarPartDataPtr& part);
      void Clear() { parts.clear(); }

      template <class V>
      void Fields(V& v) {
        v("carId", carId);
        v("parts", parts);
      }
    };
    using CarPartsPtr = std::shared_ptr<CarParts>;

    int32_t level = 0;
    // Below 0: not yet given the starting balance.
    int32_t money = -1;
    int32_t premium = -1;
    CarDataPtr car;
    std::vector<CarPartsPtr> carParts;
    std::vector<ToolDataPtr> tools;

    // The entry of that car id (ordinal comparison); a new empty entry is appended when there
    // is none. Does not save.
    CarParts& GetParts(const std::string& carId);
    void AddPart(const std::string& carId, const CarPartDataPtr& part);
    void RemovePart(const std::string& carId, const CarPartDataPtr& part);
    // Number of stored parts over all car ids.
    int32_t GetSlotsCount() const;

    template <class V>
    void Fields(V& v) {
      v("level", level);
      v("money", money);
      v("premium", premium);
      v("car", car);
      v("carParts", carParts);
      v("tools", tools);
    }
  };

  // Reads the record under KEY; a new game gets the configured starting balances and is saved
  // at once.
  Warehouse(engine::KeyValueStore& store, engine::Assets& assets);
  Warehouse(const Warehouse&) = delete;
  Warehouse& operator=(const Warehouse&) = delete;

  std::shared_ptr<const WarehouseConfig> config;
  std::shared_ptr<Data> data;

  void Subscribe(IWarehouseListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IWarehouseListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IWarehouseListener* listener) {
    return listeners_.Listen(listener);
  }

  // Level, CanUpgrade, UpgradePrice and Upgrade come from Facility.
  int32_t LevelSlots() const { return config->slotsPerLevel; }
  int32_t Slots() const { return data->GetSlotsCount(); }
  int32_t MaxSlots() const;
  bool Full() const { return Slots() >= MaxSlots(); }

  // Writing a balance clamps it to [0, 2147483647] and saves, without notifying.
  int32_t Cash() const { return data->money; }
  void SetCash(int64_t value);
  int32_t Premium() const { return data->premium; }
  void SetPremium(int64_t value);

  bool HasCar() const { return data->car && !data->car->id.empty(); }
  // A car on which no work has been booked yet.
  bool NewCar() const { return HasCar() && data->car->repairTime == 0; }
  const CarDataPtr& Car() const { return data->car; }
  // Stores the record (or none), saves, then tells every listener OnCarChanged.
  void SetCar(CarDataPtr car);

  // 0 for a type other than Cash and Premium, whose changes are ignored.
  int32_t GetMoney(Money::Type type) const;
  // Clamps to [0, 2147483647], saves, then tells OnMoneyChanged with the new balance.
  void SetMoney(Money::Type type, int64_t value);
  bool EnoughMoney(const Money& money) const { return GetMoney(money.type) >= money.amount; }
  // Computed wide and clamped, so neither can wrap around.
  void DepositMoney(const Money& money);
  void WithdrawMoney(const Money& money);

  // Changes of the current car; without a current car they change nothing.
  void RepairCar();
  void DiagnoseCar();
  void PaintCar(const CarPaint& paint);
  void SetCarClearence(float value);
  void SetCarTemplate(const std::string& id);
  void AddCost(int32_t amount);
  void AddTime(int32_t amount);

  // Every car id with its live part list, in stored order (one entry per id).
  const std::vector<Data::CarPartsPtr>& GetParts() const { return data->carParts; }
  // A new list of the records stored for that car id (the records themselves are shared).
  // Leaves an empty entry for an id that had none; it is written with the next save.
  std::vector<CarPartDataPtr> GetParts(const std::string& carId);
  void AddPart(const std::string& carId, const CarPartDataPtr& part);
  void RemovePart(const std::string& carId, const CarPartDataPtr& part);
  void RepairPart(const CarPartDataPtr& part);
  // Removes the record and leaves it as scrap (damage 1).
  // Takes the record by value: the caller's may be the list's element, gone after the removal.
  void RecyclePart(const std::string& carId, CarPartDataPtr part);
  // These three do not notify.
  void AddParts(const std::string& carId, const std::vector<CarPartDataPtr>& parts);
  void RemoveParts(const std::string& carId, const std::vector<CarPartDataPtr>& parts);
  void RemoveParts(const std::string& carId);

  std::vector<ToolDataPtr> GetTools() const { return data->tools; }
  void AddTool(const ToolDataPtr& tool);
  // Removes the first occurrence of that very record.
  void RemoveTool(const ToolDataPtr& tool);

 private:
  // The stored record, with an empty car read as none.
  Data LoadData() const;
  // The current car for a change of its fields; null (with a warning) when there is none.
  CarData* CarForChange(const char* operation) const;

  ListenerList<IWarehouseListener> listeners_;
};
