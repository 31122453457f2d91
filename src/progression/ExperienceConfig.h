#pragma once
// The designer's level table: the experience at which each level may be left and its rewards.
#include <cstdint>
#include <memory>
#include <vector>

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

  // Entry i describes level i; the last level cannot be left.
  std::vector<Level> levels;

  static std::shared_ptr<const ExperienceConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("levels", levels);
  }
};
