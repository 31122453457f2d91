#pragma once
// Shared pieces of the shop's play tests: levels taken, the 3D parts and the records stored by
// id, and the screens of the shop as the driver built them.
#include <string>

#include "rooms/shop/CarConditionScreen.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/StoreScreen.h"
#include "rooms/shop/TuningScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "support/PlayDriver.h"

namespace test {

// Level-ups without rewards: the map, the catalogue (level 2) and tuning (level 4) open.
inline void Levels(int count) {
  for (int i = 0; i < count; ++i)
    GameData::Levelup(Money::Cash(0), Money::Premium(0));
}

inline CarPartObject* PartOnScreen(PlayDriver& play, const std::string& id) {
  Car* car = play.Workshop().GetCar();
  return car ? car->GetPart(id) : nullptr;
}

// The stored records of that id for the car's model, and how many of them are undamaged.
inline int StoredCount(const std::string& carId, const std::string& id,
                       bool undamagedOnly = false) {
  int n = 0;
  for (const CarPartDataPtr& d : GameData::warehouse().GetParts(carId))
    if (d->id == id && (!undamagedOnly || d->damage <= 0)) ++n;
  return n;
}

inline CarPartDataPtr OnCar(const std::string& id) {
  const CarDataPtr& car = GameData::warehouse().Car();
  if (!car) return nullptr;
  for (const CarPartDataPtr& d : car->parts)
    if (d->id == id) return d;
  return nullptr;
}

}  // namespace test
