#pragma once
// The stored record of the player's rank: level, experience collected in total, the unlocked
// car variants and how many cars of each model have been completed.
#include <cstdint>
#include <string>
#include <vector>

struct ExperienceData {
  struct CarCount {
    // A car model id.
    std::string carId;
    // At least 1.
    int32_t count = 0;

    template <class V>
    void Fields(V& v) {
      v("carId", carId);
      v("count", count);
    }
  };

  // 0-based; shown plus one.
  int32_t level = 0;
  // The total collected, never reduced by a level-up.
  int32_t exp = 0;
  // Ids of the unlocked car variants, in unlock order, each once.
  std::vector<std::string> unlockedCarTemplates;
  std::vector<CarCount> repairedCars;

  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("exp", exp);
    v("unlockedCarTemplates", unlockedCarTemplates);
    v("repairedCars", repairedCars);
  }
};
