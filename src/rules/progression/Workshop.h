#pragma once
// The workshop facility: its upgrade level and configuration. Saved under "Workshop".
#include <cstdint>
#include <memory>
#include <string>

#include "rules/progression/WorkshopConfig.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

class Workshop {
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

  // Also the index of the room decoration shown.
  int32_t Level() const { return data->level; }
  bool CanUpgrade() const { return config->CanUpgrade(data->level); }
  // The experience level the next upgrade needs, and its price.
  int32_t UpgradeLevel() const { return config->UpgradeLevel(data->level); }
  Money UpgradePrice() const { return config->UpgradePrice(data->level); }
  int32_t MapUnlockLevel() const { return config->mapUnlockLevel; }
  int32_t WaitUnlockLevel() const { return config->waitUnlockLevel; }
  // "Locked_descr" with the experience level shown plus one.
  std::string UpgradeLevelText() const;
  std::string MapUnlockLevelText() const;
  std::string WaitUnlockLevelText() const;
  void Upgrade();

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
};
