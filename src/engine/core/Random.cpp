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

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
  return static_cast<float>(NextU32() >> 8u) / 16777215.0f;
}

float Random::Range(float min, float max) {
  if (!(max > min)) return min;
  float t = Value();
  float v = min + (max - min) * t;
  return v > max ? max : v;
}

}  // namespace engine
