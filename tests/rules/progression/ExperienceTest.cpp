// The experience model: thresholds, rates, the cap, level-ups, unlocked variants and the
// count of completed cars, and what it makes of a stored record that does not fit the table.
#include <gtest/gtest.h>

#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "support/TestWorld.h"

namespace {

using test::LogCapture;
using test::TestWorld;

// Keeps the arguments of each OnChanged call in order of arrival, so a test can check both how
// many notifications went out and what they carried. The tests subscribe a local by its address
// while the model lives on in the fixture's world, so they unsubscribe before the local goes out
// of scope.
class RecordingExperienceListener : public IExperienceListener {
 public:
  struct Call {
    int32_t level;
    int32_t exp;
    float rate;
  };
  std::vector<Call> calls;
  void OnChanged(int32_t level, int32_t exp, float rate) override {
    calls.push_back({level, exp, rate});
  }
};

// Thresholds 100, 250, 500: levels 0 to 2, the highest experience 499.
const char* const kTable = R"({"defalutCarTemplate":"hatch_base","levels":[
  {"exp":100,"moneyReward":500,"premiumReward":5},
  {"exp":250,"moneyReward":800,"premiumReward":8},
  {"exp":500,"moneyReward":0,"premiumReward":0}]})";

class ExperienceTest : public ::testing::Test {
 protected:
  // The table has to be in the assets before the world is initialised, which is left to Open.
  void SetUp() override { world.WriteAsset("Experience", kTable); }
  // Initialises the world and hands out the model that GameData holds. After a Restart, go through
  // GameData again instead of using this reference.
  Experience& Open() {
    world.Init();
    return GameData::experience();
  }
  TestWorld world;
};

TEST_F(ExperienceTest, LevelRateAndLevelupFollowTheThresholds) {
  Experience& exp = Open();
  RecordingExperienceListener listener;
  exp.Subscribe(&listener);

  // 120 passes the first threshold of 100, but adding experience does not raise the level by
  // itself. The level stays 0 until Levelup, and the rate stops at 1 instead of reaching 1.2.
  exp.AddExp(120);
  EXPECT_TRUE(exp.CanLevelup());
  EXPECT_FLOAT_EQ(exp.LevelRate(), 1.0f);
  // The rewards come from the entry of the current level: 500 and 5 at level 0, then 800 cash once
  // level 1 is reached.
  EXPECT_EQ(exp.LevelupCash(), Money::Cash(500));
  EXPECT_EQ(exp.LevelupPremium(), Money::Premium(5));

  exp.Levelup();
  EXPECT_EQ(exp.Level(), 1);
  EXPECT_EQ(exp.Exp(), 120);  // a level-up never takes experience away
  // From level 1 on, the rate runs between two neighbouring thresholds: (120 - 100) / (250 - 100)
  // = 0.133.
  EXPECT_NEAR(exp.LevelRate(), 20.0f / 150.0f, 1e-6);
  EXPECT_FALSE(exp.CanLevelup());
  EXPECT_EQ(exp.LevelupCash(), Money::Cash(800));

  // One call comes from AddExp and one from Levelup. The size is asserted first because the lines
  // below index into the list.
  ASSERT_EQ(listener.calls.size(), 2u);
  EXPECT_EQ(listener.calls[0].exp, 120);
  EXPECT_EQ(listener.calls[1].level, 1);
  EXPECT_NEAR(listener.calls[1].rate, 20.0f / 150.0f, 1e-6);
  exp.Unsubscribe(&listener);
}

TEST_F(ExperienceTest, ExperienceStopsBelowTheLastThresholdAndTheTopCannotBeLeft) {
  Experience& exp = Open();
  EXPECT_EQ(exp.config->MaxExp(), 499);
  exp.AddExp(10000);
  EXPECT_EQ(exp.Exp(), 499);
  exp.Levelup();
  exp.Levelup();
  EXPECT_EQ(exp.Level(), 2);
  EXPECT_TRUE(exp.IsMaxLevel());
  EXPECT_FALSE(exp.CanLevelup());
  // The cap keeps the bar from filling at the top: (499 - 250) / (500 - 250) = 0.996.
  EXPECT_LT(exp.LevelRate(), 1.0f);

  // Past the top a level-up is refused rather than leaving the table.
  LogCapture log;
  exp.Levelup();
  EXPECT_EQ(exp.Level(), 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "highest level"));
}

