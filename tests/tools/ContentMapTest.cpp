// The committed town map: the picture the places were drawn for, places inside the part every
// screen shape shows, none overlapping, each with a name in every shipped language.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Numbers.h"
#include "rules/business/MapConfig.h"
#include "support/LocalizationTestSupport.h"

namespace {

const char* kAssets = SPANNER_SOURCE_DIR "/assets";

TEST(ContentMap, PlacesFitThePictureAndTheScreensAndAreNamed) {
  engine::Assets assets(kAssets);
  auto text = assets.FindText("Map/Places");
  ASSERT_NE(text, nullptr);
  const auto doc = nlohmann::json::parse(*text);
  auto picture = assets.FindPicture(doc.at("picture").get<std::string>());
  ASSERT_NE(picture, nullptr);
  // The places are given in the coordinates of this stated size, so a picture of another size
  // would no longer line up with them.
  EXPECT_EQ(picture->width, doc.at("width").get<int>());
  EXPECT_EQ(picture->height, doc.at("height").get<int>());

  const auto& safe = doc.at("safeArea");
  const double sx = safe.at("x"), sy = safe.at("y");
  const double sw = safe.at("width"), sh = safe.at("height");
  const auto& places = doc.at("places");
  ASSERT_GE(places.size(), 10u);
  std::set<std::string> ids;
  for (size_t i = 0; i < places.size(); ++i) {
    const auto& a = places[i];
    const std::string id = a.at("id");
    SCOPED_TRACE(id);
    EXPECT_TRUE(ids.insert(id).second) << "listed twice";
    const double x = a.at("x"), y = a.at("y"), w = a.at("width"), h = a.at("height");
    EXPECT_GE(x, sx);
    EXPECT_GE(y, sy);
    EXPECT_LE(x + w, sx + sw);
    EXPECT_LE(y + h, sy + sh);
    // Starting after `i` looks at each pair once and never compares a place with itself.
    for (size_t j = i + 1; j < places.size(); ++j) {
      const auto& b = places[j];
      const double bx = b.at("x"), by = b.at("y"), bw = b.at("width"), bh = b.at("height");
      // Strict comparisons let places touch: one from 0 to 10 and the next starting at 10 do not
      // overlap, because 10 < 10 is false.
      EXPECT_FALSE(x < bx + bw && bx < x + w && y < by + bh && by < y + h)
          << "overlaps " << b.at("id").get<std::string>();
    }
    for (LanguageId shipped : ShippedLanguages(assets)) {
      const std::string language(LanguageName(shipped));
      auto file = assets.FindText("Localization/" + language);
      ASSERT_NE(file, nullptr);
      // A plain text search that includes the quotes, so a title that is only part of a longer
      // string does not count as found.
      EXPECT_NE(file->find("\"" + a.at("title").get<std::string>() + "\""), std::string::npos)
          << language;
    }
  }
}

TEST(ContentMap, TheMarketKeepsThreeToSixOffersAndBetterCarsLater) {
  engine::Assets assets(kAssets);
  const MapConfig config = MapConfig::Load(assets);
  for (int time = 0; time <= 720; time += 15) {
    // Rounded before the limits apply, so a curve value of 6.3 still counts as 6 offers.
    const int offers = engine::RoundToInt(config.offersMaxCountCurve.Evaluate(time));
    EXPECT_GE(offers, 3) << "at minute " << time;
    EXPECT_LE(offers, 6) << "at minute " << time;
  }
  // Starts above the highest value allowed below, 5, so the first level has nothing to fall short
  // of.
  float previous = 6;
  for (int level = 0; level <= 14; ++level) {
    const float worst = config.conditionsCurveMax.Evaluate(static_cast<float>(level));
    // The limit may stay the same from one level to the next but must not rise.
    EXPECT_LE(worst, previous) << "level " << level;
    EXPECT_GE(worst, 1.0f);
    EXPECT_LE(worst, 5.0f);
    previous = worst;
  }
  // x is the lower end of the range and y the upper; equal ends are allowed and leave a single
  // time.
  EXPECT_GT(config.offerTimeRange.x, 0);
  EXPECT_LE(config.offerTimeRange.x, config.offerTimeRange.y);
}

}  // namespace
