#pragma once
// Our software mixer: a fixed set of effect voices played over each other and one music
// voice, each with its own volume and pitch, summed into interleaved stereo float frames at the
// output rate. Effects and music each have a bus volume, and a master volume scales the sum,
// which is then clipped to [-1, 1]. Pitch works by resampling: a voice steps through its clip
// at (clip rate / output rate) * pitch source frames per output frame, reading between two
// source frames by linear interpolation.
//
// A streamed clip (the music) is decoded while it is mixed, a little ahead of its voice
// (AudioStream); the decoder is made when the voice first mixes and freed when it ends.
//
// Plain C++ with no device: the window's audio output asks it for frames; tests call Mix or
// Advance directly. Mixing never allocates, except when a streamed voice starts decoding.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioStream.h"

namespace engine {

// Names one playing voice; 0 is none. Ids are never reused, so a stale id simply no longer
// plays.
using VoiceId = uint32_t;

enum class AudioBus { Effects, Music };

class AudioMixer {
 public:
  static constexpr int kChannels = 2;
  static constexpr int kEffectVoices = 32;
  static constexpr float kMinPitch = 0.05f;
  static constexpr float kMaxPitch = 8.0f;

  explicit AudioMixer(int sampleRate = 48000);

  int SampleRate() const { return sampleRate_; }

  // Starts `clip` from its beginning. On the effects bus it takes a free voice, or the oldest
  // one when all are busy; on the music bus it replaces whatever music played. Volume is
  // clamped to [0, 1], pitch to [kMinPitch, kMaxPitch]. A null or empty clip gives 0.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, float pitch = 1.0f,
               bool loop = false, AudioBus bus = AudioBus::Effects);
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  void SetPitch(VoiceId id, float pitch);
  bool IsPlaying(VoiceId id) const;
  int PlayingCount() const;
  // How many voices play that clip (the same clip object) right now.
  int PlayingCount(const AudioClip* clip) const;

  void SetMasterVolume(float volume);
  float MasterVolume() const { return master_; }
  void SetBusVolume(AudioBus bus, float volume);
  float BusVolume(AudioBus bus) const { return bus == AudioBus::Music ? musicBus_ : effectsBus_; }

  // Writes `frames` stereo frames (2 * frames floats) to `out`, replacing what was there, and
  // moves every voice on; voices that reach the end of a clip that does not loop stop.
  void Mix(float* out, int frames);
  // Moves every voice on by `frames` output frames without producing sound (no device). With
  // `holdStreams`, streamed voices stay where they are (the output will play later).
  void Advance(int frames, bool holdStreams = false);

 private:
  struct Voice {
    VoiceId id = 0;  // 0: free
    std::shared_ptr<const AudioClip> clip;
    std::unique_ptr<AudioStream> stream;  // for a streamed clip
    double position = 0;  // in source frames (counting on past the end for a streamed loop)
    double step = 1;      // source frames per output frame
    float volume = 1;
    float pitch = 1;
    bool loop = false;
  };

  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;
  void Start(Voice& voice, std::shared_ptr<const AudioClip> clip, float volume, float pitch,
             bool loop);
  double StepOf(const AudioClip& clip, float pitch) const;
  // Adds the voice's next `frames` frames, scaled by `gain`, to `out`.
  static void MixVoice(Voice& voice, float gain, float* out, int frames);
  static void MixStream(Voice& voice, float gain, float* out, int frames);
  static void AdvanceVoice(Voice& voice, int frames);

  int sampleRate_;
  std::array<Voice, kEffectVoices> effects_{};
  Voice music_{};
  VoiceId nextId_ = 1;
  float master_ = 1;
  float effectsBus_ = 1;
  float musicBus_ = 1;
};

}  // namespace engine
