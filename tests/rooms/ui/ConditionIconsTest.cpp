// A part's condition can be read without telling colours apart: the icons differ in shape (their
// outlines, not only their fill), and the palette's colours stay apart in lightness as well as
// in hue; the car's status looks use the same palette.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/Assets.h"
#include "rooms/ui/ConditionIcons.h"
#include "rules/cars/MaterialManager.h"
#include "rules/records/ConditionPalette.h"

namespace {

using Type = CarPartCondition::Type;
constexpr Type kTypes[] = {Type::Good, Type::Normal, Type::Bad, Type::Broken, Type::Missing};

// The icon as a colour-blind eye might see it: lightness only.
std::vector<float> Grey(const engine::Picture& p) {
  std::vector<float> out(static_cast<size_t>(p.width * p.height));
  for (size_t i = 0; i < out.size(); ++i) {
    const uint8_t* px = &p.pixels[i * 4];
    const float a = px[3] / 255.0f;
    out[i] = a * (0.2126f * px[0] + 0.7152f * px[1] + 0.0722f * px[2]) / 255.0f + (1 - a) * 0.5f;
  }
  return out;
}

float Lightness(const engine::Color& c) {
  return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}

TEST(ConditionIconsTest, EveryConditionHasItsOwnShapeInGrey) {
  std::vector<std::vector<float>> greys;
  for (Type t : kTypes) {
    auto icon = condition_icons::Icon(t);
    ASSERT_TRUE(icon);
    greys.push_back(Grey(*icon));
  }
  for (size_t a = 0; a < greys.size(); ++a)
    for (size_t b = a + 1; b < greys.size(); ++b) {
      int differ = 0;
      for (size_t i = 0; i < greys[a].size(); ++i)
        if (std::abs(greys[a][i] - greys[b][i]) > 0.15f) ++differ;
      // A tenth of the picture at least: a shape, not a tint.
      EXPECT_GT(differ, static_cast<int>(greys[a].size() / 10)) << a << " vs " << b;
    }
}

TEST(ConditionIconsTest, ThePaletteStepsInLightnessAndTheCarUsesIt) {
  // Neighbouring classes differ in lightness or are blue against yellow, never red against
  // green: good and broken, the ends, are far apart in lightness.
  EXPECT_GT(std::abs(Lightness(condition_palette::kNormal) - Lightness(condition_palette::kGood)),
            0.2f);
  EXPECT_GT(std::abs(Lightness(condition_palette::kBad) - Lightness(condition_palette::kBroken)),
            0.2f);
  EXPECT_GT(condition_palette::kNormal.b, condition_palette::kBad.b + 0.5f);

  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  MaterialManager::Init(assets);
  const MaterialManager& m = MaterialManager::Instance();
  ASSERT_EQ(m.statusMaterials.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const engine::Color want = condition_palette::Of(static_cast<Type>(i));
    const engine::Color got = m.statusMaterials[static_cast<size_t>(i)].color;
    EXPECT_NEAR(got.r, want.r, 0.01f) << i;
    EXPECT_NEAR(got.g, want.g, 0.01f) << i;
    EXPECT_NEAR(got.b, want.b, 0.01f) << i;
  }
  MaterialManager::Reset();
}

}  // namespace
