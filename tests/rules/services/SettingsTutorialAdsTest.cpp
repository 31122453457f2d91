// The settings, tutorial and advertising models: who is told what, what is saved when, the
// tutorial's step matching and the placements' cooldowns on the device clock.
#include <gtest/gtest.h>

#include "rules/facade/GameData.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"
#include "support/TestWorld.h"

namespace {

using test::LogCapture;
using test::TestWorld;

// One second of the device clock in file-time ticks.
constexpr int64_t kSecond = 10'000'000;

// ISettingsListener is told of sound and music only. A language change has no callback here, so
// the number of calls must stay the same after one.
class RecordingSettingsListener : public ISettingsListener {
 public:
  std::vector<std::string> calls;
  void OnSoundChanged(bool value) override { calls.push_back(value ? "sound on" : "sound off"); }
  void OnMusicChanged(bool value) override { calls.push_back(value ? "music on" : "music off"); }
};

class RecordingTutorialListener : public ITutorialListener {
 public:
  std::vector<TutorialScreenType> screens;
  void OnScreenChanged(TutorialScreenType screenType) override { screens.push_back(screenType); }
};

// With the second subscription counted, each switch would be recorded twice and four calls would
// give eight lines. Every setter writes once, even when the value does not change.
TEST(SettingsTest, EverySwitchSavesAndNotifiesAndTheLanguageOnlySaves) {
  TestWorld world;
  world.Init();
  Settings& settings = GameData::settings();
  RecordingSettingsListener listener;
  settings.Subscribe(&listener);
  settings.Subscribe(&listener);  // a second subscription is ignored
  // Drops whatever Init wrote, so that the counts below belong to the setters alone.
  world.Store().ClearWrites();

  settings.SoundTurn();
  settings.SoundTurn();
  settings.MusicTurn();
  settings.SetMusic(false);  // unchanged, still saved and told
  EXPECT_EQ(listener.calls,
            (std::vector<std::string>{"sound off", "sound on", "music off", "music off"}));
  EXPECT_EQ(world.Store().writes.size(), 4u);

  settings.SetLanguage(LanguageId::Russian);
  EXPECT_EQ(listener.calls.size(), 4u);
  EXPECT_EQ(world.Store().writes.size(), 5u);

  // After the restart the models are fetched from GameData again, not through the reference taken
  // earlier. Sound was switched twice and is on again, music ended off.
  world.Restart();
  EXPECT_TRUE(GameData::settings().Sound());
  EXPECT_FALSE(GameData::settings().Music());
  EXPECT_EQ(GameData::settings().Language(), LanguageId::Russian);
}

// A step matches when both its mission and its screen do. Mission -1 accepts any mission and
// screen None any screen, so a step with both matches mission 7 in the warehouse. The first case
// fails on the mission alone, 2 against 1, although its screen would accept the map.
TEST(TutorialStepTest, InConditionMatchesMissionAndScreen) {
  struct Case {
    TutorialStepType type;
    int32_t mission;
    TutorialScreenType screen;
    int32_t cMission;
    TutorialScreenType cScreen;
    bool expected;
  };
  using S = TutorialScreenType;
  using T = TutorialStepType;
  const Case cases[] = {
      {T::Screen, 2, S::None, 1, S::Map, false},
      {T::Screen, -1, S::Map, 1, S::Map, true},
      {T::Screen, -1, S::Map, 1, S::Garage, false},
      {T::Screen, -1, S::None, 7, S::Warehouse, true},
      {T::Screen, 0, S::Workshop, 0, S::Workshop, true},
      // A completion step of mission 0 waits for one mission finished.
      {T::MissionComplete, 0, S::None, 1, S::Workshop, true},
      {T::MissionComplete, 0, S::None, 0, S::Workshop, false},
      {T::MissionStart, 0, S::None, 0, S::Workshop, true},
  };
  for (const Case& c : cases) {
    TutorialStep step;
    step.type = c.type;
    step.mission = c.mission;
    step.screenType = c.screen;
    EXPECT_EQ(step.InCondition(c.cMission, c.cScreen), c.expected)
        << "mission " << c.mission << " screen " << static_cast<int>(c.screen) << " against "
        << c.cMission << "/" << static_cast<int>(c.cScreen);
  }
}

// Changing to the same screen twice announces it twice. A step added twice is kept once but
// written both times. The available steps are those of the asset that are not yet recorded, in the
// asset's order, so welcome and garage remain.
TEST(TutorialTest, ScreensAreAlwaysAnnouncedAndStepsRecordedOnce) {
  TestWorld world;
  world.WriteAsset("Tutorial", R"({"steps":[{"name":"welcome"},{"name":"map","screenType":5},
                                            {"name":"garage","screenType":6}]})");
  world.Init();
  ::Tutorial& tutorial = GameData::tutorial();
  RecordingTutorialListener listener;
  tutorial.Subscribe(&listener);
  EXPECT_EQ(tutorial.CurrentScreen(), TutorialScreenType::None);
  tutorial.ChangeScreen(TutorialScreenType::Map);
  tutorial.ChangeScreen(TutorialScreenType::Map);
  EXPECT_EQ(listener.screens,
            (std::vector<TutorialScreenType>{TutorialScreenType::Map, TutorialScreenType::Map}));

  // Changes of screen come before this, so only the two AddStep calls are counted.
  world.Store().ClearWrites();
  tutorial.AddStep("map");
  tutorial.AddStep("map");  // recorded once, saved both times
  EXPECT_EQ(world.Store().writes.size(), 2u);
  EXPECT_TRUE(tutorial.StepCompleted("map"));
  auto available = tutorial.GetAvailableSteps();
  ASSERT_EQ(available.size(), 2u);
  EXPECT_EQ(available[0].name, "welcome");
  EXPECT_EQ(available[1].name, "garage");
  // Done while the model it subscribed to is still in use, before the restart.
  tutorial.Unsubscribe(&listener);

  world.Restart();
  EXPECT_EQ(GameData::tutorial().data->tutorialSteps, (std::vector<std::string>{"map"}));
  // The recorded steps come back from the store, but the current screen is not part of the record
  // and starts at None again.
  EXPECT_EQ(GameData::tutorial().CurrentScreen(), TutorialScreenType::None);
}

