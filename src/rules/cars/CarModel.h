#pragma once
// What the rules do with a car model's node tree without building a scene: the content checks
// of a model and of its templates, and the two generators of worn cars.
#include <cstdint>
#include <string>
#include <vector>

#include "rules/cars/CarNode.h"
#include "rules/records/CarData.h"

namespace engine {
class Random;
}
class CarConditions;
struct CarTemplate;

class CarModel {
 public:
  CarModel() = delete;

  // Content errors of a model whose root should be named `carId`: part ids missing or twice,
  // parts of an unknown type, childs naming no part of the model or mounting a part on itself
  // (also through others), a slot shared by parts of different types, bolts outside parts,
  // parts that draw nothing, unknown mesh shapes, and car helpers (camera points, openers,
  // engine, shadow, jacks) that are absent or name no fitting node. Empty when the model is
  // sound.
  static std::vector<std::string> Check(const CarNode& root, const std::string& carId);
  // Content errors of a template against its model: parts the model lacks, parts listed twice
  // or out of order, difficulties that do not match the parts one to one.
  static std::vector<std::string> CheckTemplate(const CarNode& root,
                                                const CarTemplate& carTemplate);

  // A worn car of one condition class (conditions.GetCondition(damage)): a share of the
  // template's leaf parts is missing, the others get damages drawn by the class's weights.
  static CarDataPtr CreateCarData(const CarNode& root, const CarTemplate& carTemplate, float damage,
                                  int32_t mileage, const CarConditions& conditions,
                                  engine::Random& random);
  // A worn car with condition class conditions[t] for the parts of type t (client jobs);
  // condition and mileage stay 0.
  static CarDataPtr CreateCarData(const CarNode& root, const CarTemplate& carTemplate,
                                  const std::vector<int32_t>& conditionIndices,
                                  const CarConditions& conditions, engine::Random& random);
};
