#pragma once
// A sound: 16-bit samples, one or two channels interleaved, at the clip's own sample rate.
// Clips are made once (from a WAV or OGG file) and shared by std::shared_ptr; the mixer
// resamples them to the output rate while playing.
//
// A streamed clip (long OGG files: the music) keeps only its encoded bytes; a voice playing it
// decodes a little ahead while it mixes (AudioStream), so nothing is decoded until it plays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class OggDecoder;

class AudioClip {
 public:
  AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

  // Longest OGG file decoded whole; longer ones are streamed by FromOggFile.
  static constexpr double kStreamAboveSeconds = 8.0;
  // A file decoded whole keeps at most this much (a file that lies about its length).
  static constexpr double kMaxDecodedSeconds = 60.0;

  // Decoders. On a malformed or unsupported file they return null and put the reason into
  // `error` (when given); they never read past the bytes they were given.
  static std::shared_ptr<const AudioClip> FromWav(std::string name, std::span<const uint8_t> bytes,
                                                  std::string* error = nullptr);
  // Decodes the whole file (up to kMaxDecodedSeconds).
  static std::shared_ptr<const AudioClip> FromOgg(std::string name, std::span<const uint8_t> bytes,
                                                  std::string* error = nullptr);
  // Keeps the encoded bytes and reads only the headers (rate, channels, length).
  static std::shared_ptr<const AudioClip> StreamOgg(std::string name, std::vector<uint8_t> bytes,
                                                    std::string* error = nullptr);
  // Streams files longer than kStreamAboveSeconds, decodes shorter ones whole.
  static std::shared_ptr<const AudioClip> FromOggFile(std::string name, std::vector<uint8_t> bytes,
                                                      std::string* error = nullptr);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  int Channels() const { return channels_; }
  size_t Frames() const { return frames_; }
  double LengthSeconds() const { return static_cast<double>(frames_) / sampleRate_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  bool Streamed() const { return encoded_ != nullptr; }
  const std::shared_ptr<const std::vector<uint8_t>>& Encoded() const { return encoded_; }

  // Sample of `channel` at `frame` as a float in [-1, 1); a mono clip gives its one channel
  // for both. Not for streamed clips (they have no samples here).
  float At(size_t frame, int channel) const {
    const size_t c = channels_ == 1 ? 0 : static_cast<size_t>(channel);
    return static_cast<float>(samples_[frame * static_cast<size_t>(channels_) + c]) *
           (1.0f / 32768.0f);
  }

 private:
  static std::shared_ptr<const AudioClip> Streamed(
      std::string name, const OggDecoder& decoder,
      std::shared_ptr<const std::vector<uint8_t>> bytes, std::string* error);

  std::string name_;
  int sampleRate_;
  int channels_;
  size_t frames_;
  std::vector<int16_t> samples_;
  std::shared_ptr<const std::vector<uint8_t>> encoded_;
};

}  // namespace engine
