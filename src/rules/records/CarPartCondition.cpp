#include "rules/records/CarPartCondition.h"

#include "engine/core/Random.h"

float CarPartCondition::GetDamage(int32_t conditionIndex, engine::Random& random) {
  switch (conditionIndex) {
    case 1:
      return random.Value() * div;
    case 2:
      return div + random.Value() * div;
    case 3:
      // The float just below 0.2, so a broken part stays within (0.8, 1].
      return 2 * div + random.Value() * 0.19999999f;
    case 4:
      return 1;
    default:
      return 0;
  }
}
