/*
 * Loads the saved jobs once, at construction; Save writes data back under the same key.
 */
#include "business/Jobs.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const JobsConfig> JobsConfig::Find(engine::Assets& assets) {
  return assets.Config<JobsConfig>(PATH);
}

Jobs::Jobs(engine::KeyValueStore& store, engine::Assets& assets)
    : config(JobsConfig::Find(assets)), store_(store) {
  // Load reads store_, so it runs here, after the members are set.
  data = std::make_shared<Data>(Load());
}

Jobs::Data Jobs::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Jobs::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
