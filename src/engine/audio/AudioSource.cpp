/*
 * Turns a source's settings into mixer voices and keeps the ids it gets back. One id belongs to
 * the main voice; one-shots sit in a list with their own scale, so later volume and pitch changes
 * reach them too. An id whose voice has ended can stay around harmlessly, because the mixer never
 * reuses ids.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioSource::~AudioSource() {
  Stop();
}

AudioSource::AudioSource(const AudioSource& other)
    : clip(other.clip),
      loop(other.loop),
      music(other.music),
      audio_(other.audio_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

AudioSource& AudioSource::operator=(const AudioSource& other) {
  if (this == &other) return *this;
  // Must run before audio_ changes: the ids held here belong to the old mixer.
  Stop();
  clip = other.clip;
  loop = other.loop;
  music = other.music;
  audio_ = other.audio_;
  volume_ = other.volume_;
  pitch_ = other.pitch_;
  return *this;
}

void AudioSource::Play() {
  AudioMixer& mixer = Mixer();
  mixer.Stop(voice_);
  voice_ = mixer.Play(clip, volume_, pitch_, loop, music ? AudioBus::Music : AudioBus::Effects);
}

void AudioSource::Stop() {
  AudioMixer& mixer = Mixer();
  mixer.Stop(voice_);
  voice_ = 0;
  for (const auto& shot : oneShots_)
    mixer.Stop(shot.id);
  oneShots_.clear();
}

void AudioSource::ForgetFinished() {
  const AudioMixer& mixer = Mixer();
  std::erase_if(oneShots_, [&](const OneShot& s) { return !mixer.IsPlaying(s.id); });
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> oneShot, float volumeScale) {
  // Dropping ended shots here keeps the list from growing with each one played.
  ForgetFinished();
  if (std::isnan(volumeScale)) volumeScale = 0;
  const VoiceId id = Mixer().Play(std::move(oneShot), volume_ * volumeScale, pitch_);
  if (id != 0) oneShots_.push_back(OneShot{id, volumeScale});
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  AudioMixer& mixer = Mixer();
  mixer.SetVolume(voice_, volume_);
  // Each shot keeps its own scale: volume 0.5 with scale 0.5 plays at 0.25.
  for (const auto& shot : oneShots_)
    mixer.SetVolume(shot.id, volume_ * shot.scale);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ =
      std::isnan(pitch) ? 1.0f : std::clamp(pitch, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
  AudioMixer& mixer = Mixer();
  mixer.SetPitch(voice_, pitch_);
  for (const auto& shot : oneShots_)
    mixer.SetPitch(shot.id, pitch_);
}

bool AudioSource::IsPlaying() const {
  return Mixer().IsPlaying(voice_);
}

}  // namespace engine
