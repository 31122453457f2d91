/*
 * Mixes a fixed set of effect voices and one music voice into interleaved stereo floats. Play
 * claims a voice and returns its id, and the setters find it again by that id; id 0 marks a free
 * voice. Mix adds up the active voices, while Advance moves them on without producing sound. Both
 * move a voice's position, counted in clip frames, by its step, and overwrite a finished voice
 * with a fresh one.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float ClampVolume(float v) {
  // NaN is caught first because std::clamp would return it, and one such gain would spoil the
  // whole sum.
  return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

float ClampPitch(float p) {
  return std::isnan(p) ? 1.0f : std::clamp(p, AudioMixer::kMinPitch, AudioMixer::kMaxPitch);
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(std::max(1, sampleRate)) {}

// An id whose voice has ended or been taken over is not found, so calls with an old id do nothing.
AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id == 0) return nullptr;
  if (music_.id == id) return &music_;
  for (auto& v : effects_)
    if (v.id == id) return &v;
  return nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  return const_cast<AudioMixer*>(this)->Find(id);
}

double AudioMixer::StepOf(const AudioClip& clip, float pitch) const {
  return static_cast<double>(clip.SampleRate()) / sampleRate_ * static_cast<double>(pitch);
}

// Expects a non-null clip. The voice may still be playing something else; the new id cuts off
// holders of the old one.
void AudioMixer::Start(Voice& voice, std::shared_ptr<const AudioClip> clip, float volume,
                       float pitch, bool loop) {
  voice.id = nextId_++;
  voice.clip = std::move(clip);
  voice.position = 0;
  voice.pitch = ClampPitch(pitch);
  voice.step = StepOf(*voice.clip, voice.pitch);
  voice.volume = ClampVolume(volume);
  voice.loop = loop;
  // A stream left from the previous clip must go, since MixVoice picks its path by this pointer.
  voice.stream.reset();
  if (voice.clip->Streamed()) voice.stream = std::make_unique<AudioStream>(voice.clip, sampleRate_);
}

// Music has a single voice, so new music replaces the old at once. A null or empty clip returns 0;
// the mixing below needs a length above zero.
VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, float pitch,
                         bool loop, AudioBus bus) {
  if (!clip || clip->Frames() == 0) return 0;
  Voice* voice = &music_;
  if (bus == AudioBus::Effects) {
    voice = nullptr;
    for (auto& v : effects_)
      if (v.id == 0) {
        voice = &v;
        break;
      }
    // Ids are handed out in rising order, so the smallest one belongs to the voice started first.
    if (voice == nullptr)  // all busy: the oldest gives way
      voice = &*std::min_element(effects_.begin(), effects_.end(),
                                 [](const Voice& a, const Voice& b) { return a.id < b.id; });
  }
  Start(*voice, std::move(clip), volume, pitch, loop);
  return voice->id;
}

void AudioMixer::Stop(VoiceId id) {
  if (Voice* v = Find(id)) *v = Voice{};
}

void AudioMixer::StopAll() {
  for (auto& v : effects_)
    v = Voice{};
  music_ = Voice{};
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) v->volume = ClampVolume(volume);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
  if (Voice* v = Find(id)) {
    v->pitch = ClampPitch(pitch);
    v->step = StepOf(*v->clip, v->pitch);
  }
}

bool AudioMixer::IsPlaying(VoiceId id) const {
  return Find(id) != nullptr;
}

int AudioMixer::PlayingCount() const {
  int n = music_.id != 0 ? 1 : 0;
  for (const auto& v : effects_)
    if (v.id != 0) ++n;
  return n;
}

// Compares the clip object, not its name: two clips loaded from the same file count separately.
int AudioMixer::PlayingCount(const AudioClip* clip) const {
  int n = music_.id != 0 && music_.clip.get() == clip ? 1 : 0;
  for (const auto& v : effects_)
    if (v.id != 0 && v.clip.get() == clip) ++n;
  return n;
}

void AudioMixer::SetMasterVolume(float volume) {
  master_ = ClampVolume(volume);
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
  (bus == AudioBus::Music ? musicBus_ : effectsBus_) = ClampVolume(volume);
}

// Works in pieces of at most kPieceFrames, having the stream prepare the stretch each piece will
// read. Unlike in MixVoice, the position is not wrapped for a loop.
void AudioMixer::MixStream(Voice& voice, float gain, float* out, int frames) {
  AudioStream& stream = *voice.stream;
  for (int done = 0; done < frames;) {
    const int n = std::min(frames - done, AudioStream::kPieceFrames);
    // If the stream cannot supply the stretch, the voice ends; what it has already added to `out`
    // stays.
    if (!stream.Prepare(voice.position, voice.position + voice.step * n, voice.loop)) {
      voice = Voice{};
      return;
    }
    const auto end = static_cast<double>(stream.End());
    for (int i = 0; i < n; ++i) {
      const auto index = static_cast<int64_t>(voice.position);
      const auto t = static_cast<float>(voice.position - static_cast<double>(index));
      for (int c = 0; c < kChannels; ++c) {
        const float a = stream.At(index, c);
        const float b = stream.At(index + 1, c);
        // Blends two neighbouring frames linearly: at position 10.25 with a = 0.2 and b = 0.6 the
        // sample is 0.3. It is added, since other voices share the buffer.
        out[2 * (done + i) + c] += (a + (b - a) * t) * gain;
      }
      voice.position += voice.step;
      if (voice.position >= end) {
        // This destroys the stream that `stream` refers to, so the function has to return at once.
        voice = Voice{};
        return;
      }
    }
    done += n;
  }
}

// Needs the position to be below the clip's length on entry, and keeps it so for the next call by
// wrapping or ending the voice.
void AudioMixer::MixVoice(Voice& voice, float gain, float* out, int frames) {
  if (voice.stream) {
    MixStream(voice, gain, out, frames);
    return;
  }
  const AudioClip& clip = *voice.clip;
  const size_t length = clip.Frames();
  for (int i = 0; i < frames; ++i) {
    const auto index = static_cast<size_t>(voice.position);
    const auto t = static_cast<float>(voice.position - static_cast<double>(index));
    // The frame after the last is silence, or the first frame again for a loop.
    size_t nextIndex = index + 1;
    const bool pastEnd = nextIndex >= length;
    if (pastEnd) nextIndex = 0;
    for (int c = 0; c < kChannels; ++c) {
      const float a = clip.At(index, c);
      const float b = pastEnd && !voice.loop ? 0.0f : clip.At(nextIndex, c);
      out[2 * i + c] += (a + (b - a) * t) * gain;
    }
    voice.position += voice.step;
    if (voice.position >= static_cast<double>(length)) {
      if (!voice.loop) {
        voice = Voice{};
        return;
      }
      // fmod handles a step longer than the clip: with length 3, position 2 and step 4.5 it goes
      // to 6.5 and wraps to 0.5.
      voice.position = std::fmod(voice.position, static_cast<double>(length));
    }
  }
}

// Does in one jump what mixing would do frame by frame. With length 100, position 90, step 0.5 and
// 30 frames it reaches 105: a decoded loop goes on at 5, a single play ends.
void AudioMixer::AdvanceVoice(Voice& voice, int frames) {
  const auto length = static_cast<double>(voice.clip->Frames());
  voice.position += voice.step * frames;
  if (voice.stream) {
    // A stream counts on past its end while it loops; it decodes nothing while silent.
    if (voice.position >= static_cast<double>(voice.stream->End()) ||
        (!voice.loop && voice.position >= length))
      voice = Voice{};
    return;
  }
  if (voice.position < length) return;
  if (voice.loop)
    voice.position = std::fmod(voice.position, length);
  else
    voice = Voice{};
}

void AudioMixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  // The voices add to the buffer, so it must start at zero; with none playing it stays silent.
  std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.0f);
  for (auto& v : effects_)
    if (v.id != 0) MixVoice(v, v.volume * effectsBus_, out, frames);
  if (music_.id != 0) MixVoice(music_, music_.volume * musicBus_, out, frames);
  // The limit comes after the master volume, so a sum of 1.6 at master 0.5 comes out as 0.8
  // instead of being cut to 1 first.
  for (size_t i = 0; i < static_cast<size_t>(frames) * kChannels; ++i)
    out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

// With holdStreams, streamed voices stay where they are while decoded ones move on and may end.
void AudioMixer::Advance(int frames, bool holdStreams) {
  if (frames <= 0) return;
  for (auto& v : effects_)
    if (v.id != 0 && !(holdStreams && v.stream)) AdvanceVoice(v, frames);
  if (music_.id != 0 && !(holdStreams && music_.stream)) AdvanceVoice(music_, frames);
}

}  // namespace engine
