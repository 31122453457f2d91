#pragma once
// What the job screen shows for one offer or for the job in progress, and its two buttons.
#include <functional>
#include <memory>
#include <string>

#include "rules/business/JobData.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
struct Picture;
}  // namespace engine

struct JobInfo {
  std::string title;
  JobDataPtr data;
  std::string leftTitle;
  std::function<void()> leftAction;
  std::string rightTitle;
  std::function<void()> rightAction;

  // The client's portrait.
  std::shared_ptr<const engine::Picture> Client(engine::Assets& assets) const;
  // The client's request: the text "MissionCustom_<dialogIndex>".
  std::string DialogText() const;
  Money Fee() const;
  std::string TimeText() const;
};
