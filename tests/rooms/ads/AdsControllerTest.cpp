// The ads controller with its providers: readiness, the showing sequence, cooldowns across
// restarts, the interstitial switch, the player's switch, the bounded wait and rewards.
#include <vector>

#include "rooms/ads/AdsController.h"
#include "rooms/ads/AdsFixture.h"
#include "rooms/ads/AdsProvider.h"
#include "rooms/ads/AdsProviderVantor.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"
#include "support/FakeAds.h"

namespace {

using engine::VideoAdResult;
using Kind = AdsController::ProviderKind;

// Shows are recorded in the fixture, not in the scene, so results keeps its entries across
// Restart() and a test can compare the whole history of its callbacks in order.
class AdsControllerTest : public test::AdsFixture {
 protected:
  // Days pass until the interstitial's minimum day.
  void ReachDay(int day) {
    // Days only move forward here: ReachDay(3) after ReachDay(2) adds one day, and a day already
    // reached changes nothing.
    while (GameData::progress().Day() < day)
      GameData::ChangeDay();
  }
  std::vector<AdResult> results;
  AdCallback Record() {
    return [this](AdResult r) { results.push_back(r); };
  }
};

TEST_F(AdsControllerTest, TheDummyProviderEndsEveryShowingWatchedAfterTheLoadingOverlay) {
  Build(Kind::Dummy);
  ASSERT_NE(controller->provider, nullptr);
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale));
  EXPECT_TRUE(controller->Ready(AdPlacement::CarDiagnose));

  controller->Show(AdPlacement::CarSale, Record());
  EXPECT_TRUE(controller->Showing());
  EXPECT_TRUE(loading->Visible()) << "the overlay shows at once";
  // 1.9 s and then 0.4 s stop clearly before and after the two-second mark, so the rounding of
  // summed 0.1 s frames cannot decide the outcome.
  Frames(1.9f);
  EXPECT_TRUE(loading->Visible());
  EXPECT_TRUE(results.empty()) << "nothing ends before the two seconds are over";
  Frames(0.4f);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_FALSE(loading->Visible());
  EXPECT_FALSE(controller->Showing());
  // The cooldown started with the showing.
  EXPECT_FALSE(controller->Ready(AdPlacement::CarSale));
  // Both video placements have a 120 s cooldown, but each counts its own: showing the sale video
  // leaves the diagnosis one ready.
  EXPECT_TRUE(controller->Ready(AdPlacement::CarDiagnose));
}

TEST_F(AdsControllerTest, CooldownsHoldAcrossRestartsOnTheDeviceClock) {
  Build();
  controller->Show(AdPlacement::MoneyBonus, Record());
  // 2.1 s carries the showing past the overlay's two seconds, so the service has been asked for
  // the video before the test reports its end.
  Frames(2.1f);
  service->Finish(VideoAdResult::Finished);
  Frame();
  ASSERT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_FALSE(controller->Ready(AdPlacement::MoneyBonus));

  // Frames() moves scene time only, so the device clock still stands at the moment of the showing
  // and 599 s leaves exactly one of the 600. Restart() builds fresh models, so the cooldown can
  // only come from what was saved.
  AdvanceClock(599);
  Restart();
  EXPECT_FALSE(controller->Ready(AdPlacement::MoneyBonus)) << "one second of 600 left";
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale));
  AdvanceClock(1);
  EXPECT_TRUE(controller->Ready(AdPlacement::MoneyBonus));
}

TEST_F(AdsControllerTest, AClockSetBackCannotKeepAPlacementAwayForLongerThanItsCooldown) {
  Build();
  controller->Show(AdPlacement::CarSale, Record());
  Frames(2.1f);
  service->Finish(VideoAdResult::Finished);
  Frame();
  // The device clock goes back a year: the saved moment lies a year and 120 s ahead.
  AdvanceClock(-365LL * 24 * 3600);
  test::LogCapture log;
  Restart();
  EXPECT_FALSE(controller->Ready(AdPlacement::CarSale));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "CarSale"));
  // 120 s is the sale's full cooldown. Taken at its word, the saved moment would still be a year
  // away, so being ready here shows that the remaining wait was cut to one cooldown.
  AdvanceClock(120);
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale)) << "back after one cooldown";
}

TEST_F(AdsControllerTest, InterstitialsWaitForTheMinimumDayAndStopForGoodWhenSwitchedOff) {
  Build();
  ReachDay(2);
  EXPECT_FALSE(controller->Ready(AdPlacement::DayEnd)) << "day 2 of a minimum day 3";
  // A refused showing calls back inside Show(): the result is read with no frame run in between,
  // and the service was not asked.
  controller->Show(AdPlacement::DayEnd, Record());
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_TRUE(service->shows.empty());
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale)) << "the sale video has no minimum day";

  ReachDay(3);
  EXPECT_TRUE(controller->Ready(AdPlacement::DayEnd));
  GameData::DisableIntestital();
  EXPECT_FALSE(controller->Ready(AdPlacement::DayEnd));
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale));
  // The restart checks that the switch is saved, while rewarded videos stay available.
  Restart();
  EXPECT_FALSE(controller->Ready(AdPlacement::DayEnd));
  EXPECT_TRUE(controller->Ready(AdPlacement::MoneyBonus));
}

