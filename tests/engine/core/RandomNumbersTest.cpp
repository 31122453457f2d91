/*
 * Checks the seeded random generator and the number helpers that round and add without leaving the
 * int32 range. The generators get fixed seeds, so even the statistical checks give the same result
 * on each run. Ranges are tried at the limits of their types, where a plain subtraction or
 * conversion would overflow. Rounding is driven by one table that serves both the double and the
 * float versions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

namespace {

using engine::Random;

TEST(Random, IntegerRangeExcludesItsUpperEnd) {
  struct Case {
    int32_t min, max;
  };
  for (const Case c : {Case{0, 5}, Case{-3, 2}, Case{7, 8}, Case{INT32_MIN, INT32_MIN + 3},
                       Case{INT32_MAX - 3, INT32_MAX}}) {
    Random random(1234);
    std::set<int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
      int32_t v = random.Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // The draws are known to lie inside the range, so as many distinct values as the range is wide
    // means that none is missing. For {-3, 2} that is 5.
    EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.max) - c.min))
        << "every value of [" << c.min << ", " << c.max << ") comes up";
  }
  Random random(5);
  // The width of this range, 4294967295, doesn't fit in an int32_t.
  for (int i = 0; i < 1000; ++i)
    EXPECT_NE(random.Range(INT32_MIN, INT32_MAX), INT32_MAX);
  // An empty range and a reversed one both give the lower argument.
  EXPECT_EQ(random.Range(4, 4), 4);
  EXPECT_EQ(random.Range(9, 2), 9);
}

TEST(Random, IntegerDrawsAreEvenlySpread) {
  Random random(99);
  int counts[10] = {};
  for (int i = 0; i < 100000; ++i)
    ++counts[random.Range(0, 10)];
  for (int count : counts) {
    // Each digit is expected 10,000 times with a standard deviation of about 95, so the allowed
    // 500 either way is roughly five deviations.
    EXPECT_GT(count, 9500);
    EXPECT_LT(count, 10500);
  }
}

TEST(Random, FloatRangeIncludesBothEnds) {
  struct Case {
    float min, max;
  };
  for (const Case c :
       {Case{0, 1}, Case{-1, 1}, Case{0.1f, 0.3f}, Case{1000, 1000.001f},
        Case{-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}}) {
    // Passing the raw draw in directly reaches both ends at once; through Range, each extreme draw
    // would come up about once in four billion. The last case matters because max - min overflows
    // a float to infinity there.
    EXPECT_EQ(Random::FloatFromDraw(0, c.min, c.max), c.min);
    EXPECT_EQ(Random::FloatFromDraw(UINT32_MAX, c.min, c.max), c.max);
    float mid = Random::FloatFromDraw(0x80000000u, c.min, c.max);
    EXPECT_GE(mid, c.min);
    EXPECT_LE(mid, c.max);
  }
  Random random(7);
  for (int i = 0; i < 10000; ++i) {
    float v = random.Range(-2.5f, 2.5f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 2.5f);
  }
  EXPECT_EQ(random.Range(3.0f, 3.0f), 3.0f);
  // With NaN as the upper end the result falls back to the lower one, so NaN doesn't spread to the
  // caller.
  EXPECT_EQ(random.Range(3.0f, std::nanf("")), 3.0f);
}

TEST(Random, ASeedGivesTheSameDrawsEverywhere) {
  Random a(42);
  Random b(42);
  Random c(43);
  std::vector<int32_t> drawsA, drawsB, drawsC;
  for (int i = 0; i < 8; ++i) {
    drawsA.push_back(a.Range(0, 100));
    drawsB.push_back(b.Range(0, 100));
    drawsC.push_back(c.Range(0, 100));
  }
  EXPECT_EQ(drawsA, drawsB);
  EXPECT_NE(drawsA, drawsC);
  // Our own generator: these numbers hold on every platform and standard library, so seeded
  // runs replay the same everywhere. A change here changes every recorded run.
  Random golden(42);
  std::vector<uint32_t> raw;
  for (int i = 0; i < 4; ++i)
    raw.push_back(golden.NextU32());
  EXPECT_EQ(raw, (std::vector<uint32_t>{3413346080u, 3508673569u, 3540666473u, 2418394718u}));
  // `a` has already made eight draws, so getting the first one back shows that Seed resets the
  // whole state.
  a.Seed(42);
  EXPECT_EQ(a.Range(0, 100), drawsA[0]);
}

TEST(Numbers, RoundingTable) {
  struct Case {
    double value;
    int32_t round, ceil, trunc;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Values beyond the int32 range,
  // infinities included, stop at the nearest limit, and NaN gives 0.
  const Case cases[] = {
      {2.5, 2, 3, 2},
      {3.5, 4, 4, 3},
      {0.5, 0, 1, 0},
      {1.5, 2, 2, 1},
      {-0.5, 0, 0, 0},
      {-2.5, -2, -2, -2},
      {-3.5, -4, -3, -3},
      {2.4999, 2, 3, 2},
      {-1.1, -1, -1, -1},
      {-1.9, -2, -1, -1},
      {7.0, 7, 7, 7},
      {2147483647.0, INT32_MAX, INT32_MAX, INT32_MAX},
      {2147483647.6, INT32_MAX, INT32_MAX, INT32_MAX},
      {-2147483648.4, INT32_MIN, INT32_MIN, INT32_MIN},
      {1e12, INT32_MAX, INT32_MAX, INT32_MAX},
      {-1e12, INT32_MIN, INT32_MIN, INT32_MIN},
      {inf, INT32_MAX, INT32_MAX, INT32_MAX},
      {-inf, INT32_MIN, INT32_MIN, INT32_MIN},
      {nan, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::RoundToInt(c.value), c.round) << c.value;
    EXPECT_EQ(engine::CeilToInt(c.value), c.ceil) << c.value;
    EXPECT_EQ(engine::TruncToInt(c.value), c.trunc) << c.value;
    // The float versions agree wherever the value is a float.
    auto f = static_cast<float>(c.value);
    // A value such as 2.4999 changes when narrowed to float and is skipped. NaN needs its own test
    // because it never equals itself.
    if (static_cast<double>(f) == c.value || std::isnan(c.value)) {
      EXPECT_EQ(engine::RoundToInt(f), c.round) << c.value;
      EXPECT_EQ(engine::CeilToInt(f), c.ceil) << c.value;
      EXPECT_EQ(engine::TruncToInt(f), c.trunc) << c.value;
    }
  }
  // 2^31 as a float is just past the int range.
  EXPECT_EQ(engine::RoundToInt(2147483648.0f), INT32_MAX);
}

TEST(Numbers, ClampedArithmeticNeverWraps) {
  EXPECT_EQ(engine::ClampedAdd(INT32_MAX, 1), INT32_MAX);
  EXPECT_EQ(engine::ClampedAdd(INT32_MIN, -1), INT32_MIN);
  EXPECT_EQ(engine::ClampedSub(INT32_MIN, 1), INT32_MIN);
  // The true result, 2147483648, is one more than an int32_t can hold.
  EXPECT_EQ(engine::ClampedSub(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(engine::ClampedAdd(2, 3), 5);
  // Balances live in [0, INT32_MAX].
  EXPECT_EQ(engine::ClampedSub(5, 10, 0), 0);
  // The third argument sets only the lower limit; the upper one stays at INT32_MAX.
  EXPECT_EQ(engine::ClampedAdd(INT32_MAX - 1, 100, 0), INT32_MAX);
}

}  // namespace
