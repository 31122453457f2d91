#include "engine/core/Random.h"

namespace engine {

Random::Random(uint64_t seed) {
  Seed(seed);
}

void Random::Seed(uint64_t seed) {
  // PCG32 initialisation (state and stream from the seed).
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  NextU32();
}

uint32_t Random::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t draw = 0;
  do {
    draw = NextU32();
  } while (draw >= limit);
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

float Random::FloatFromDraw(uint32_t draw, float min, float max) {
  if (!(max > min)) return min;
  // In double, so even the widest float range does not overflow; rounding back to float may
  // step just past an end, which is clamped.
  double t = static_cast<double>(draw >> 8u) / 16777215.0;
  auto v = static_cast<float>(static_cast<double>(min) +
                              (static_cast<double>(max) - static_cast<double>(min)) * t);
  if (v > max) return max;
  if (v < min) return min;
  return v;
}

float Random::Value() {
  return FloatFromDraw(NextU32(), 0.0f, 1.0f);
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  return FloatFromDraw(NextU32(), min, max);
}

}  // namespace engine
