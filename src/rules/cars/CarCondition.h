#pragma once
// One condition class of a whole car: how often its parts are good, normal, bad, broken or
// missing.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {
class Random;
}

struct CarCondition {
  // A loaded car record's class is clamped to these (rules/records/CarData.cpp).
  enum class Type : int32_t { Perfect = 0, Good = 1, Ok = 2, Bad = 3, Awful = 4, Junk = 5 };
  static constexpr int32_t WeightsCount = 5;

  Type type = Type::Perfect;
  // Relative frequencies indexed by CarPartCondition::Type; always five entries in content.
  std::vector<int32_t> weights;

  // The weight of missing parts (0 when the list is short).
  int32_t MissingWeight() const;
  // The sum of all weights (saturating).
  int32_t GetCondSumWeights() const;
  // Draws a part class with probabilities weights[i] / sumWeights and returns a damage of that
  // class. A draw beyond the listed weights gives 0.
  float GetDamage(int32_t sumWeights, engine::Random& random) const;

  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("weights", weights);
  }
};
