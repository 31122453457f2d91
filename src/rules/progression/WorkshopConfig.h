#pragma once
// The designer's settings of the workshop: its upgrades and the experience levels at which the
// wait button and the map open.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
}

struct WorkshopConfig {
  static constexpr const char* PATH = "Workshop";

  // The upgrade from workshop level i to i + 1.
  struct Level {
    // Experience level required for this upgrade.
    int32_t minLevel = 0;
    Money price;

    template <class V>
    void Fields(V& v) {
      v("minLevel", minLevel);
      v("price", price);
    }
  };

  std::vector<Level> levels;
  int32_t waitUnlockLevel = 1;
  int32_t mapUnlockLevel = 2;

  static std::shared_ptr<const WorkshopConfig> Find(engine::Assets& assets);

  bool CanUpgrade(int32_t level) const { return FacilityLevels::CanUpgrade(level, levels.size()); }
  // Only meaningful while CanUpgrade(level); past the top they give the last entry.
  int32_t UpgradeLevel(int32_t level) const {
    return FacilityLevels::Clamped(levels, level).minLevel;
  }
  Money UpgradePrice(int32_t level) const { return FacilityLevels::Clamped(levels, level).price; }

  template <class V>
  void Fields(V& v) {
    v("levels", levels);
    v("waitUnlockLevel", waitUnlockLevel);
    v("mapUnlockLevel", mapUnlockLevel);
  }
};
