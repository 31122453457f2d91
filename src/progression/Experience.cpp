/*
 * Reads the level table from the assets and the player's record from the key-value store at
 * construction; Save writes the record's current contents back under the key that Load reads.
 */
#include "progression/Experience.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const ExperienceConfig> ExperienceConfig::Find(engine::Assets& assets) {
  return assets.Config<ExperienceConfig>(PATH);
}

Experience::Experience(engine::KeyValueStore& store, engine::Assets& assets)
    : config(ExperienceConfig::Find(assets)), store_(store) {
  data = std::make_shared<ExperienceData>(Load());
}

ExperienceData Experience::Load() const {
  return engine::LoadRecord<ExperienceData>(store_, KEY);
}

void Experience::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