TEST_F(ExperienceTest, NonPositiveAmountsChangeNothingAndTellNobody) {
  Experience& exp = Open();
  RecordingExperienceListener listener;
  exp.Subscribe(&listener);
  // Forgets the writes made so far, so the check below sees just what the two AddExp calls cause.
  world.Store().ClearWrites();
  exp.AddExp(0);
  exp.AddExp(-50);
  EXPECT_EQ(exp.Exp(), 0);
  EXPECT_TRUE(listener.calls.empty());
  EXPECT_TRUE(world.Store().writes.empty());

  // A positive amount notifies before it saves, and the sum cannot wrap around.
  exp.AddExp(INT32_MAX);
  // Here the experience is already 499, so a plain 32-bit sum with INT32_MAX would overflow. The
  // value stays at 499, yet the call is saved again, which gives the second write of the key.
  exp.AddExp(INT32_MAX);
  EXPECT_EQ(exp.Exp(), 499);
  EXPECT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Experience", "Experience"}));
  exp.Unsubscribe(&listener);
}

TEST_F(ExperienceTest, UnlockedVariantsAreKeptOnceInUnlockOrder) {
  Experience& exp = Open();
  // A new game unlocks the starting variant.
  EXPECT_EQ(exp.GetUnlockedTemplates(), (std::vector<std::string>{"hatch_base"}));

  exp.TemplateUnlock("coupe_red");
  exp.TemplateUnlock("hatch_sport");
  world.Store().ClearWrites();
  exp.TemplateUnlock("coupe_red");
  EXPECT_TRUE(world.Store().writes.empty());
  EXPECT_EQ(exp.UnlockedTemplatesCount(), 3);
  EXPECT_TRUE(exp.TemplateUnlocked("hatch_sport"));
  // A variant counts as unlocked by its whole id, while the list below takes the model name:
  // "hatch" selects hatch_base and hatch_sport and leaves out coupe_red, which was unlocked
  // between them.
  EXPECT_FALSE(exp.TemplateUnlocked("hatch"));
  EXPECT_EQ(exp.GetUnlockedTemplates("hatch"),
            (std::vector<std::string>{"hatch_base", "hatch_sport"}));
  EXPECT_TRUE(exp.GetUnlockedTemplates("van").empty());
}

TEST_F(ExperienceTest, CompletedCarsAreCountedPerModel) {
  Experience& exp = Open();
  EXPECT_EQ(exp.CarRepairedCount("hatch"), 0);
  exp.RepairCar("hatch");
  exp.RepairCar("coupe");
  exp.RepairCar("hatch");
  EXPECT_EQ(exp.CarRepairedCount("hatch"), 2);
  EXPECT_EQ(exp.CarRepairedCount("coupe"), 1);

  // The count must come back from the store, so this fails if RepairCar does not save.
  world.Restart();
  EXPECT_EQ(GameData::experience().CarRepairedCount("hatch"), 2);
}

TEST_F(ExperienceTest, AStoredRecordOutsideTheTableIsBroughtBackWithAWarning) {
  struct Case {
    const char* stored;
    int32_t level;
    int32_t exp;
  };
  // Each row puts one member out of range and expects the other unchanged: level 7 becomes 2, the
  // last index of three entries, level -3 becomes 0, 90000 becomes 499 and -20 becomes 0.
  const Case cases[] = {
      {R"({"level":7,"exp":300})", 2, 300},
      {R"({"level":-3,"exp":50})", 0, 50},
      {R"({"level":1,"exp":90000})", 1, 499},
      {R"({"level":0,"exp":-20})", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each row gets a world of its own, with the table and the record in place before Init,
    // because the correction happens while the record is loaded.
    TestWorld fresh;
    fresh.WriteAsset("Experience", kTable);
    fresh.Store().Set(Experience::KEY, c.stored);
    LogCapture log;
    fresh.Init();
    Experience& exp = GameData::experience();
    EXPECT_EQ(exp.Level(), c.level);
    EXPECT_EQ(exp.Exp(), c.exp);
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Experience: stored"));
    // The model works on from there.
    exp.AddExp(1);
    // The third row starts at 499, so adding 1 shows that the cap holds after a correction too.
    EXPECT_LE(exp.Exp(), 499);
    EXPECT_GE(exp.LevelRate(), 0.0f);
  }
}

TEST(ExperienceConfigTest, AnEmptyTableIsSafe) {
  ExperienceConfig config;
  // With no last threshold to subtract from, the maximum is 0 and not -1. Levels 3 and 5 below lie
  // outside the empty table and must give zero values.
  EXPECT_EQ(config.MaxExp(), 0);
  EXPECT_TRUE(config.IsMaxLevel(0));
  EXPECT_FALSE(config.CanLevelUp(0, 1000));
  EXPECT_FLOAT_EQ(config.GetLevelRate(3, 10), 0.0f);
  EXPECT_EQ(config.GetLevelupCashReward(5), Money::Cash(0));
}

}  // namespace
