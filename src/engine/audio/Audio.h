#pragma once
// The game's audio: the mixer, where its sound goes, the master volume and the clips by name.
// Clip names are asset names: "Sounds/button" is assets/Sounds/button.wav, or .ogg when there
// is no WAV. Clips are loaded on first use and kept.
//
// There is one shared instance for the sources of the scene (a silent one until the window
// installs its own), so sound components need no wiring; tests make their own.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class Assets;

class Audio {
 public:
  // A null output is a SilentOutput. `assets` may be null (then clips only come from Add).
  explicit Audio(Assets* assets = nullptr, std::unique_ptr<AudioOutput> output = nullptr);
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The instance sources use when none is given: the one installed by SetShared, else a
  // silent one of its own.
  static Audio& Shared();
  static void SetShared(Audio* audio);

  AudioMixer& Mixer() { return mixer_; }
  const AudioMixer& Mixer() const { return mixer_; }

  // 1 plays everything as it is, 0 silences everything (music included); voices keep moving.
  void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
  float MasterVolume() const { return mixer_.MasterVolume(); }

  // The clip of that name; null (and an error logged once per name) when it is missing or
  // cannot be decoded.
  std::shared_ptr<const AudioClip> Clip(std::string_view name);
  // Makes a clip known under its name (generated sounds, tests).
  void Add(std::shared_ptr<const AudioClip> clip);

  // Once per frame: mixes what the output wants (or lets that much time pass when silent).
  void Update(float dt);

 private:
  std::shared_ptr<const AudioClip> Load(std::string_view name);

  Assets* assets_;
  std::unique_ptr<AudioOutput> output_;
  AudioMixer mixer_;
  std::vector<float> buffer_;
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace engine
