#pragma once
// The background music: each track renders a finished stereo mix.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

struct Track {
  std::string name;  // file name without extension
  std::string mood;
  Stereo (*render)();
};

const std::vector<Track>& Tracks();

}  // namespace soundgen
