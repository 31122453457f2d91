// Day events: when they happen, which one runs, the rent by level and the social link by
// language.
#include <gtest/gtest.h>

#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/progression/ProgressEvent.h"
#include "rules/text/Localization.h"
#include "support/TestWorld.h"

namespace {

using test::TestWorld;

TEST(DayEventsTest, AnEventHappensOnItsDayAndEveryPeriodAroundIt) {
  struct Case {
    int32_t day;
    int32_t repeat;
    std::vector<int32_t> yes;
    std::vector<int32_t> no;
  };
  const Case cases[] = {
      {3, 7, {3, 10, 17, 24}, {0, 4, 9, 11}},
      {10, 7, {3, 10, 17}, {4, 9, 11}},  // a whole period before the first day counts too
      {5, 0, {5}, {0, 4, 6, 12}},
      {5, -2, {5}, {3, 7}},
  };
  for (const Case& c : cases) {
    ProgressEvent event;
    event.day = c.day;
    event.repeat = c.repeat;
    for (int32_t d : c.yes)
      EXPECT_TRUE(event.InCondition(d)) << c.day << "/" << c.repeat << " " << d;
    for (int32_t d : c.no)
      EXPECT_FALSE(event.InCondition(d)) << c.day << "/" << c.repeat << " " << d;
  }
}

class DayEventsWorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteAsset("Experience", R"({"levels":[{"exp":100},{"exp":200},{"exp":300}]})");
    world.WriteAsset("Progress", R"({"time":720,"timeOffset":540,"events":[
      {"kind":"Rent","type":0,"day":7,"repeat":7,
       "rentCurve":{"keys":[{"time":0,"value":249.5},{"time":1,"value":250.5},{"time":2,"value":1000}]}},
      {"kind":"Social","type":1,"day":3,"urls":[
        {"language":30,"url":"https://ru.example/a"},
        {"language":10,"url":"https://en.example/a"},
        {"language":10,"url":"https://en.example/b"}]},
      {"kind":"RateMe","type":1,"day":7},
      {"kind":"Info","type":0,"day":1,"title":"T","descr":"D","ok":"O"},
      {"kind":"Fireworks","day":2}]})");
    world.Init();
  }
  ProgressEventPtr EventOn(int32_t day) { return GameData::progress().config->GetEvent(day); }
  TestWorld world;
};

TEST_F(DayEventsWorldTest, TheFirstFittingEventOfTheListRuns) {
  EXPECT_EQ(EventOn(0)->day, 7);  // the rent's period also reaches back to day 0
  EXPECT_NE(dynamic_cast<ProgressEventRent*>(EventOn(14).get()), nullptr);
  // On day 7 both the rent and the review prompt are due: only the rent runs.
  EXPECT_NE(dynamic_cast<ProgressEventRent*>(EventOn(7).get()), nullptr);
  EXPECT_EQ(EventOn(1)->TitleText(), ".T");
  EXPECT_EQ(EventOn(4), nullptr);
  // An unknown kind is kept as a plain message.
  EXPECT_EQ(typeid(*EventOn(2)), typeid(ProgressEvent));
}

TEST_F(DayEventsWorldTest, RentFollowsTheLevelRoundedToEvenAndEmptiesAShortBalance) {
  auto* rent = dynamic_cast<ProgressEventRent*>(EventOn(7).get());
  ASSERT_NE(rent, nullptr);
  EXPECT_EQ(rent->Price(), Money::Cash(250));  // 249.5 goes to the even 250
  GameData::experience().AddExp(150);
  GameData::experience().Levelup();
  EXPECT_EQ(rent->Price(), Money::Cash(250));  // 250.5 goes to the even 250

  GameData::warehouse().SetMoney(Money::Type::Cash, 100);
  rent->Apply();
  EXPECT_EQ(GameData::warehouse().Cash(), 0);
  ASSERT_EQ(GameData::progress().data->stats.size(), 1u);
  EXPECT_EQ(GameData::progress().data->stats[0].type, Progress::StatType::Workshop);
  EXPECT_EQ(GameData::progress().data->stats[0].value, -250);
}

TEST_F(DayEventsWorldTest, ADayOfWorkCostsTheRentSpreadOverItsPeriodRoundedUp) {
  const ProgressConfig& config = *GameData::progress().config;
  // 250 a week is 35.7 a day: 36. 1000 a week: 143 (142.9). Only repeating rent counts.
  EXPECT_EQ(config.DailyRent(0), 36);
  EXPECT_EQ(config.DailyRent(2), 143);
  ProgressConfig once;
  ProgressEventData rent;
  rent.kind = "Rent";
  rent.rentCurve = engine::Curve({{0, 700}, {10, 700}});
  once.events = {rent};
  once.AfterRead();
  EXPECT_EQ(once.DailyRent(0), 0) << "a rent charged once is not a running cost";
  once.events[0].repeat = 7;
  once.events.push_back(once.events[0]);
  once.AfterRead();
  EXPECT_EQ(once.DailyRent(4), 200) << "two weekly rents of 700";
}

TEST_F(DayEventsWorldTest, TheSocialLinkIsTheLastOneOfTheLanguageAndStaysChosen) {
  auto* social = dynamic_cast<ProgressEventSocial*>(EventOn(3).get());
  ASSERT_NE(social, nullptr);
  ASSERT_TRUE(social->ChosenUrl());
  EXPECT_EQ(social->ChosenUrl()->url, "https://en.example/b");
  social->Apply();
  EXPECT_EQ(world.device.openedUrls, (std::vector<std::string>{"https://en.example/b"}));

  // Without a link for the language in use the event does not happen; once chosen, a link
  // stays chosen.
  ProgressEventSocial fresh;
  fresh.day = 3;
  fresh.urls = {{LanguageId::German, "https://de.example"}};
  EXPECT_FALSE(fresh.InCondition(3));
  EXPECT_TRUE(social->InCondition(3));
}

TEST_F(DayEventsWorldTest, TheReviewPromptGoesToTheDevice) {
  ProgressEventPtr rateMe = GameData::progress().config->Events()[2];
  rateMe->Apply();
  EXPECT_EQ(world.device.reviewRequests, 1);
}

}  // namespace
