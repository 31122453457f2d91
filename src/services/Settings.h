#pragma once
// The player's settings: music, sound and the language of the texts. Saved under "Settings".
#include <cstdint>
#include <memory>

#include "services/LanguageId.h"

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

 private:
  Data Load(LanguageId deviceLanguage) const;
  void Save() const;

  engine::KeyValueStore& store_;
};
