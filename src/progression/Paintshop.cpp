/*
 * Builds the paintshop from two sources: its configuration from the assets and its record from the
 * key-value store, where Save puts the record back under the same key.
 */
#include "progression/Paintshop.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const PaintshopConfig> PaintshopConfig::Find(engine::Assets& assets) {
  return assets.Config<PaintshopConfig>(PATH);
}

Paintshop::Paintshop(engine::KeyValueStore& store, engine::Assets& assets)
    : config(PaintshopConfig::Find(assets)), store_(store) {
  data = std::make_shared<Data>(Load());
}

Paintshop::Data Paintshop::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Paintshop::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
