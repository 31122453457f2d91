#pragma once
// One part the catalogue offers for the car in the workshop: a new part at its full price,
// stored under `CarId` when bought.
#include <string>

#include "rooms/workshop/CarPartObject.h"
#include "rules/records/Money.h"
#include "rules/text/Localization.h"

struct CatalogueItemInfo {
  const CarPartObject* part = nullptr;
  std::string CarId;

  const std::string& Id() const { return part->id; }
  CarPart::Type Type() const { return part->type; }
  std::string Title() const { return Localization::GetText(part->id); }
  Money Price() const { return Money::Cash(part->price); }
  const std::string& Preview() const { return part->preview; }
};
