// Sound files: any bytes given as a WAV decode to a clip or to an error, never past the bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto clip = engine::AudioClip::FromWav("fuzz.wav", std::span<const uint8_t>(data, size), &error);
  if (clip && clip->Frames() > 0) {
    volatile float sink = clip->At(clip->Frames() - 1, clip->Channels() - 1);
    (void)sink;
  }
  return 0;
}
