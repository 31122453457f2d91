#pragma once
// The paintshop facility: its upgrade level and configuration. Saved under "Paintshop".
#include <cstdint>
#include <memory>
#include <string>

#include "rules/progression/PaintshopConfig.h"
#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Paintshop : public Facility<Paintshop> {
 public:
  static constexpr const char* KEY = "Paintshop";

  struct Data {
    int32_t level = 0;

    template <class V>
    void Fields(V& v) {
      v("level", level);
    }
  };

  Paintshop(engine::KeyValueStore& store, engine::Assets& assets);
  Paintshop(const Paintshop&) = delete;
  Paintshop& operator=(const Paintshop&) = delete;

  std::shared_ptr<const PaintshopConfig> config;
  std::shared_ptr<Data> data;

  // Level, CanUpgrade, UpgradePrice and Upgrade come from Facility.
  // The experience level from which the paintshop and tuning open.
  int32_t UnlockLevel() const { return config->unlockLevel; }
  int32_t MaxAvailableMode() const { return config->MaxAvailableMode(Level()); }
  int32_t MaxAvailableColorType() const { return config->MaxAvailableColorType(Level()); }
  int32_t GetBodyPaintPrice(int32_t colorType) const {
    return config->GetBodyPaintPrice(colorType);
  }
  int32_t WindowsPaintPrice() const { return config->windowsPaintPrice; }
  int32_t WheelsPaintPrice() const { return config->wheelsPaintPrice; }
  // "Locked_descr" with the unlock level shown plus one.
  std::string UnlockLevelText() const;
};
