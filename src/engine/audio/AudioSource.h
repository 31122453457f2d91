#pragma once
// A sound source, as a scene component holds one: a clip, a volume and a pitch. Play starts
// the clip from its beginning on the source's own voice (a second Play restarts it);
// PlayOneShot plays a clip over whatever the source already plays. A music source plays on the
// mixer's single music voice. Volume and pitch changes reach the voices that are playing.
// Destroying the source stops its voices.
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

class AudioSource {
 public:
  // Null: the shared audio (Audio::Shared) at the time of each call.
  explicit AudioSource(Audio* audio = nullptr) : audio_(audio) {}
  ~AudioSource();
  // A copy (a copied scene node) has the same settings and plays nothing yet.
  AudioSource(const AudioSource& other);
  AudioSource& operator=(const AudioSource& other);

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool music = false;

  void Play();
  // Stops the clip started by Play and every one-shot of this source.
  void Stop();
  // Plays `oneShot` once at this source's volume times `volumeScale` and its pitch.
  void PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale = 1.0f);

  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }
  // Whether the clip started by Play is still sounding (one-shots do not count).
  bool IsPlaying() const;

 private:
  struct OneShot {
    VoiceId id;
    float scale;
  };
  AudioMixer& Mixer() const { return (audio_ ? *audio_ : Audio::Shared()).Mixer(); }
  void ForgetFinished();

  Audio* audio_;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  VoiceId voice_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace engine
