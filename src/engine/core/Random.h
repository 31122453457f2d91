#pragma once
// The one seedable random source of the game. Its sequence is our own (a PCG32 generator with
// our own range mapping), so a seed gives the same draws on every standard library.
#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed5eedULL);
  void Seed(uint64_t seed);

  // Uniform integer in [min, max): the upper end is excluded. Returns min when max <= min.
  int32_t Range(int32_t min, int32_t max);
  // Uniform float in [min, max]: both ends included. Returns min when max <= min.
  float Range(float min, float max);
  // Uniform float in [0, 1].
  float Value();

  uint32_t NextU32();

  // How a draw of NextU32 becomes a float in [min, max]: the top 24 bits over 2^24 - 1 steps,
  // so the lowest draw gives min and the highest gives max exactly.
  static float FloatFromDraw(uint32_t draw, float min, float max);

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};

}  // namespace engine
