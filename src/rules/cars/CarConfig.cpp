/*
 * Loads a car model's configuration, checks it once and derives mileage, suspension height and new
 * cars from it. Find returns the object even when it has errors, which stay readable through
 * Errors. Both CreateCarData forms hand the work to CarModel, and only the first passes a mileage.
 */
#include "rules/cars/CarConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "rules/cars/CarModel.h"

std::string CarConfig::PathOf(const std::string& carId) {
  return std::string(FOLDER) + "/" + carId;
}

std::shared_ptr<const CarConfig> CarConfig::Find(engine::Assets& assets, const std::string& carId) {
  std::string path = PathOf(carId);
  std::string loadError;
  auto config = assets.Config<CarConfig>(path, &loadError);
  if (!config->checked) {
    config->checked = true;
    if (!loadError.empty()) {
      config->errors.push_back(loadError);  // already logged by the loader
    } else {
      // The model is checked only after a clean load, since a failed load has already been
      // reported.
      for (std::string& error : CarModel::Check(config->carModel, carId)) {
        engine::Log::Error("asset \"" + path + "\": " + error);
        config->errors.push_back(std::move(error));
      }
    }
  }
  return config;
}

int32_t CarConfig::GetMileage(float damage) const {
  return engine::RoundToInt(mileageCurve.Evaluate(damage));
}

float CarConfig::GetClearenceRate(float value) const {
  float span = clearenceRange.y - clearenceRange.x;
  // A range without width would divide by zero; every height then counts as the lowest.
  if (span == 0) return 0;
  float rate = (value - clearenceRange.x) / span;
  // Written as a negation so that a NaN rate also gives 0. With a range of 10 to 20, 14 gives 0.4
  // and 25 gives 1.
  if (!(rate > 0)) return 0;
  return rate < 1 ? rate : 1.0f;
}

CarDataPtr CarConfig::CreateCarData(const CarTemplate& carTemplate, float damage,
                                    const CarConditions& conditions, engine::Random& random) const {
  return CarModel::CreateCarData(carModel, carTemplate, damage, GetMileage(damage), conditions,
                                 random);
}

CarDataPtr CarConfig::CreateCarData(const CarTemplate& carTemplate,
                                    const std::vector<int32_t>& conditionIndices,
                                    const CarConditions& conditions, engine::Random& random) const {
  return CarModel::CreateCarData(carModel, carTemplate, conditionIndices, conditions, random);
}
