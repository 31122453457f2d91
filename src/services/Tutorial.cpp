/*
 * Reads the stored steps into the shared data on construction; Save() writes them back.
 */
#include "services/Tutorial.h"

#include "engine/assets/Assets.h"
#include "engine/storage/RecordStore.h"

std::shared_ptr<const TutorialConfig> TutorialConfig::Find(engine::Assets& assets) {
  return assets.Config<TutorialConfig>(PATH);
}

Tutorial::Tutorial(engine::KeyValueStore& store, engine::Assets& assets)
    : config(TutorialConfig::Find(assets)), store_(store) {
  // store_ is declared after data, so an initialiser would call Load() too early.
  data = std::make_shared<Data>(Load());
}

Tutorial::Data Tutorial::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Tutorial::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}
