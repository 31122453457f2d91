#pragma once
// A decoded sound: 16-bit samples, one or two channels interleaved, at the clip's own sample
// rate. Clips are made once (from a WAV or OGG file) and shared by std::shared_ptr; the mixer
// resamples them to the output rate while playing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  // Decoders. On a malformed or unsupported file they return null and put the reason into
  // `error` (when given); they never read past the bytes they were given.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes,
                                                  std::string* error = nullptr);
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::span<const uint8_t> bytes,
                                                  std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  size_t Frames() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }

  // Sample of `channel` at `frame` as a float in [-1, 1); a mono clip gives its one channel
  // for both.
  float At(size_t frame, int channel) const {
    const size_t c = channels_ == 1 ? 0 : static_cast<size_t>(channel);
    return static_cast<float>(samples_[frame * static_cast<size_t>(channels_) + c]) *
           (1.0f / 32768.0f);
  }

 private:
  std::string name_;
  int sampleRate_;
  int channels_;
  size_t frames_;
  std::vector<int16_t> samples_;
};

}  // namespace engine
