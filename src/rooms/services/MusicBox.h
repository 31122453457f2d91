#pragma once
// The background music: an endless playlist of the clips in a fresh random order on every
// round, played on one music source while the music setting is on, and fades of its volume
// around videos, the day end and jingles. The first MusicBox made in the scene serves the
// static operations.
#include <deque>
#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "rules/records/Subscription.h"
#include "rules/services/ISettingsListener.h"

namespace engine {
class Random;
}

class MusicBox : public engine::Component, public ISettingsListener {
 public:
  MusicBox();

  engine::AudioSource source;
  std::vector<std::shared_ptr<const engine::AudioClip>> clips;
  // Null: the platform's random source.
  engine::Random* random = nullptr;

  // Loads the shipped tracks ("Music/...") through `audio` (null: engine::Audio::Shared).
  void LoadDefaultClips(engine::Audio* audio = nullptr);

  static MusicBox* Instance();
  // The music setting.
  static bool Active();
  static void Play();
  static void Stop();
  static void Turn();
  static void Fade(bool fadeIn, float time = 0.5f);

  // The next clip of the playlist, played once from its beginning.
  void PlayTrack();
  // The next clip of the playlist (refilled in a new random order when empty); null when
  // there are no clips.
  std::shared_ptr<const engine::AudioClip> GetClip();
  float StartVolume() const { return startVolume_; }

  void OnSoundChanged(bool value) override;
  void OnMusicChanged(bool value) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void DoPlay();
  void DoFade(bool fadeIn, float time);
  engine::Random* GetRandom() const;

  std::deque<std::shared_ptr<const engine::AudioClip>> queue_;
  float startVolume_ = 1.0f;
  Subscription subscription_;
};
