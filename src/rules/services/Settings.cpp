/*
 * Keeps the player's settings in one shared record, loaded at construction and handed to the store
 * by every setter. The sound, music and video setters then notify the listeners; language, quick
 * bolts and quality change silently.
 */
#include "rules/services/Settings.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/storage/RecordStore.h"

Settings::Settings(engine::KeyValueStore& store, LanguageId deviceLanguage) : store_(store) {
  data = std::make_shared<Data>(Load(deviceLanguage));
}

Settings::Data Settings::Load(LanguageId deviceLanguage) const {
  Data defaults;
  defaults.language = deviceLanguage;
  Data loaded = engine::LoadRecord<Data>(store_, KEY, defaults);
  const auto quality = static_cast<int32_t>(loaded.quality);
  // The enum can hold any int32_t, so a stored 7 would otherwise survive. The replacement stays in
  // memory until a setter saves.
  if (quality < 0 || quality > static_cast<int32_t>(Quality::High)) {
    engine::Log::Warning("Settings.quality " + std::to_string(quality) +
                         " is not a quality; automatic is used");
    loaded.quality = Quality::Automatic;
  }
  return loaded;
}

void Settings::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

void Settings::SetSound(bool value) {
  data->sound = value;
  Save();
  // Notified last, so a listener that reads Sound() finds the new value.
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

void Settings::SetQuality(Quality quality) {
  data->quality = quality;
  Save();
}

void Settings::QualityTurn() {
  // Low (1) gives 2, High; High (2) gives 3 % 3 = 0, Automatic.
  SetQuality(static_cast<Quality>((static_cast<int32_t>(data->quality) + 1) % 3));
}
