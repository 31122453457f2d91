#include "rules/services/Settings.h"

#include "engine/storage/RecordStore.h"

Settings::Settings(engine::KeyValueStore& store, LanguageId deviceLanguage) : store_(store) {
  data = std::make_shared<Data>(Load(deviceLanguage));
}

Settings::Data Settings::Load(LanguageId deviceLanguage) const {
  Data defaults;
  defaults.language = deviceLanguage;
  return engine::LoadRecord<Data>(store_, KEY, defaults);
}

void Settings::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

void Settings::SetSound(bool value) {
  data->sound = value;
  Save();
  listeners_.Notify([value](ISettingsListener& l) { l.OnSoundChanged(value); });
}

void Settings::SetMusic(bool value) {
  data->music = value;
  Save();
  listeners_.Notify([value](ISettingsListener& l) { l.OnMusicChanged(value); });
}

void Settings::SetVideos(bool value) {
  data->videos = value;
  Save();
  listeners_.Notify([value](ISettingsListener& l) { l.OnVideosChanged(value); });
}

void Settings::SetLanguage(LanguageId language) {
  data->language = language;
  Save();
}

void Settings::SetQuickBolts(bool value) {
  data->quickBolts = value;
  Save();
}
