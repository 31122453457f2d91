/*
 * Turns the weights of a condition class into a randomly drawn part damage.
 */
#include "rules/cars/CarCondition.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "rules/records/CarPartCondition.h"

int32_t CarCondition::MissingWeight() const {
  return weights.size() > 4 ? weights[4] : 0;
}

int32_t CarCondition::GetCondSumWeights() const {
  int32_t sum = 0;
  for (int32_t w : weights)
    sum = engine::ClampedAdd(sum, w);
  return sum;
}

float CarCondition::GetDamage(int32_t sumWeights, engine::Random& random) const {
  int32_t r = random.Range(0, sumWeights);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (r < weights[i]) return CarPartCondition::GetDamage(static_cast<int32_t>(i), random);
    // Takes off each weight passed: with weights 5, 3, 2, 0, 0 a draw of 6 leaves 1, which is
    // below 3 and picks class 1.
    r = engine::ClampedSub(r, weights[i]);
  }
  return CarPartCondition::GetDamage(0, random);
}
