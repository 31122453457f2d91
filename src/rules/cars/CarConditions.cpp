/*
 * Serves the condition classes and group repair times from one shared asset. Find loads it and
 * logs what Check reports, but returns it even with errors, so the lookups cope with bad content
 * themselves: an index is moved into the list and an unknown group gets the default time. The
 * group cache is filled by the first GetRepairTime call.
 */
#include "rules/cars/CarConditions.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

std::shared_ptr<const CarConditions> CarConditions::Find(engine::Assets& assets) {
  auto config = assets.Config<CarConditions>(PATH);
  if (!config->checked) {
    // The flag sits on the loaded object, so later calls that get the same object skip the check
    // and do not log again.
    config->checked = true;
    for (const std::string& error : config->Check())
      engine::Log::Error(std::string("asset \"") + PATH + "\": " + error);
  }
  return config;
}

const CarCondition& CarConditions::GetCondition(float value) const {
  // Halves go to the even neighbour: 2.5 picks class 2 and 3.5 picks class 4.
  return GetConditionAt(engine::RoundToInt(value));
}

const CarCondition& CarConditions::GetConditionAt(int32_t index) const {
  // Static because a reference to it is returned and must outlive the call.
  static const CarCondition perfect{CarCondition::Type::Perfect, {1, 0, 0, 0, 0}};
  if (conditions.empty()) {
    engine::Log::Error("CarConditions: no condition classes, a perfect car is made instead");
    return perfect;
  }
  int32_t last = static_cast<int32_t>(conditions.size()) - 1;
  if (index < 0 || index > last) {
    engine::Log::Error("CarConditions: no condition class " + std::to_string(index) +
                       ", using the nearest one");
    // With six classes, index 7 uses class 5 and index -1 uses class 0.
    index = index < 0 ? 0 : last;
  }
  return conditions[static_cast<size_t>(index)];
}

int32_t CarConditions::GetRepairTime(const std::string& groupId, float damage) const {
  CheckCache();
  int32_t minutes = defaultRepairTime;
  if (auto it = partGroupsCache.find(groupId); it != partGroupsCache.end()) minutes = it->second;
  // Damage scales the full time: 30 minutes at damage 0.25 are 7.5, rounded to 8.
  return engine::RoundToInt(static_cast<float>(minutes) * damage);
}

void CarConditions::CheckCache() const {
  if (cacheBuilt) return;
  cacheBuilt = true;
  // The cache is not rebuilt, so changes to partGroups after the first lookup have no effect on
  // repair times.
  for (const PartGroupRepairTime& group : partGroups)
    partGroupsCache.emplace(group.partGroupId, group.repairTime);  // the first entry counts
}

std::vector<std::string> CarConditions::Check() const {
  std::vector<std::string> errors;
  if (defaultRepairTime < 0) errors.push_back("defaultRepairTime is negative");
  if (conditions.size() != 6)
    errors.push_back("conditions has " + std::to_string(conditions.size()) +
                     " classes instead of 6 (Perfect to Junk)");
  for (size_t i = 0; i < conditions.size(); ++i) {
    const CarCondition& c = conditions[i];
    std::string where = "conditions[" + std::to_string(i) + "]";
    if (static_cast<size_t>(c.type) != i)
      errors.push_back(where + ".type is " + std::to_string(static_cast<int32_t>(c.type)) +
                       " instead of " + std::to_string(i));
    if (c.weights.size() != CarCondition::WeightsCount) {
      errors.push_back(where + ".weights has " + std::to_string(c.weights.size()) +
                       " entries instead of 5");
      // The sum test below takes the fifth weight as that of missing parts, so it is skipped for a
      // list of the wrong length.
      continue;
    }
    for (int32_t w : c.weights)
      if (w < 0) errors.push_back(where + ".weights has a negative weight");
    // Weights 0, 0, 0, 0, 10 fail here: 10 less the missing weight of 10 leaves nothing for parts
    // that are present.
    if (c.GetCondSumWeights() - c.MissingWeight() <= 0)
      errors.push_back(where + ".weights give no weight to present parts");
  }
  std::set<std::string> seen;
  for (const PartGroupRepairTime& group : partGroups) {
    if (group.partGroupId.empty()) errors.push_back("partGroups has an entry without a group id");
    if (!seen.insert(group.partGroupId).second)
      errors.push_back("partGroups lists \"" + group.partGroupId + "\" twice");
    if (group.repairTime < 0)
      errors.push_back("partGroups \"" + group.partGroupId + "\" has a negative time");
  }
  return errors;
}
