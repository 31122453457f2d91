#pragma once
// The game's sound effects: each is a recipe that renders a mono buffer.
#include <string>
#include <vector>

#include "Synth.h"

namespace soundgen {

constexpr int kEffectRate = 22050;

struct Effect {
  std::string name;  // file name without extension
  std::string when;  // when the game plays it (for the README)
  Mono (*render)();
  double peakDb;      // level the finished effect is scaled to
  bool loop = false;  // seamless loop: no fades, the end runs into the start
};

const std::vector<Effect>& Effects();

// Common finishing: DC removal, short fades (not for loops) and scaling to the peak level.
Mono Finish(const Effect& effect, Mono buf);

}  // namespace soundgen
