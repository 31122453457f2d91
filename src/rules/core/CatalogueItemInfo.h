#pragma once
// One part the catalogue offers for the car in the workshop: a new part at its full price,
// stored under `CarId` when bought. `part` is the car model's part (the workshop's 3D part is
// one), valid while the car is.
#include <string>

#include "rules/cars/CarPart.h"
#include "rules/records/Money.h"
#include "rules/text/Localization.h"

struct CatalogueItemInfo {
  const CarPart* part = nullptr;
  std::string CarId;

  const std::string& Id() const { return part->id; }
  CarPart::Type Type() const { return part->type; }
  std::string Title() const { return Localization::GetText(part->id); }
  Money Price() const { return Money::Cash(part->price); }
  const std::string& Preview() const { return part->preview; }
};
