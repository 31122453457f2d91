// Every screen of the player's tour (support/ScreenTour.h) in a real window, for a person to
// look at: a phone held sideways (844 x 390 with the safe area a notched phone's browser gives,
// 44 at the sides and 21 at the bottom) in English, and the busiest screens there in German and
// Russian and in English at 16:9 and 4:3 (every screen in every case with SPANNER_PHONE_SHOTS=all).
// The pictures go to SPANNER_SHOT_DIR as phone-<stop>-<case>.png when it is set; each must show
// a drawn screen, not a blank or a single colour.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "rules/text/Localization.h"
#include "support/ScreenTour.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

struct ShotCase {
  LanguageId language;
  const char* suffix;
  glm::ivec2 size;
  int insetSides = 0, insetBottom = 0;  // the safe area's insets, in window pixels
};

const ShotCase kCases[] = {
    {LanguageId::English, "en-844x390", {844, 390}, 44, 21},
    {LanguageId::German, "de-844x390", {844, 390}, 44, 21},
    {LanguageId::Russian, "ru-844x390", {844, 390}, 44, 21},
    {LanguageId::English, "en-1280x720", {1280, 720}},
    {LanguageId::English, "en-1024x768", {1024, 768}},
};

struct Case {
  const ShotCase* shot;
  const test::TourStop* stop;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.shot->suffix << " " << c.stop->name;
}

// The screens every case shows: the rooms and the dialogs with the most on them.
bool Busiest(const std::string& stop) {
  for (const char* name :
       {"workshop", "workshop-new", "repair", "settings-sound", "paintshop", "warehouse", "garage",
        "museum", "map", "map-offer", "mission", "job-offer", "day-summary"})
    if (stop == name) return true;
  return false;
}

std::vector<Case> Cases() {
  const char* all = std::getenv("SPANNER_PHONE_SHOTS");
  const bool every = all && std::string(all) == "all";
  std::vector<Case> cases;
  for (const ShotCase& shot : kCases)
    for (const test::TourStop& stop : test::Tour())
      if (every || &shot == &kCases[0] || Busiest(stop.name)) cases.push_back({&shot, &stop});
  return cases;
}

class PhoneShots : public ::testing::TestWithParam<Case> {};

TEST_P(PhoneShots, TheScreenIsDrawn) {
  const ShotCase& shot = *GetParam().shot;
  const test::TourStop& stop = *GetParam().stop;
  test::WindowGame game;
  if (shot.insetSides > 0 || shot.insetBottom > 0)
    game.safeArea = [shot](glm::ivec2 drawable) {
      // The insets are given for the window's size; a larger drawable (a dense display) scales.
      const float k = static_cast<float>(drawable.x) / static_cast<float>(shot.size.x);
      return engine::Box2{{shot.insetSides * k, shot.insetBottom * k},
                          {drawable.x - shot.insetSides * k, static_cast<float>(drawable.y)}};
    };
  test::WriteTourSave(game.store, game.assets, stop.save);
  game.Open(shot.language, shot.size);
  ASSERT_TRUE(game.window);
  test::TourDriver tour(game.window->Ui(), game.window->Loop(),
                        [&game](int n, float dt) { game.Steps(n, dt); });
  stop.open(tour);
  ASSERT_TRUE(game.Find<engine::Canvas>(stop.canvas) &&
              game.Find<engine::Canvas>(stop.canvas)->Visible())
      << stop.name << " did not reach " << stop.canvas;
  const engine::Picture picture =
      game.Shot(std::string("phone-") + stop.name + "-" + shot.suffix + ".png");
  EXPECT_GT(test::CountColours(picture), 200) << "a blank screen";
}

INSTANTIATE_TEST_SUITE_P(Tour, PhoneShots, ::testing::ValuesIn(Cases()), [](const auto& row) {
  std::string name = std::string(row.param.shot->suffix) + "_" + row.param.stop->name;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

}  // namespace
