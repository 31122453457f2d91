/*
 * Reads the missions record into data when constructed; Save stores it again under the same key.
 */
#include "business/Missions.h"

#include "engine/storage/RecordStore.h"

Missions::Missions(engine::KeyValueStore& store) : store_(store) {
  data = std::make_shared<Data>(Load());
}

Missions::Data Missions::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Missions::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
