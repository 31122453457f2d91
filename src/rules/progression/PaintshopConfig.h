#pragma once
// The designer's settings of the paintshop: paint prices, the experience level at which it
// opens and what each paintshop level offers.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
}

struct PaintshopConfig {
  static constexpr const char* PATH = "Paintshop";

  // Paintshop level i itself.
  struct Level {
    // The highest paint mode available at this level.
    int32_t mode = 0;
    // The highest colour type available at this level.
    int32_t colorType = 0;
    // Cash price of the upgrade to the next level.
    int32_t upgradePrice = 0;

    template <class V>
    void Fields(V& v) {
      v("mode", mode);
      v("colorType", colorType);
      v("upgradePrice", upgradePrice);
    }
  };

  // Cash price of a body paint, by colour type.
  std::vector<int32_t> bodyPaintPrices;
  int32_t windowsPaintPrice = 0;
  int32_t wheelsPaintPrice = 0;
  int32_t unlockLevel = 3;
  std::vector<Level> levels;

  static std::shared_ptr<const PaintshopConfig> Find(engine::Assets& assets);

  // The last entry is the highest level itself, so there is one upgrade fewer than entries.
  bool CanUpgrade(int32_t level) const {
    return FacilityLevels::CanUpgrade(level, levels.size(), 1);
  }
  // Out-of-range levels read the nearest entry (a default one for an empty table).
  Money UpgradePrice(int32_t level) const { return Money::Cash(LevelAt(level).upgradePrice); }
  int32_t MaxAvailableMode(int32_t level) const { return LevelAt(level).mode; }
  int32_t MaxAvailableColorType(int32_t level) const { return LevelAt(level).colorType; }
  // 0 with a warning for a colour type without a price.
  int32_t GetBodyPaintPrice(int32_t colorType) const;
  Level LevelAt(int32_t level) const { return FacilityLevels::Clamped(levels, level); }

  template <class V>
  void Fields(V& v) {
    v("bodyPaintPrices", bodyPaintPrices);
    v("windowsPaintPrice", windowsPaintPrice);
    v("wheelsPaintPrice", wheelsPaintPrice);
    v("unlockLevel", unlockLevel);
    v("levels", levels);
  }
};
