// The orders and the guide in a real window, the game's own main scene, in English, Russian and
// German at 16:9, 19.5:9 and 4:3: the welcome, the pointer over the orders button, the first
// mission's dialog, the settings' hints page; then a player at the jobs' level: the badges, a job
// offer with its client's portrait, the job running with its countdown, and a job's result with its
// stars. The pictures go to SPANNER_SHOT_DIR when it is set; the checks make sure each shows what
// it should.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/storage/JsonRecord.h"
#include "engine/ui/Rect.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/JobResultScreen.h"
#include "rooms/orders/MissionInfoScreen.h"
#include "rooms/orders/TutorialPointerScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "support/ShotCase.h"
#include "support/TutorialSeen.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

class OrdersShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void Open() { game_.Open(GetParam().language, GetParam().Size()); }
  void Start() { game_.StartPlay(); }

  engine::Scene& Current() { return game_.Current(); }
  template <class T>
  T* Find(const std::string& node) {
    return game_.Find<T>(node);
  }
  void Steps(int n, float dt = 1.0f / 60.0f) { game_.Steps(n, dt); }
  engine::Picture Shoot(const std::string& name) {
    return game_.Shot("orders-" + name + "-" + GetParam().suffix + ".png");
  }
  static int ColoursIn(const engine::Picture& shot, engine::Node* node) {
    return test::WindowGame::ColoursIn(shot, node);
  }

  test::WindowGame game_;
};

class OrdersPointerShots : public OrdersShots {};
class OrdersDialogShots : public OrdersShots {};

TEST_P(OrdersPointerShots, TheWelcomeThePointerAndTheFirstMission) {
  ASSERT_NO_FATAL_FAILURE(Open());
  Start();
  auto* welcome = Find<InfoScreen>("TutorialInfoScreen");
  ASSERT_TRUE(welcome->Visible());
  Shoot("welcome");
  welcome->OkButtonClicked();
  Steps(3);
  auto* pointer = Find<TutorialPointerScreen>("TutorialPointerScreen");
  ASSERT_TRUE(pointer->Visible());
  const engine::Picture pointed = Shoot("pointer");
  const TutorialPointerScreen::Element* element = pointer->ShownElement();
  ASSERT_EQ(element->target->GetNode()->Name(), "TaskButton");
  const engine::Box2 target = element->target->ScreenBox();
  const engine::Box2 over = element->button->GetRect()->ScreenBox();
  EXPECT_NEAR(over.min.x, target.min.x, 1.0f);
  EXPECT_NEAR(over.max.y, target.max.y, 1.0f);
  EXPECT_GT(ColoursIn(pointed, pointer->pointer->GetNode()), 20) << "the arrow is drawn";
  pointer->ButtonPressed();
  auto* mission = Find<MissionInfoScreen>("MissionInfoScreen");
  ASSERT_TRUE(mission->Visible());
  const engine::Picture dialog = Shoot("mission");
  EXPECT_GT(ColoursIn(dialog, mission->iconView->GetNode()), 100) << "the client's portrait";
  EXPECT_GT(ColoursIn(dialog, mission->carView->GetNode()), 150) << "the car is drawn";
  // The settings' hints page with the two hints seen so far.
  mission->Hide();
  auto* settings = Find<SettingsScreen>("SettingsScreen");
  settings->Show();
  settings->ChangeMenuItem(SettingsScreen::kHintsPage);
  Shoot("hints");
}

TEST_P(OrdersDialogShots, TheBadgesAJobOfferTheJobRunningAndItsResult) {
  // A player at the jobs' level, the story done, past the tutorial, with today's offers.
  game_.store.Set("Experience", R"({"level":6,"exp":2200,"unlockedCarTemplates":)"
                                R"(["minnowFactory","larkspurFactory"],"repairedCars":[]})");
  game_.store.Set("Missions", R"({"missionIndex":12,"active":false,"money":0,"parts":[]})");
  game_.store.Set("Progress", R"({"day":4,"time":120,"stats":[]})");
  game_.store.Set("Tutorial", test::TutorialSeenRecord(game_.assets));
  ASSERT_NO_FATAL_FAILURE(Open());
  GameData::FillJobs();
  Start();
  Shoot("badges");
  Find<WorkshopScreen>("WorkshopScreen")->MissionClicked();
  auto* offer = Find<JobInfoScreen>("JobInfoScreen");
  ASSERT_TRUE(offer->Visible());
  const engine::Picture offerShot = Shoot("job-offer");
  EXPECT_GT(ColoursIn(offerShot, offer->clientView->GetNode()), 100) << "the client's portrait";
  EXPECT_GT(ColoursIn(offerShot, offer->carView->GetNode()), 150) << "the car is drawn";
  offer->RightButtonClicked();
  ASSERT_TRUE(GameData::jobs().Active());
  for (int i = 0; i < 40; ++i)
    Steps(1, 0.25f);
  Shoot("job-running");
  // A job's result with three of five stars.
  const JobDataPtr job = GameData::jobs().Current();
  auto* result = Find<JobResultScreen>("JobResultScreen");
  result->Show(JobInfoResult{job, job->time * 3 / 4, 0.25f}, {});
  ASSERT_EQ(result->StarsShown(), 3);
  const engine::Picture resultShot = Shoot("job-result");
  EXPECT_GT(ColoursIn(resultShot, result->stars[0]->GetNode()), 5) << "a lit star";
}

// The pointer at every shape of screen in English, and in the other languages at 16:9; the
// dialogs in every language, and in English at 4:3 as well.
const test::ShotCase kPointerCases[] = {
    {LanguageId::English, "en", 1280, 720},     {LanguageId::English, "en-19x9", 1560, 720},
    {LanguageId::English, "en-4x3", 960, 720},  {LanguageId::Russian, "ru", 1280, 720},
    {LanguageId::German, "de-19x9", 1560, 720},
};
const test::ShotCase kDialogCases[] = {
    {LanguageId::English, "en", 1280, 720},
    {LanguageId::English, "en-4x3", 960, 720},
    {LanguageId::Russian, "ru", 1280, 720},
    {LanguageId::German, "de", 1280, 720},
};

INSTANTIATE_TEST_SUITE_P(Screens, OrdersPointerShots, ::testing::ValuesIn(kPointerCases),
                         test::ShotCaseName);
INSTANTIATE_TEST_SUITE_P(Screens, OrdersDialogShots, ::testing::ValuesIn(kDialogCases),
                         test::ShotCaseName);

}  // namespace
