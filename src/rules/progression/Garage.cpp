/*
 * Keeps the parked cars and the garage level in one record, which is saved after a car is added or
 * removed. The number of lots is worked out from the level and not stored. AddCar does not count
 * lots, so CanMoveCar has to be asked first.
 */
#include "rules/progression/Garage.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const GarageConfig> GarageConfig::Find(engine::Assets& assets) {
  return assets.Config<GarageConfig>(PATH);
}

Garage::Garage(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(GarageConfig::Find(assets)) {
  data = std::make_shared<GarageData>(Load<GarageData>());
  // A level past the designer's table (when there is one) is brought back to its top.
  const auto top = config->levels.empty() ? std::numeric_limits<int32_t>::max()
                                          : static_cast<int32_t>(config->levels.size());
  // Entries are upgrade prices, so three of them allow levels 0 to 3.
  engine::ClampLoaded(data->level, 0, top, "garage level");
}

int32_t Garage::Lots() const {
  // Level 0 already has one share: 5 per level gives 15 at level 2. The product is 64-bit so that
  // it can be cut to range afterwards.
  const int64_t lots = static_cast<int64_t>(config->lotsPerLevel) * (int64_t{data->level} + 1);
  return static_cast<int32_t>(std::clamp<int64_t>(lots, 0, INT32_MAX));
}

void Garage::AddCar(const CarDataPtr& carData) {
  data->cars.push_back(carData);
  Save();
}

void Garage::RemoveCar(const CarDataPtr& carData) {
  auto it = std::find(data->cars.begin(), data->cars.end(), carData);
  if (it != data->cars.end()) data->cars.erase(it);
  Save();
  listeners_.Notify([](IGarageListener& l) { l.OnCarRemoved(); });
}