TEST_F(AdsControllerTest, WithVideosSwitchedOffNothingIsReadyAndNothingIsShown) {
  Build(Kind::Dummy);
  // Day 5 is past the minimum day 3, so the day-end video can be refused only because of the
  // player's switch.
  ReachDay(5);
  GameData::settings().SetVideos(false);
  for (AdPlacement p : {AdPlacement::DayEnd, AdPlacement::CarSale, AdPlacement::MoneyBonus,
                        AdPlacement::CarDiagnose}) {
    EXPECT_FALSE(controller->Ready(p)) << AdPlacementName(p);
    controller->Show(p, Record());
  }
  EXPECT_EQ(results, std::vector<AdResult>(4, AdResult::Failed));
  EXPECT_FALSE(loading->Visible());
  EXPECT_FALSE(controller->Showing());
  // No cooldown started: switched on again, everything is ready at once.
  Restart(Kind::Dummy);
  EXPECT_FALSE(controller->Ready(AdPlacement::CarSale)) << "the switch is saved";
  GameData::settings().SetVideos(true);
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale));
  EXPECT_TRUE(controller->Ready(AdPlacement::DayEnd));
}

// Each placement pays on a finished video, once, and never on a skipped or failed one, also
// when the service repeats its report or sends it after the game stopped waiting.
TEST_F(AdsControllerTest, ARewardIsPaidOnceOnFinishedAndNeverOnSkippedOrFailed) {
  // paid is how many times the callback should see a rewarded result, whatever the placement; only
  // the money bonus also changes the cash.
  struct Case {
    AdPlacement placement;
    VideoAdResult result;
    int paid;
  };
  const Case cases[] = {
      {AdPlacement::MoneyBonus, VideoAdResult::Finished, 1},
      {AdPlacement::MoneyBonus, VideoAdResult::Skipped, 0},
      {AdPlacement::MoneyBonus, VideoAdResult::Failed, 0},
      {AdPlacement::CarSale, VideoAdResult::Finished, 1},
      {AdPlacement::CarSale, VideoAdResult::Skipped, 0},
      {AdPlacement::CarDiagnose, VideoAdResult::Finished, 1},
      {AdPlacement::CarDiagnose, VideoAdResult::Failed, 0},
      {AdPlacement::DayEnd, VideoAdResult::Finished, 1},
  };
  // Needed for the DayEnd case, which would be refused before day 3.
  ReachDay(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(AdPlacementName(c.placement)) + " " +
                 engine::VideoAdResultName(c.result));
    AdvanceClock(3600);  // every cooldown is over
    // The service must be replaced before Build(), which hands its pointer to the controller. A
    // new one also starts with an empty list of shows, so the count of one below holds for every
    // case.
    NewService();
    Build();
    // Read anew for each case, since money paid by an earlier case stays in the warehouse.
    const int32_t cash = GameData::warehouse().Cash();
    int paid = 0;
    int calls = 0;
    // calls counts every report that reaches the caller and paid only the rewarded ones, so a
    // repeated skip would be caught as well as a repeated payment.
    controller->Show(c.placement, [&](AdResult result) {
      ++calls;
      if (!Rewarded(result)) return;
      ++paid;
      if (c.placement == AdPlacement::MoneyBonus)
        GameData::MoneyBonus(GameData::ads().BonusMoneyVideoAmount());
    });
    Frames(2.1f);
    ASSERT_EQ(service->shows.size(), 1u);
    service->Finish(c.result);
    service->Finish(service->shows[0], c.result);  // the same report again
    Frames(0.5f);
    service->Finish(service->shows[0], VideoAdResult::Finished);  // a late, different one
    // Frames run after the late report too, so a controller that acted on it during an update
    // would be noticed. After a skipped video this Finished would otherwise pay.
    Frames(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(paid, c.paid);
    // A finished bonus video adds 1 * 500, the amount in the fixture's Ads asset; a skipped or
    // failed one adds 0 * 500.
    const int32_t bonus = c.placement == AdPlacement::MoneyBonus ? c.paid * 500 : 0;
    EXPECT_EQ(GameData::warehouse().Cash(), cash + bonus);
  }
}

