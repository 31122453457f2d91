#pragma once
// Rebuilding a finished car as another variant of its model (tuning): the car ends up with
// exactly the variant's parts. What the variant has no place for comes off into the warehouse;
// what it needs and the car lacks is fitted from the warehouse, undamaged records only, so the
// car stays as finished as it was. Nothing is made from nothing: a part neither on the car nor
// stored undamaged is lacking, and the rebuild waits until the player has it (the catalogue
// sells the parts of every unlocked variant).
#include <string>
#include <vector>

#include "rules/cars/CarNode.h"
#include "rules/cars/CarTemplate.h"
#include "rules/records/CarData.h"

struct CarRebuild {
  // Records on the car that the variant has no place for, in the car's order.
  std::vector<CarPartDataPtr> takeOff;
  // Stored undamaged records that go on the car, in the variant's part order.
  std::vector<CarPartDataPtr> fit;
  // Ids of the variant's parts that are neither on the car nor stored undamaged.
  std::vector<std::string> lacking;

  bool Possible() const { return lacking.empty(); }
  // How many more parts the warehouse holds afterwards (negative: fewer).
  int32_t StoredChange() const {
    return static_cast<int32_t>(takeOff.size()) - static_cast<int32_t>(fit.size());
  }
};

// `stored` are the records the warehouse keeps for the car's model. Records on the car of ids
// the model does not have are left alone (the workshop mends those when it builds the car).
CarRebuild PlanRebuild(const CarData& car, const CarTemplate& variant, const CarNode& model,
                       const std::vector<CarPartDataPtr>& stored);
