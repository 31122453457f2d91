/*
 * Turns WAV bytes into 16-bit interleaved samples. FromWav walks the chunks, has ReadFormat check
 * the format before any sample is touched, then converts each sample with ToInt16. The format
 * chunk must come before the data chunk, because the walk ends at the data. Each refusal goes
 * through Fail, which stores the reason if the caller wants one.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

constexpr int kMaxSampleRate = 384000;

// Returns false so that a check can refuse and give its reason in one return statement.
bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

uint16_t Read16(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

// Each byte is widened to unsigned before shifting; a top byte of 128 or more shifted by 24 as an
// int would reach the sign bit.
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Tag(const uint8_t* p, const char* tag) {
  return std::memcmp(p, tag, 4) == 0;
}

// The sample format of a "fmt " chunk.
struct WavFormat {
  uint16_t code = 0;  // 1 integer PCM, 3 IEEE float
  int channels = 0;
  int sampleRate = 0;
  int bits = 0;
  int blockAlign = 0;
};

constexpr uint16_t kPcm = 1;
constexpr uint16_t kFloat = 3;
constexpr uint16_t kExtensible = 0xFFFE;

// On success the block size matches channels and bits and is not zero. FromWav relies on this when
// it divides by the block size and steps through the samples.
bool ReadFormat(const uint8_t* p, uint32_t size, WavFormat& f, std::string* error) {
  if (size < 16) return Fail(error, "the format chunk is too short");
  f.code = Read16(p);
  f.channels = Read16(p + 2);
  // Capped while still unsigned, so a huge rate cannot become a negative int; it ends up as 384001
  // and is refused below.
  f.sampleRate = static_cast<int>(std::min<uint32_t>(Read32(p + 4), kMaxSampleRate + 1));
  f.blockAlign = Read16(p + 12);
  f.bits = Read16(p + 14);
  if (f.code == kExtensible) {
    // The real format code is the first two bytes of the sub-format GUID.
    if (size < 40) return Fail(error, "the extensible format chunk is too short");
    f.code = Read16(p + 24);
  }
  if (f.code != kPcm && f.code != kFloat)
    return Fail(error, "unsupported sample format " + std::to_string(f.code));
  if (f.channels < 1 || f.channels > 2)
    return Fail(error, "unsupported channel count " + std::to_string(f.channels));
  if (f.sampleRate < 1 || f.sampleRate > kMaxSampleRate)
    return Fail(error, "unsupported sample rate " + std::to_string(f.sampleRate));
  const bool intOk =
      f.code == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
  const bool floatOk = f.code == kFloat && f.bits == 32;
  if (!intOk && !floatOk) return Fail(error, "unsupported sample size " + std::to_string(f.bits));
  // For example, 16-bit stereo must state 2 * 16 / 8 = 4 bytes.
  if (f.blockAlign != f.channels * f.bits / 8) return Fail(error, "inconsistent block size");
  return true;
}

int16_t ToInt16(const uint8_t* p, const WavFormat& f) {
  switch (f.bits) {
    case 8:
      // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and
      // 255 becomes 32512.
      return static_cast<int16_t>((static_cast<int>(p[0]) - 128) * 256);
    case 16:
      return static_cast<int16_t>(Read16(p));
    case 24:
      // Skips the lowest byte and keeps the upper two, sign included.
      return static_cast<int16_t>(Read16(p + 1));
    default:
      break;
  }
  if (f.code == kFloat) {
    float x;
    uint32_t bitsValue = Read32(p);
    std::memcpy(&x, &bitsValue, sizeof x);
    // NaN would pass through std::clamp unchanged, and converting it to an integer is undefined.
    if (!(x == x)) x = 0;  // not a number
    x = std::clamp(x, -1.0f, 1.0f);
    // 1.0 scales to 32768, one more than int16_t holds, so it is held at 32767; -1.0 fits exactly.
    return static_cast<int16_t>(std::clamp(x * 32768.0f, -32768.0f, 32767.0f));
  }
  return static_cast<int16_t>(Read32(p) >> 16);
}

}  // namespace

// frames_ is counted from the parameter before samples_ takes it over, which depends on their
// order in the class. A channel count other than 2 is taken as mono.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(channels == 2 ? 2 : 1),
      frames_(samples.size() / static_cast<size_t>(channels_)),
      samples_(std::move(samples)) {
  // Drops an incomplete last frame: 5 stereo samples give 2 frames and keep 4 samples.
  samples_.resize(frames_ * static_cast<size_t>(channels_));
}

std::shared_ptr<const AudioClip> AudioClip::FromWav(std::string name,
                                                    std::span<const uint8_t> bytes,
                                                    std::string* error) {
  const uint8_t* data = bytes.data();
  const size_t size = bytes.size();
  if (size < 12 || !Tag(data, "RIFF") || !Tag(data + 8, "WAVE")) {
    Fail(error, "not a RIFF/WAVE file");
    return nullptr;
  }
  WavFormat format;
  bool haveFormat = false;
  const uint8_t* samples = nullptr;
  size_t sampleBytes = 0;
  size_t at = 12;
  // Chunks: a tag, a 32-bit size, the body padded to an even length.
  while (at + 8 <= size) {
    const uint8_t* chunk = data + at;
    const uint32_t chunkSize = Read32(chunk + 4);
    const size_t available = size - at - 8;
    // The stated size may run past the end of the file, so the body is limited to the bytes really
    // there.
    const size_t bodySize = std::min<size_t>(chunkSize, available);
    if (Tag(chunk, "fmt ")) {
      if (!ReadFormat(chunk + 8, static_cast<uint32_t>(bodySize), format, error)) return nullptr;
      haveFormat = true;
    } else if (Tag(chunk, "data")) {
      // A data chunk cut short (a truncated download) keeps the whole frames it has.
      samples = chunk + 8;
      sampleBytes = bodySize;
      break;
    }
    // An odd body has one padding byte: a chunk of size 5 takes 8 + 5 + 1 = 14 bytes.
    at += 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1u);
  }
  if (!haveFormat) {
    Fail(error, "no format chunk");
    return nullptr;
  }
  if (samples == nullptr) {
    Fail(error, "no data chunk");
    return nullptr;
  }
  const size_t frameBytes = static_cast<size_t>(format.blockAlign);
  // Rounds down, so 10 bytes of 4-byte frames give 2 frames. An empty data chunk gives a clip of 0
  // frames, which AudioMixer::Play declines.
  const size_t frames = sampleBytes / frameBytes;
  const size_t width = static_cast<size_t>(format.bits / 8);
  std::vector<int16_t> pcm(frames * static_cast<size_t>(format.channels));
  for (size_t i = 0; i < pcm.size(); ++i)
    pcm[i] = ToInt16(samples + i * width, format);
  return std::make_shared<AudioClip>(std::move(name), format.sampleRate, format.channels,
                                     std::move(pcm));
}

}  // namespace engine
