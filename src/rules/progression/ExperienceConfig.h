#pragma once
// The designer's level table: the experience at which each level may be left and its rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/records/Money.h"

namespace engine {
class Assets;
}

struct ExperienceConfig {
  static constexpr const char* PATH = "Experience";

  struct Level {
    // Total experience from which this level may be left; ascending over the table.
    int32_t exp = 0;
    // Paid when leaving this level.
    int32_t moneyReward = 0;
    int32_t premiumReward = 0;

    template <class V>
    void Fields(V& v) {
      v("exp", exp);
      v("moneyReward", moneyReward);
      v("premiumReward", premiumReward);
    }
  };

  // Id of the car variant unlocked at the start of a new game.
  std::string defalutCarTemplate;
  // Entry i describes level i; the last level cannot be left.
  std::vector<Level> levels;

  static std::shared_ptr<const ExperienceConfig> Find(engine::Assets& assets);

  // Number of levels.
  int32_t Count() const { return static_cast<int32_t>(levels.size()); }
  // The level index kept inside the table (0 for an empty table).
  int32_t ClampLevel(int32_t level) const;
  int32_t GetExp(int32_t level) const;
  // The most experience that can be held: one below the last threshold (0 for an empty table).
  int32_t MaxExp() const;
  bool IsMaxLevel(int32_t level) const;
  bool CanLevelUp(int32_t level, int32_t exp) const;
  // Progress through the level: 0 at the previous threshold, 1 at the level's own.
  float GetLevelRate(int32_t level, int32_t exp) const;
  Money GetLevelupCashReward(int32_t level) const;
  Money GetLevelupPremiumReward(int32_t level) const;

  template <class V>
  void Fields(V& v) {
    v("defalutCarTemplate", defalutCarTemplate);
    v("levels", levels);
  }
};
