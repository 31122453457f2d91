/*
 * Turns job and mission records into what the screens show: portraits, localized texts, money and
 * durations. The methods compute on each call and keep nothing, so a changed record shows at the
 * next call. A missing record is allowed and falls back to client 1, text 0, Easy or a zero
 * amount.
 */
#include "rules/business/JobInfo.h"

#include <algorithm>

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/business/ClientsConfig.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/MissionInfo.h"
#include "rules/text/DurationText.h"
#include "rules/text/Localization.h"

// ---- JobInfo --------------------------------------------------------------------------------

std::shared_ptr<const engine::Picture> JobInfo::Client(engine::Assets& assets) const {
  return ClientsConfig::GetPortrait(assets, data ? data->clientId : 1);
}

std::string JobInfo::DialogText() const {
  return Localization::GetText(
      engine::FormatText("MissionCustom_{0}", {data ? data->dialogIndex : 0}));
}

Money JobInfo::Fee() const {
  return Money::Cash(data ? data->fee : 0);
}

std::string JobInfo::TimeText() const {
  return DurationText(data ? data->time : 0);
}

// ---- JobInfoResult --------------------------------------------------------------------------

const std::string& JobInfoResult::CarId() const {
  // The result is a reference, so the empty fallback has to outlive the call; a plain local would
  // dangle.
  static const std::string kNone;
  return job && job->carData ? job->carData->id : kNone;
}

Money JobInfoResult::Fee() const {
  const float fee = static_cast<float>(job ? job->fee : 0);
  const float t = std::clamp(rate, 0.0f, 1.0f);
  // The bonus is one more fee scaled by t: a fee of 1000 with a quarter of the time left pays
  // 1250.
  return Money::Cash(engine::RoundToInt(fee + (2 * fee - fee) * t));
}

int32_t JobInfoResult::Speed() const {
  // Rounds up, so any time left earns at least one star: 0.25 gives 2.5 and thus 3, while 0.5 and
  // above give 5.
  return engine::CeilToInt(std::clamp(rate, 0.0f, 0.5f) * 10);
}

std::string JobInfoResult::DescrText() const {
  return Localization::GetText(engine::FormatText("MissionCustomDescr_{0}", {Speed()}));
}

std::string JobInfoResult::ExpText() const {
  return engine::FormatText(Localization::GetText("Label_exp"), {Exp()});
}

std::string JobInfoResult::TimeText() const {
  return DurationText(repairTime);
}

// ---- MissionInfo ----------------------------------------------------------------------------

std::shared_ptr<const engine::Picture> MissionInfo::Client(engine::Assets& assets) const {
  return ClientsConfig::GetPortrait(assets, mission ? mission->clientId : 1);
}

std::string MissionInfo::DifficultyText() const {
  const char* name =
      Mission::DifficultyName(mission ? mission->difficulty : Mission::Difficulty::Easy);
  return Localization::GetText(std::string("MissionDifficulty_") + name);
}

Money MissionInfo::Fee() const {
  return mission ? mission->Fee() : Money::Cash(0);
}
