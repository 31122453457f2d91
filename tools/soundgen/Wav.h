#pragma once
// 16-bit PCM WAV writing, with dither-free rounding and clamping to the 16-bit range.
#include <string>

#include "Synth.h"

namespace soundgen {

bool WriteWavMono(const std::string& path, const Mono& samples, int rate);
bool WriteWavStereo(const std::string& path, const Stereo& samples, int rate);

}  // namespace soundgen
