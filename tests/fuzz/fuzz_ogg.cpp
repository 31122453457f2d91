// OGG Vorbis decoding on any bytes: a file is either decoded or refused with a reason, and a
// streamed clip plays through the mixer (looping, at an odd pitch, in pieces) until it ends
// or two seconds have been mixed, with every sample in range.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"

namespace {

void Require(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckSamples(const float* out, int frames) {
  for (int i = 0; i < 2 * frames; ++i)
    Require(out[i] >= -1.0f && out[i] <= 1.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::span<const uint8_t> bytes(data, size);

  std::string error;
  auto whole = engine::AudioClip::FromOgg("fuzz", bytes, &error);
  Require(whole != nullptr || !error.empty());
  if (whole) {
    Require(whole->Frames() > 0 && whole->Channels() >= 1 && whole->Channels() <= 2);
    Require(whole->LengthSeconds() <= engine::AudioClip::kMaxDecodedSeconds + 1);
  }

  error.clear();
  auto streamed = engine::AudioClip::StreamOgg(
      "fuzz", std::vector<uint8_t>(bytes.begin(), bytes.end()), &error);
  Require(streamed != nullptr || !error.empty());
  if (!streamed) return 0;
  engine::AudioMixer mixer(48000);
  const bool loop = (size & 1) != 0;
  const auto id = mixer.Play(streamed, 1.0f, 1.37f, loop, engine::AudioBus::Music);
  // A silent stretch first now and then: the stream must seek into the file.
  if (size & 2) mixer.Advance(3000);
  static float out[4096 * 2];
  for (int done = 0; done < 2 * 48000 && mixer.IsPlaying(id); done += 4096) {
    mixer.Mix(out, 4096);
    CheckSamples(out, 4096);
  }
  return 0;
}
