#pragma once
// The designer's condition classes of whole cars and the repair times of the part groups
// (asset "CarConditions").
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/cars/CarCondition.h"

namespace engine {
class Assets;
}

struct PartGroupRepairTime {
  std::string partGroupId;
  // Minutes to repair a part of the group from scrap to perfect.
  int32_t repairTime = 0;

  template <class V>
  void Fields(V& v) {
    v("partGroupId", partGroupId);
    v("repairTime", repairTime);
  }
};

class CarConditions {
 public:
  static constexpr const char* PATH = "CarConditions";

  int32_t defaultRepairTime = 30;
  // Entry i has type i.
  std::vector<CarCondition> conditions;
  std::vector<PartGroupRepairTime> partGroups;

  // The asset, loaded on first use; its content errors are logged once.
  static std::shared_ptr<const CarConditions> Find(engine::Assets& assets);

  // conditions[value to the nearest integer, halves to even]. An index outside the list is a
  // content error: it is logged and the nearest entry is used (a perfect class when the list
  // is empty).
  const CarCondition& GetCondition(float value) const;
  const CarCondition& GetConditionAt(int32_t index) const;
  // The group's minutes (defaultRepairTime when it has no entry) times damage, to the nearest
  // integer, halves to even.
  int32_t GetRepairTime(const std::string& groupId, float damage) const;
  // Builds the group cache on first call; a group listed twice keeps its first entry.
  void CheckCache() const;

  // Content errors: six classes with matching types, five non-negative weights each, known
  // groups once each with a non-negative time.
  std::vector<std::string> Check() const;

  template <class V>
  void Fields(V& v) {
    v("defaultRepairTime", defaultRepairTime);
    v("conditions", conditions);
    v("partGroups", partGroups);
  }

 private:
  mutable std::map<std::string, int32_t, std::less<>> partGroupsCache;
  mutable bool cacheBuilt = false;
  mutable bool checked = false;
};
