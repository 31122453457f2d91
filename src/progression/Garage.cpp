/*
 * Ties the garage's configuration asset to its stored record, which is loaded at construction.
 */
#include "progression/Garage.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const GarageConfig> GarageConfig::Find(engine::Assets& assets) {
  return assets.Config<GarageConfig>(PATH);
}

Garage::Garage(engine::KeyValueStore& store, engine::Assets& assets)
    : config(GarageConfig::Find(assets)), store_(store) {
  // Load needs store_, which is declared after data, so this cannot move into the initialiser
  // list.
  data = std::make_shared<GarageData>(Load());
}

Garage::GarageData Garage::Load() const {
  return engine::LoadRecord<GarageData>(store_, KEY);
}

void Garage::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