TEST_F(AdsControllerTest, AServiceThatNeverAnswersEndsTheShowingAfterTheBoundedWait) {
  Build();
  controller->maxWaitSeconds = 10;
  test::LogCapture log;
  controller->Show(AdPlacement::CarSale, Record());
  Frames(2.1f);
  ASSERT_EQ(service->shows, std::vector<std::string>{"sale"});
  // The wait counts from the start of the video, not from Show(): about 9.6 of the 10 seconds have
  // passed here, though the showing is 11.6 s old. One more second takes it over the limit.
  Frames(9.5f);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(loading->Visible());
  Frames(1.0f);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
  EXPECT_FALSE(loading->Visible());
  // The service is told once that its video is no longer awaited.
  EXPECT_EQ(service->abandons, 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "did not finish"));

  // Its late report neither pays nor closes the next showing.
  AdvanceClock(3600);
  controller->Show(AdPlacement::CarDiagnose, Record());
  Frames(2.1f);
  // The report names the sale while the diagnosis video runs, so it must be told apart by
  // placement id. The next Finish() gives no id and ends the running video.
  service->Finish("sale", VideoAdResult::Finished);
  Frames(0.5f);
  EXPECT_EQ(results.size(), 1u) << "the diagnosis video is still running";
  service->Finish(VideoAdResult::Skipped);
  Frame();
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Failed, AdResult::Skipped}));
}

TEST_F(AdsControllerTest, OneShowingAtATime) {
  Build();
  controller->Show(AdPlacement::CarSale, Record());
  std::vector<AdResult> second;
  // A separate list keeps the refused request's result apart from that of the showing still in
  // progress.
  controller->Show(AdPlacement::MoneyBonus, [&](AdResult r) { second.push_back(r); });
  EXPECT_EQ(second, std::vector<AdResult>{AdResult::Failed}) << "refused at once";
  Frames(2.1f);
  EXPECT_EQ(service->shows, std::vector<std::string>{"sale"});
  EXPECT_TRUE(controller->Ready(AdPlacement::MoneyBonus)) << "its cooldown did not start";
  service->Finish(VideoAdResult::Finished);
  Frame();
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
}

TEST_F(AdsControllerTest, TheServiceIsSetUpFromTheConfigurationAndAskedByPlacementId) {
  Build();
  EXPECT_TRUE(service->initialized);
  EXPECT_EQ(service->gameId, "game-7");
  auto* vantor = dynamic_cast<AdsProviderVantor*>(controller->provider);
  ASSERT_NE(vantor, nullptr);
  // The asset lists five entries, two of them for the sale, and they come down to one per
  // placement.
  ASSERT_EQ(vantor->placements.size(), 4u);
  // The last of two entries for the sale holds.
  EXPECT_EQ(vantor->config->GetPlacementId(AdPlacement::CarSale), "sale");
  service->ready.erase("diag");
  EXPECT_FALSE(controller->Ready(AdPlacement::CarDiagnose)) << "the service has none ready";
  EXPECT_TRUE(controller->Ready(AdPlacement::CarSale));
  // Started without waiting for the overlay when the scene has none.
  Build(Kind::Vantor, false);
  // No frame runs between Show() and the check: without an overlay the service is asked within the
  // call itself.
  controller->Show(AdPlacement::CarSale, Record());
  EXPECT_EQ(service->shows, std::vector<std::string>{"sale"});
}

TEST_F(AdsControllerTest, WithoutAServiceThereIsNoProviderAndNothingIsEverReady) {
  test::LogCapture log;
  // The fixture's constructor already made a service, so it is dropped before Build() passes the
  // pointer, now null, to the controller.
  serviceOwned.reset();
  service = nullptr;
  Build();
  EXPECT_EQ(controller->provider, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Ads provider was not created!"));
  EXPECT_FALSE(controller->Ready(AdPlacement::CarSale));
  // Even with no provider the callback runs, so a caller waiting for a result is not left hanging.
  controller->Show(AdPlacement::CarSale, Record());
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Failed});
}

TEST_F(AdsControllerTest, FindGivesTheSceneControllerOrATestDoubleMadeOverIt) {
  Build();
  EXPECT_EQ(IAdsController::Find(), controller);
  {
    test::FakeAds fake;
    EXPECT_EQ(IAdsController::Find(), &fake);
    fake.SetReady(AdPlacement::CarSale, false);
    std::vector<AdResult> got;
    // The placement set as not ready fails at once, while the second stays open until Finish(),
    // which gives the order Failed, Skipped.
    fake.Show(AdPlacement::CarSale, [&](AdResult r) { got.push_back(r); });
    fake.Show(AdPlacement::MoneyBonus, [&](AdResult r) { got.push_back(r); });
    fake.Finish(AdResult::Skipped);
    EXPECT_EQ(got, (std::vector<AdResult>{AdResult::Failed, AdResult::Skipped}));
  }
  // The double steps in for as long as it lives; once its scope ends, the scene's controller is
  // found again.
  EXPECT_EQ(IAdsController::Find(), controller);
  // Destroying the scene takes its controller along, and Find() must then give null rather than a
  // pointer to the destroyed one.
  scene.reset();
  EXPECT_EQ(IAdsController::Find(), nullptr);
}

}  // namespace
