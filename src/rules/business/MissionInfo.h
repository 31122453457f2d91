#pragma once
// What the mission screen shows for a story mission, and its two buttons.
#include <functional>
#include <memory>
#include <string>

#include "rules/business/Mission.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
struct Picture;
}  // namespace engine

struct MissionInfo {
  std::string title;
  std::string descr;
  MissionPtr mission;
  std::string yesTitle;
  std::function<void()> yesAction;
  std::string noTitle;
  std::function<void()> noAction;

  std::shared_ptr<const engine::Picture> Client(engine::Assets& assets) const;
  // The text "MissionDifficulty_<Easy|Normal|Hard|Expert>".
  std::string DifficultyText() const;
  Money Fee() const;
};
