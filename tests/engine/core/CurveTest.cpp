/*
 * Checks how a curve turns a time into a value, first with straight segments, then with
 * tangent-driven ones, and how it travels through JSON. Most cases build a Curve from a list of
 * keys and call Evaluate, including at times outside the keys. The last test reads a curve as a
 * field of a config struct, and its steps share one config, so their order matters.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/storage/JsonRecord.h"
#include "support/LogCapture.h"

namespace {

using engine::Curve;
using engine::CurveKey;

TEST(Curve, LinearSegmentsAndClampingOutsideTheKeys) {
  Curve tent({{0, 0}, {10, 10}, {20, 0}});
  struct Case {
    float time, value;
  };
  for (const Case c : {Case{-5, 0}, Case{0, 0}, Case{2.5f, 2.5f}, Case{10, 10}, Case{15, 5},
                       Case{20, 0}, Case{1e9f, 0}, Case{-INFINITY, 0}, Case{INFINITY, 0}}) {
    EXPECT_FLOAT_EQ(tent.Evaluate(c.time), c.value) << c.time;
  }
  EXPECT_EQ(tent.Evaluate(std::nanf("")), 0) << "not-a-number gives the first value";
}

TEST(Curve, EmptySingleAndStepCurves) {
  EXPECT_EQ(Curve().Evaluate(3), 0);
  Curve single({{4, 7}});
  for (float t : {-100.0f, 4.0f, 100.0f})
    EXPECT_EQ(single.Evaluate(t), 7);
  // Two keys at one time make a step: the later key holds from that time on.
  Curve step({{0, 1}, {5, 1}, {5, 3}, {10, 3}});
  EXPECT_EQ(step.Evaluate(4.99f), 1);
  EXPECT_EQ(step.Evaluate(5), 3);
  EXPECT_EQ(step.Evaluate(7), 3);
}

TEST(Curve, SmoothSegmentsUseTheTangents) {
  // Flat tangents: an ease in and out that passes the middle at half way.
  Curve ease({{0, 0}, {10, 10}}, true);
  EXPECT_FLOAT_EQ(ease.Evaluate(5), 5);
  // With flat tangents the eased share is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 =
  // 0.15625, times the rise of 10.
  EXPECT_FLOAT_EQ(ease.Evaluate(2.5f), 1.5625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(7.5f), 8.4375f);
  // Tangents equal to the slope reproduce the straight line.
  Curve line({{0, 0, 0, 1}, {10, 10, 1, 0}}, true);
  for (float t : {1.0f, 2.5f, 6.0f, 9.0f})
    EXPECT_NEAR(line.Evaluate(t), t, 1e-5f) << t;
  // Keys are reached exactly and the curve stays continuous across them.
  Curve wave({{0, 0, 0, 2}, {1, 1, -3, 5}, {2, 0, 1, 0}}, true);
  EXPECT_FLOAT_EQ(wave.Evaluate(1), 1);
  // The slopes at the middle key differ, -3 before and 5 after, so the curve has a corner there
  // but must not jump.
  EXPECT_NEAR(wave.Evaluate(0.9999f), wave.Evaluate(1.0001f), 1e-3f);
}

struct RentConfig {
  int32_t baseRent = 0;
  Curve rentCurve;
  template <class V>
  void Fields(V& v) {
    v("baseRent", baseRent);
    v("rentCurve", rentCurve);
  }
};

TEST(Curve, ReadFromAConfigAndWrittenBack) {
  RentConfig config;
  test::LogCapture log;
  ASSERT_TRUE(engine::json::FromJson(
      R"({"baseRent":50,"rentCurve":{"keys":[{"time":10,"value":3},{"time":0,"value":1}]}})",
      config));
  EXPECT_TRUE(log.Has(engine::LogType::Warning, {"sorted"})) << "keys out of order are sorted";
  ASSERT_EQ(config.rentCurve.Keys().size(), 2u);
  EXPECT_EQ(config.rentCurve.Keys()[0].time, 0);
  EXPECT_FALSE(config.rentCurve.Smooth());
  // Halfway between the sorted keys (0, 1) and (10, 3).
  EXPECT_FLOAT_EQ(config.rentCurve.Evaluate(5), 2);

  EXPECT_EQ(engine::json::ToJson(Curve({{1, 2}}, true)),
            R"({"keys":[{"time":1,"value":2,"inTangent":0,"outTangent":0}],"smooth":true})");

  engine::json::ReadError error;
  EXPECT_FALSE(
      engine::json::FromJson(R"({"rentCurve":{"keys":[{"time":"noon"}]}})", config, &error));
  EXPECT_EQ(error.path, "rentCurve.keys[0].time");
  EXPECT_FLOAT_EQ(config.rentCurve.Evaluate(5), 2) << "a failed read leaves the curve as it was";
}

}  // namespace
