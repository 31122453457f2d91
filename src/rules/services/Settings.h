#pragma once
// The player's settings: music, sound, the language of the texts, whether videos are offered
// at all, quick bolts (one tap on a bolt does all of a part's bolts; off by default) and the
// drawing quality.
// Saved under "Settings".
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

  // How the 3D scene is drawn: Automatic is Low on a software renderer and High on a GPU
  // (the window's renderer decides, engine::RenderQuality has the same numbers).
  enum class Quality : int32_t { Automatic = 0, Low = 1, High = 2 };

  struct Data {
    bool music = true;
    bool sound = true;
    LanguageId language = LanguageId::English;
    // Off: no video placement is ever ready and nothing is ever shown.
    bool videos = true;
    bool quickBolts = false;
    Quality quality = Quality::Automatic;

    template <class V>
    void Fields(V& v) {
      v("music", music);
      v("sound", sound);
      v("language", language);
      v("videos", videos);
      v("quickBolts", quickBolts);
      v("quality", quality);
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
  // "Offer videos": saves and tells every listener, like the two above.
  bool Videos() const { return data->videos; }
  void SetVideos(bool value);
  void VideosTurn() { SetVideos(!Videos()); }
  // Writing saves without telling anybody: a new language takes effect with the scene reload.
  LanguageId Language() const { return data->language; }
  void SetLanguage(LanguageId language);
  // Writing saves; the bolt screen reads it at every tap.
  bool QuickBolts() const { return data->quickBolts; }
  void SetQuickBolts(bool value);
  // Writing saves without telling the listeners; the settings controller applies it.
  Quality GetQuality() const { return data->quality; }
  void SetQuality(Quality quality);
  // Automatic, then Low, then High, then Automatic again.
  void QualityTurn();

 private:
  Data Load(LanguageId deviceLanguage) const;
  void Save() const;

  engine::KeyValueStore& store_;
  ListenerList<ISettingsListener> listeners_;
};
