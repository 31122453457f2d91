#pragma once
// Condition classes of one part, told by its damage, and the damage drawn for a class.
#include <cstdint>

namespace engine {
class Random;
}

class CarPartCondition {
 public:
  enum class Type { Good = 0, Normal = 1, Bad = 2, Broken = 3, Missing = 4 };

  // Width of the Normal and Bad bands.
  static constexpr float div = 0.4f;

  // Good at 0, Normal up to 0.4, Bad up to 0.8, Broken above (never Missing).
  static Type GetCondition(float damage) {
    if (damage <= 0) return Type::Good;
    if (damage <= div) return Type::Normal;
    if (damage <= 2 * div) return Type::Bad;
    return Type::Broken;
  }

  // A damage drawn for class `conditionIndex`: 0 for Good (no draw), within the Normal, Bad or
  // Broken band, 1 for Missing (no draw), 0 for any other index.
  static float GetDamage(int32_t conditionIndex, engine::Random& random);
};
