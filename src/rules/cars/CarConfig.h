#pragma once
// The configuration of one car model (asset "Cars/<car id>"): its size and year, the range of
// its suspension height, the mileage curve, and the model itself with all its parts.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "rules/cars/CarNode.h"
#include "rules/cars/CarVectors.h"
#include "rules/records/CarData.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine
class CarConditions;
struct CarTemplate;

class CarConfig {
 public:
  static constexpr const char* FOLDER = "Cars";

  // The car's centre for the camera is its position raised by a quarter of this.
  float height = 1.5f;
  int32_t year = 1900;
  // The root node, named with the car id.
  CarNode carModel;
  // Lowest (x) and highest (y) suspension height.
  Float2 clearenceRange;
  // Mileage in thousands over the damage value.
  engine::Curve mileageCurve;

  // "Cars/<car id>".
  static std::string PathOf(const std::string& carId);
  // The configuration of that model, loaded on first use. A missing asset gives an empty
  // model; its errors and the model's content errors are logged once.
  static std::shared_ptr<const CarConfig> Find(engine::Assets& assets, const std::string& carId);

  // The mileage curve at `damage`, to the nearest integer, halves to even.
  int32_t GetMileage(float damage) const;
  // Where `value` lies between the lowest (0) and highest (1) suspension height, clamped.
  float GetClearenceRate(float value) const;

  // A market car of condition class `damage` (rounded), with the mileage of that damage.
  CarDataPtr CreateCarData(const CarTemplate& carTemplate, float damage,
                           const CarConditions& conditions, engine::Random& random) const;
  // A job car with one condition class per part type.
  CarDataPtr CreateCarData(const CarTemplate& carTemplate,
                           const std::vector<int32_t>& conditionIndices,
                           const CarConditions& conditions, engine::Random& random) const;

  // The errors found when the asset was first loaded (empty when it is sound).
  const std::vector<std::string>& Errors() const { return errors; }

  template <class V>
  void Fields(V& v) {
    v("height", height);
    v("year", year);
    v("carModel", carModel);
    v("clearenceRange", clearenceRange);
    v("mileageCurve", mileageCurve);
  }

 private:
  mutable bool checked = false;
  mutable std::vector<std::string> errors;
};
using CarConfigPtr = std::shared_ptr<const CarConfig>;
