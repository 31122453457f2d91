#pragma once
// All tutorial steps in designer order; the first step that fits a moment wins.
#include <memory>
#include <vector>

#include "rules/services/TutorialStep.h"

namespace engine {
class Assets;
}

struct TutorialConfig {
  static constexpr const char* PATH = "Tutorial";

  std::vector<TutorialStep> steps;

  static std::shared_ptr<const TutorialConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("steps", steps);
  }
};
