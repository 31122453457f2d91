#pragma once
// Developer aid: draws a spectrogram and level curve of a WAV or OGG file into a PNG.
#include <string>

#include "Synth.h"

namespace soundgen {

bool Inspect(const std::string& input, const std::string& png);

}  // namespace soundgen
