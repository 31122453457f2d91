#pragma once
// Plays the short sound effects of the interface on one source, each over whatever already
// plays. The first SoundBox made in the scene serves the static operations, so screens need
// no wiring. It also applies the sound setting: the master volume of all audio (music
// included) is 1 while sound is on and 0 while it is off.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "rules/records/Subscription.h"
#include "rules/services/ISettingsListener.h"

class SoundBox : public engine::Component, public ISettingsListener {
 public:
  SoundBox() = default;

  // The audio whose master volume follows the sound setting; null is engine::Audio::Shared.
  engine::Audio* audio = nullptr;
  engine::AudioSource audioSource;
  std::shared_ptr<const engine::AudioClip> buttonSound;
  std::shared_ptr<const engine::AudioClip> screenShowSound;
  std::shared_ptr<const engine::AudioClip> screenHideSound;
  std::shared_ptr<const engine::AudioClip> moneySound;

  // Loads the interface clips from the audio's assets ("Sounds/button", ...).
  void LoadDefaultClips();

  // The shared instance, or null while there is none.
  static SoundBox* Instance();

  static void PlaySound(std::shared_ptr<const engine::AudioClip> clip);
  static void PlayButtonSound();
  static void PlayScreenShowSound();
  static void PlayScreenHideSound();
  static void PlayMoneySound();

  void OnSoundChanged(bool value) override;
  void OnMusicChanged(bool value) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Audio& GetAudio() const;
  void ApplySound(bool on);
  void Play(const std::shared_ptr<const engine::AudioClip>& clip);
  Subscription subscription_;
};
