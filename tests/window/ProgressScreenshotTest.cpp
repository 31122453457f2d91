// The working day in a real window, in English, Russian and German, after a 60-day career played by
// the simulated player: the running clock with the fast-forward, the day-ended clock, the
// summary with its chart, the history plot and the rent dialog of the next day. The pictures
// go to SPANNER_SHOT_DIR when it is set; the checks make sure each shows what it should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/Shell.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "sim/CareerPlayer.h"
#include "support/ShotCase.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

using test::Pixel;
using Stat = Progress::StatType;

class ProgressShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void SetUp() override {
    game_.InitGame(GetParam().language);
    // Sixty days of a career, as spanner-sim plays them.
    engine::Random career(1);
    CareerPlayer player(game_.assets, career);
    for (int day = 0; day < 60; ++day)
      player.PlayDay();

    ASSERT_NO_FATAL_FAILURE(game_.OpenScene(GetParam().Size(), "Day", [this](engine::Scene& scene) {
      engine::Node* eye = scene.CreateNode("Camera");
      eye->SetPosition({0, 2, -6});
      eye->LookAt({0, 0, 0});
      eye->AddComponent<engine::Camera>()->clearColor = {0.36f, 0.42f, 0.5f, 1};
      shell_ = BuildShell(scene);
      day_ = BuildProgression(scene, shell_);
      day_.controller->Init({}, nullptr);
    }));
  }

  void Steps(int frames) { game_.Steps(frames); }
  engine::Picture Shoot(const std::string& name, int frames = 40) {
    return game_.Shot("day-" + name + "-" + GetParam().suffix + ".png", frames);
  }
  test::Region Centre(const engine::Picture& shot) const {
    return {shot.width / 8, shot.height / 6, shot.width * 3 / 4, shot.height * 2 / 3};
  }

  test::WindowGame game_{7};
  Shell shell_;
  Progression day_;
};

TEST_P(ProgressShots, ClockSummaryHistoryAndRentLookRight) {
  const Pixel gain{92, 173, 250};
  const Pixel loss{242, 107, 56};
  const Pixel cash{115, 209, 97};
  ASSERT_EQ(GameData::progress().Day(), 60);

  // The running clock after the day-start overlay, the fast-forward at 8x in the accent.
  Steps(150);
  day_.hud->speedButton->Click();
  day_.hud->speedButton->Click();
  const engine::Picture running = Shoot("running");
  const test::Region top{0, 0, running.width, running.height / 7};
  EXPECT_GT(test::CountBright(running, top, 200), 300);
  EXPECT_GT(test::CountNear(running, top, {250, 168, 38}, 40), 200) << "the 8x button";
  EXPECT_GT(GameData::progress().TimeRaw(), 5);

  // Today's money, then the day's end: the clock in red with its tag.
  GameData::TryPurchaseCar(std::make_shared<CarData>(), Money::Cash(2600));
  GameData::MoneyBonus(Money::Cash(500));
  GameData::progress().AddStat(Stat::Missions, 4200);
  GameData::progress().AddStat(Stat::Parts, -1350);
  GameData::PassTime(720);
  const engine::Picture ended = Shoot("ended");
  EXPECT_GT(test::CountNear(ended, {0, 0, ended.width, ended.height / 4}, {219, 77, 69}, 30), 500)
      << "the day-over tag and the red clock";

  // Every statistic at once: eight lines, seven bars with their names taking turns on two
  // lines.
  std::vector<ProgressStat> all;
  for (int type = 0; type < 7; ++type)
    all.emplace_back(static_cast<Stat>(type), (type % 2 ? -1 : 1) * 900 * (type + 1));
  all.emplace_back(Stat::Total, 2400);
  day_.dayEndScreen->Show(60, all, {});
  const engine::Picture every = Shoot("summary-all");
  EXPECT_GT(test::CountNear(every, Centre(every), loss, 30), 800);
  day_.dayEndScreen->Hide();

  // The summary: lines in the gain and loss colours, the chart with bars of both.
  day_.controller->Show();
  const engine::Picture summary = Shoot("summary");
  EXPECT_TRUE(day_.dayEndScreen->Visible());
  EXPECT_GT(test::CountNear(summary, Centre(summary), gain, 30), 1500);
  EXPECT_GT(test::CountNear(summary, Centre(summary), loss, 30), 800);

  // The history of the career: 30 days of cash as a line over the profit bars.
  day_.dayEndScreen->HistoryClicked();
  const engine::Picture history = Shoot("history");
  ASSERT_EQ(day_.historyScreen->Plotted().size(), 30u);
  EXPECT_EQ(day_.historyScreen->Plotted().front().day, 30);
  EXPECT_GT(test::CountNear(history, Centre(history), cash, 30), 800) << "the cash line";
  EXPECT_GT(test::CountNear(history, Centre(history), gain, 30), 300) << "profit bars";
  day_.historyScreen->Close();

  // Two more days, then the rent of day 63 is charged and told.
  day_.dayEndScreen->ButtonClicked();
  if (shell_.infoScreen->Visible()) shell_.infoScreen->OkButtonClicked();
  GameData::ChangeDay();
  ASSERT_EQ(GameData::progress().Day(), 62);
  const int32_t before = GameData::warehouse().Cash();
  GameData::PassTime(720);
  day_.controller->Show();
  day_.dayEndScreen->ButtonClicked();
  const engine::Picture rent = Shoot("rent", 150);
  EXPECT_TRUE(shell_.infoScreen->Visible());
  EXPECT_LT(GameData::warehouse().Cash(), before);
  EXPECT_EQ(shell_.infoScreen->titleLabel->text, Localization::GetText("ProgressEventRent_title"));
  EXPECT_GT(test::CountBright(rent, Centre(rent), 200), 300);
}

INSTANTIATE_TEST_SUITE_P(Languages, ProgressShots,
                         ::testing::Values(test::ShotCase{LanguageId::English, "en", 1280, 720},
                                           test::ShotCase{LanguageId::Russian, "ru", 1280, 720},
                                           test::ShotCase{LanguageId::Russian, "ru-4x3", 960, 720},
                                           test::ShotCase{LanguageId::German, "de", 1280, 720},
                                           test::ShotCase{LanguageId::German, "de-4x3", 960, 720}),
                         test::ShotCaseName);

}  // namespace
