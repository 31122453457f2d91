#pragma once
// The garage: the parked cars, in parking order, and its upgrade level. Saved under "Garage".
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/progression/GarageConfig.h"
#include "rules/progression/IGarageListener.h"
#include "rules/records/CarData.h"
#include "rules/records/Facility.h"
#include "rules/records/ListenerList.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Garage : public Facility<Garage> {
 public:
  static constexpr const char* KEY = "Garage";

  struct GarageData {
    int32_t level = 0;
    std::vector<CarDataPtr> cars;

    template <class V>
    void Fields(V& v) {
      v("level", level);
      v("cars", cars);
    }
  };

  Garage(engine::KeyValueStore& store, engine::Assets& assets);
  Garage(const Garage&) = delete;
  Garage& operator=(const Garage&) = delete;

  std::shared_ptr<const GarageConfig> config;
  std::shared_ptr<GarageData> data;

  void Subscribe(IGarageListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IGarageListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IGarageListener* listener) {
    return listeners_.Listen(listener);
  }

  // Level, CanUpgrade, UpgradePrice and Upgrade come from Facility.
  int32_t LevelLots() const { return config->lotsPerLevel; }
  // Parked cars, and the lots there are.
  int32_t Cars() const { return static_cast<int32_t>(data->cars.size()); }
  int32_t Lots() const;
  bool CanMoveCar() const { return Cars() < Lots(); }

  // A new list of the parked records, in parking order.
  std::vector<CarDataPtr> GetCars() const { return data->cars; }
  void AddCar(const CarDataPtr& carData);
  // Removes the first occurrence of that very record, saves and tells OnCarRemoved (also when
  // the car was not parked).
  void RemoveCar(const CarDataPtr& carData);

 private:
  ListenerList<IGarageListener> listeners_;
};
