#pragma once
// The designer's settings of the garage: parking lots per level and the upgrade prices.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
}

struct GarageConfig {
  static constexpr const char* PATH = "Garage";

  int32_t lotsPerLevel = 5;
  // levels[i] is the cash price of the upgrade from level i to i + 1.
  std::vector<int32_t> levels;

  static std::shared_ptr<const GarageConfig> Find(engine::Assets& assets);

  int32_t UpgradeLotsCount() const { return lotsPerLevel; }
  bool CanUpgrade(int32_t level) const { return FacilityLevels::CanUpgrade(level, levels.size()); }
  // Only meaningful while CanUpgrade(level); past the top it gives the last price.
  Money UpgradePrice(int32_t level) const {
    return Money::Cash(FacilityLevels::Clamped(levels, level));
  }

  template <class V>
  void Fields(V& v) {
    v("lotsPerLevel", lotsPerLevel);
    v("levels", levels);
  }
};
