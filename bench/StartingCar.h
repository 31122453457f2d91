#pragma once
// A new game as its first order leaves it: the starting car in the workshop, every third part
// worn (drawn dusty), the rest in their paint. A fresh save's workshop is empty until then;
// the benchmarks of the workshop measure it with a car.
#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/facade/GameData.h"

inline bool PutStartingCar(engine::KeyValueStore& store, engine::Assets& assets) {
  engine::Random random(3);
  engine::Platform platform{&store, &assets, nullptr, nullptr, &random};
  GameData::Init(platform);
  bool ok = false;
  if (CarTemplatePtr starter = CarTemplates::GetItem("minnowFactory")) {
    CarDataPtr car = starter->CreateCarData();
    size_t i = 0;
    for (const CarPartDataPtr& part : car->parts)
      part->SetDamage(i++ % 3 == 0 ? 0.5f : 0.0f);
    ok = GameData::TryPurchaseCar(car, Money::Cash(0));
  }
  GameData::Reset();
  CarTemplates::Reset();
  MaterialManager::Reset();
  store.Flush();
  return ok;
}
