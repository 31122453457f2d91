/*
 * Joins the workshop's configuration asset with its saved record: the constructor fetches both,
 * and Save writes the record held by data back through the store.
 */
#include "progression/Workshop.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const WorkshopConfig> WorkshopConfig::Find(engine::Assets& assets) {
  return assets.Config<WorkshopConfig>(PATH);
}

Workshop::Workshop(engine::KeyValueStore& store, engine::Assets& assets)
    : config(WorkshopConfig::Find(assets)), store_(store) {
  data = std::make_shared<Data>(Load());
}

Workshop::Data Workshop::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Workshop::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
