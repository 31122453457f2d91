#pragma once
// The player's settings: music, sound and the language of the texts. Saved under "Settings".
#include <cstdint>
#include <memory>

#include "rules/records/ListenerList.h"
#include "rules/services/ISettingsListener.h"
#include "rules/text/LanguageId.h"

namespace engine {
class KeyValueStore;
}

class Settings {
 public:
  static constexpr const char* KEY = "Settings";

  struct Data {
    bool music = true;
    bool sound = true;
    LanguageId language = LanguageId::English;

    template <class V>
    void Fields(V& v) {
      v("music", music);
      v("sound", sound);
      v("language", language);
    }
  };

  // A new game (or a record without a language) takes the device's language.
  Settings(engine::KeyValueStore& store, LanguageId deviceLanguage);
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  std::shared_ptr<Data> data;

  void Subscribe(ISettingsListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(ISettingsListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(ISettingsListener* listener) {
    return listeners_.Listen(listener);
  }

  // Writing saves and tells every listener, also when the value stays the same.
  bool Sound() const { return data->sound; }
  void SetSound(bool value);
  bool Music() const { return data->music; }
  void SetMusic(bool value);
  void SoundTurn() { SetSound(!Sound()); }
  void MusicTurn() { SetMusic(!Music()); }
  // Writing saves without telling anybody: a new language takes effect with the scene reload.
  LanguageId Language() const { return data->language; }
  void SetLanguage(LanguageId language);

 private:
  Data Load(LanguageId deviceLanguage) const;
  void Save() const;

  engine::KeyValueStore& store_;
  ListenerList<ISettingsListener> listeners_;
};