class AdsTest : public ::testing::Test {
 protected:
  // Asset and clock are set before Init, so the models start with both in place. Placements 0, 1
  // and 2 are DayEnd, CarSale and MoneyBonus; CarDiagnose has no entry.
  void SetUp() override {
    world.WriteAsset("Ads", R"({"minDay":3,"bonusMoneyVideoAmount":{"type":0,"amount":400},
      "items":[{"placement":0,"type":0,"cooldown":300},{"placement":1,"type":1,"cooldown":600},
               {"placement":2,"type":1,"cooldown":600}]})");
    // File times count from 1601, so the offset of the Unix epoch is added to the seconds since
    // 1970. The LL suffix keeps the product of about 1.7 * 10^16 in 64 bits.
    world.clock.SetUtcNow(engine::kFileTimeUnixEpoch + 1'700'000'000LL * kSecond);
    world.Init();
  }
  TestWorld world;
};

TEST_F(AdsTest, APlacementIsReadyAtOnceAndAgainAfterItsCooldownAlsoAfterARestart) {
  Ads& ads = GameData::ads();
  EXPECT_EQ(ads.BonusMoneyVideoAmount(), Money::Cash(400));
  EXPECT_TRUE(ads.Ready(AdPlacement::CarSale));
  ads.Show(AdPlacement::CarSale);
  EXPECT_FALSE(ads.Ready(AdPlacement::CarSale));
  EXPECT_TRUE(ads.Ready(AdPlacement::MoneyBonus));  // each placement has its own cooldown

  // The cooldown is 600 seconds: after 599 the placement is still closed, and one second later,
  // exactly at the end, it is open. The restart in between shows that the next moment is stored
  // and not only held in memory.
  world.clock.SetUtcNow(world.clock.UtcNowFileTime() + 599 * kSecond);
  world.Restart();
  EXPECT_FALSE(GameData::ads().Ready(AdPlacement::CarSale));
  world.clock.SetUtcNow(world.clock.UtcNowFileTime() + kSecond);
  EXPECT_TRUE(GameData::ads().Ready(AdPlacement::CarSale));
}

// DayEnd is the interstitial among the configured placements. The switch closes it at once,
// without a cooldown, and is stored, so it still holds after a restart.
TEST_F(AdsTest, DisabledInterstitialsAreNeverReadyButRewardedOnesAre) {
  Ads& ads = GameData::ads();
  EXPECT_TRUE(ads.Ready(AdPlacement::DayEnd));
  ads.DisableIntestital();
  EXPECT_FALSE(ads.Ready(AdPlacement::DayEnd));
  EXPECT_TRUE(ads.Ready(AdPlacement::CarSale));
  world.Restart();
  EXPECT_FALSE(GameData::ads().Ready(AdPlacement::DayEnd));
}

// Showing a placement without an entry starts no cooldown and therefore writes nothing. The day
// gate includes the minimum day itself: with minDay 3, day 2 is refused and day 3 allowed.
TEST_F(AdsTest, APlacementWithoutAnEntryHasNoCooldownAndTheDayGateIsTheMinimumDay) {
  Ads& ads = GameData::ads();
  world.Store().ClearWrites();
  ads.Show(AdPlacement::CarDiagnose);
  EXPECT_TRUE(world.Store().writes.empty());
  EXPECT_EQ(ads.GetAdType(AdPlacement::MoneyBonus), AdType::Rewarded);
  EXPECT_FALSE(ads.CanShow(2));
  EXPECT_TRUE(ads.CanShow(3));
}

// The loaded record is checked against the known placements during Init. The unknown entry goes,
// the one beside it keeps its place in the list, and the warning names the dropped id in quotes.
TEST(AdsRecordTest, StoredCooldownsOfUnknownPlacementsAreDropped) {
  TestWorld world;
  world.Store().Set(Ads::KEY, R"({"items":[{"id":"Popup","next":5},{"id":"CarSale","next":7}],)"
                              R"("interstitialDisabled":false})");
  LogCapture log;
  world.Init();
  ASSERT_EQ(GameData::ads().data->items.size(), 1u);
  EXPECT_EQ(GameData::ads().data->items[0].id, "CarSale");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"Popup\""));
}

// 1e30 seconds is far more than 64-bit ticks can hold, so the next moment has to stop at the upper
// limit. It is still not reached at INT64_MAX - 1, where a wrapped, negative moment would count as
// long past.
TEST(AdsRecordTest, AHugeCooldownCannotWrapTheNextMoment) {
  Ads::Data data;
  const int64_t now = 1;
  // Ready comes before Show and leaves the item that Show then fills. Show alone adds none, as the
  // call with an unknown id checks.
  EXPECT_TRUE(data.Ready("DayEnd", now));
  data.Show("DayEnd", 1e30f, now);
  EXPECT_FALSE(data.Ready("DayEnd", INT64_MAX - 1));
  data.Show("Unknown", 10, now);  // no item: nothing
  EXPECT_EQ(data.items.size(), 1u);
}

}  // namespace
