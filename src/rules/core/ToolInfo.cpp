/*
 * Answers for a tool card by asking its kind, with empty text or no action when `config` is null.
 */
#include "rules/core/ToolInfo.h"

#include "engine/core/TextFormat.h"
#include "rules/text/LocalizationValues.h"

namespace {
const std::string& None() {
  // Static because Preview and Sound return references, which must stay valid after the call.
  static const std::string none;
  return none;
}
}  // namespace

std::string ToolInfo::Title() const {
  return config ? config->Title() : std::string();
}

const std::string& ToolInfo::Preview() const {
  return config ? config->icon : None();
}

const std::string& ToolInfo::Sound() const {
  return config ? config->applySound : None();
}

std::string ToolInfo::ApplyDescr() const {
  return engine::FormatText(LocalizationValues::CarToolApplyDescr(), {Title()});
}

void ToolInfo::Apply(ToolCar& car) const {
  if (config) config->Apply(*this, car);
}
