#pragma once
// The saved tutorial of a player who has seen every hint: tests of a career past the tutorial
// start from it, so the guide's first steps do not open over the screens they are about.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "rules/services/TutorialConfig.h"

namespace test {

inline std::string TutorialSeenRecord(engine::Assets& assets) {
  nlohmann::json steps = nlohmann::json::array();
  if (auto config = TutorialConfig::Find(assets))
    for (const TutorialStep& step : config->steps)
      steps.push_back(step.name);
  return nlohmann::json{{"tutorialSteps", steps}}.dump();
}

}  // namespace test
