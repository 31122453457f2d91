/*
 * Turns floating-point values into int32 and adds or subtracts int32 values without overflow. The
 * rounding functions first make the value whole and then pass it through ClampToInt, while the
 * sums are taken in 64 bits and cut to their limits by Clamp64.
 */
#include "engine/core/Numbers.h"

#include <cmath>

namespace engine {
namespace {

// Casting a NaN or an out-of-range double to int32 is undefined behaviour, so those cases are
// settled before the cast.
int32_t ClampToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return INT32_MAX;
  if (value <= -2147483648.0) return INT32_MIN;
  return static_cast<int32_t>(value);
}

int32_t Clamp64(int64_t value, int32_t lo, int32_t hi) {
  if (value < lo) return lo;
  if (value > hi) return hi;
  return static_cast<int32_t>(value);
}

}  // namespace

// std::nearbyint rounds with the current rounding mode, which is to-nearest-even unless
// someone changed it; the game never does.
int32_t RoundToInt(double value) {
  return ClampToInt(std::nearbyint(value));
}
int32_t RoundToInt(float value) {
  return RoundToInt(static_cast<double>(std::nearbyint(value)));
}
int32_t CeilToInt(double value) {
  return ClampToInt(std::ceil(value));
}
int32_t CeilToInt(float value) {
  return ClampToInt(static_cast<double>(std::ceil(value)));
}
int32_t TruncToInt(double value) {
  return ClampToInt(std::trunc(value));
}
int32_t TruncToInt(float value) {
  return ClampToInt(static_cast<double>(std::trunc(value)));
}

int32_t ClampedAdd(int32_t a, int32_t b, int32_t lo, int32_t hi) {
  // Widening one operand makes the whole sum 64-bit: 2147483647 + 1 becomes 2147483648 and is then
  // cut to hi.
  return Clamp64(static_cast<int64_t>(a) + b, lo, hi);
}

int32_t ClampedSub(int32_t a, int32_t b, int32_t lo, int32_t hi) {
  return Clamp64(static_cast<int64_t>(a) - b, lo, hi);
}

}  // namespace engine
