#pragma once
// The workshop facility: its upgrade level and configuration. Saved under "Workshop".
#include <cstdint>
#include <memory>
#include <string>

#include "rules/progression/WorkshopConfig.h"
#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Workshop : public Facility<Workshop> {
 public:
  static constexpr const char* KEY = "Workshop";

  struct Data {
    int32_t level = 0;

    template <class V>
    void Fields(V& v) {
      v("level", level);
    }
  };

  Workshop(engine::KeyValueStore& store, engine::Assets& assets);
  Workshop(const Workshop&) = delete;
  Workshop& operator=(const Workshop&) = delete;

  std::shared_ptr<const WorkshopConfig> config;
  std::shared_ptr<Data> data;

  // Level, CanUpgrade, UpgradePrice and Upgrade come from Facility; the level is also the
  // index of the room decoration shown.
  // The experience level the next upgrade needs.
  int32_t UpgradeLevel() const { return config->UpgradeLevel(Level()); }
  int32_t MapUnlockLevel() const { return config->mapUnlockLevel; }
  int32_t WaitUnlockLevel() const { return config->waitUnlockLevel; }
  // "Locked_descr" with the experience level shown plus one.
  std::string UpgradeLevelText() const;
  std::string MapUnlockLevelText() const;
  std::string WaitUnlockLevelText() const;
};
