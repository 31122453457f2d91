#pragma once
// The game's three ways of turning a float into an integer, and its money-safe arithmetic.
#include <cstdint>

namespace engine {

// To the nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). Values beyond the
// int32 range clamp to it; not-a-number gives 0.
int32_t RoundToInt(float value);
int32_t RoundToInt(double value);
// Rounded up (the ceiling), with the same clamping.
int32_t CeilToInt(float value);
int32_t CeilToInt(double value);
// Truncated toward zero (a cast), with the same clamping.
int32_t TruncToInt(float value);
int32_t TruncToInt(double value);

// a + b and a - b computed wide and clamped to [lo, hi].
int32_t ClampedAdd(int32_t a, int32_t b, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);
int32_t ClampedSub(int32_t a, int32_t b, int32_t lo = INT32_MIN, int32_t hi = INT32_MAX);

}  // namespace engine
