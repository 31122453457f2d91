#include "rules/progression/Garage.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Numbers.h"

std::shared_ptr<const GarageConfig> GarageConfig::Find(engine::Assets& assets) {
  return assets.Config<GarageConfig>(PATH);
}

Garage::Garage(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(GarageConfig::Find(assets)) {
  data = std::make_shared<GarageData>(Load<GarageData>());
}

int32_t Garage::Lots() const {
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
