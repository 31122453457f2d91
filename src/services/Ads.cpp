/*
 * Loads one record when constructed and shares it through data; Save() writes it back whole.
 */
#include "services/Ads.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const AdsConfig> AdsConfig::Find(engine::Assets& assets) {
  return assets.Config<AdsConfig>(PATH);
}

Ads::Ads(engine::KeyValueStore& store, engine::Assets& assets)
    : config(AdsConfig::Find(assets)), store_(store) {
  // Read in the body: Load() needs store_, initialised after data.
  data = std::make_shared<Data>(Load());
}

Ads::Data Ads::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Ads::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
