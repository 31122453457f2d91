// Client jobs: the payment of a finished job, the offer generator, the model's operations and
// what it makes of stored jobs that do not fit the game.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/RecordStore.h"
#include "rules/business/ClientsConfig.h"
#include "rules/business/JobInfo.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "support/TestCars.h"

namespace {

using test::LogCapture;
using test::TestWorld;

// Follows client jobs from generation through acceptance and payment to being loaded again.
// JobWithFee builds a bare job for the payment and text tests, which need no game around them. The
// other tests use a fixture with fixed curves and weights, let the config or the Jobs model
// generate offers from seeded random numbers, and check rules that hold for any draw. The last
// tests damage the saved record on purpose, restart the world and look at what loading repairs or
// drops.
JobDataPtr JobWithFee(int32_t fee) {
  auto job = std::make_shared<JobData>();
  job->fee = fee;
  job->exp = 70;
  job->carData = std::make_shared<CarData>();
  job->carData->id = "testcar";
  return job;
}

TEST(JobInfoResultTest, FeeAndStarsGrowWithTheTimeLeft) {
  struct Case {
    int32_t fee;
    float rate;
    int32_t paid;
    int32_t stars;
  };
  // The last two rows fix the rounding: 5 * 1.5 = 7.5 becomes 8, while 3 * 1.5 = 4.5 becomes 4.
  const Case cases[] = {
      {1000, 1.0f, 2000, 5},
      {1000, 0.5f, 1500, 5},
      {1000, 0.25f, 1250, 3},
      {1000, 0.01f, 1010, 1},
      {1000, 0.0f, 1000, 0},
      {1000, -0.4f, 1000, 0},
      {1000, 3.0f, 2000, 5},
      // Halves go to the even neighbour.
      {5, 0.5f, 8, 5},
      {3, 0.5f, 4, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fee << " at " << c.rate);
    JobInfoResult result{JobWithFee(c.fee), 0, c.rate};
    EXPECT_EQ(result.Fee(), Money::Cash(c.paid));
    EXPECT_EQ(result.Speed(), c.stars);
  }
  JobInfoResult overrun{JobWithFee(100), 500, 0.0f};
  EXPECT_EQ(overrun.DescrText(), ".MissionCustomDescr_0");
  EXPECT_EQ(overrun.CarId(), "testcar");
  EXPECT_EQ(overrun.Exp(), 70);
  EXPECT_EQ(JobInfoResult{}.Fee(), Money::Cash(0));  // no job: nothing, no crash
}

// Clients are numbered 1 to 36. A number just outside at either end, 0 or 37, becomes client 1,
// and the warning names the bad number.
TEST(ClientsConfigTest, PortraitNamesHaveThreeDigitsAndBadNumbersFallBack) {
  EXPECT_EQ(ClientsConfig::GetName(7), "Clients/Client007");
  EXPECT_EQ(ClientsConfig::GetName(36), "Clients/Client036");
  LogCapture log;
  EXPECT_EQ(ClientsConfig::ClampClientId(37, "test"), 1);
  EXPECT_EQ(ClientsConfig::ClampClientId(0, "test"), 1);
  EXPECT_EQ(ClientsConfig::ClampClientId(12, "test"), 12);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "client 37"));
}

class JobsTest : public ::testing::Test {
 protected:
  // Three classes of at most 5 sum to at most 15, which is where the difficulty curve ends. A sum
  // of 7 gives 7 / 3 = 2.33, cut to 2.
  void SetUp() override {
    // The curve maps a draw of [0, 1] onto the classes 0..5; the difficulty is a third of the
    // summed classes.
    world.WriteAsset("Jobs", R"({"maxJobsPerDay":3,"unlockLevel":6,
      "conditions":{"conditions":[{"type":0,"weights":[1,0,0,0,0]},{"type":1,"weights":[3,1,0,0,0]},
        {"type":2,"weights":[1,2,1,0,0]},{"type":3,"weights":[0,1,2,1,0]},
        {"type":4,"weights":[0,0,1,2,1]},{"type":5,"weights":[0,0,0,1,2]}]},
      "jobConditionsCurve":{"keys":[{"time":0,"value":0},{"time":1,"value":5}]},
      "difficultyCurve":{"keys":[{"time":0,"value":0},{"time":15,"value":5}]}})");
    test::WriteTestCars(world);
    world.Init();
  }
  test::CarRegistryGuard guard;
  TestWorld world;
};

// Draws 120 jobs and checks relations instead of fixed values, so another seed should pass as
// well. The fee is the variant's full price less the price of the car as delivered, and each point
// of the class sum is worth 35 exp: classes 1, 2 and 4 give 245.
TEST_F(JobsTest, GeneratedJobsAreNeverPerfectAndPayWhatTheRepairRestores) {
  const JobsConfig& config = *GameData::jobs().config;
  engine::Random random(7);
  for (int round = 0; round < 40; ++round) {
    auto jobs = config.CreateJobs({"testcar_a", "testcar_b"}, world.Assets(), random);
    ASSERT_EQ(jobs.size(), 3u);
    for (const JobDataPtr& job : jobs) {
      ASSERT_TRUE(job->carData);
      ASSERT_EQ(job->conditions.size(), 3u);
      int32_t sum = 0;
      for (int32_t c : job->conditions) {
        EXPECT_GE(c, 0);
        EXPECT_LE(c, 5);
        sum += c;
      }
      // A sum of 0 would mean a car with nothing to repair.
      EXPECT_GT(sum, 0);
      EXPECT_EQ(job->exp, sum * 35);
      CarTemplatePtr item = CarTemplates::GetItem(job->templateId);
      ASSERT_TRUE(item);
      EXPECT_EQ(job->carData->templateId, job->templateId);
      EXPECT_EQ(job->fee, item->price - job->carData->price);
      // The factor 3.0 is the default timeRate, as the fixture's asset doesn't set one.
      EXPECT_EQ(job->time, engine::RoundToInt(3.0f * static_cast<float>(job->carData->time)));
      EXPECT_GE(job->clientId, 1);
      EXPECT_LE(job->clientId, 36);
      EXPECT_GE(job->dialogIndex, 0);
      EXPECT_LT(job->dialogIndex, 10);
      // Past Expert the curve's value is held at Expert.
      EXPECT_EQ(static_cast<int32_t>(job->difficulty),
                std::min(engine::TruncToInt(static_cast<float>(sum) / 3.0f), 3));
    }
  }
}

TEST_F(JobsTest, ACurveThatOnlyGivesPerfectCarsDoesNotHang) {
  // A copy, so the flat curve doesn't reach the config the game is using.
  JobsConfig config = *GameData::jobs().config;
  config.jobConditionsCurve = engine::Curve();  // 0 everywhere: every class perfect
  engine::Random random(1);
  LogCapture log;
  auto conditions = config.CreateConditions(config.conditions, random);
  // Drawing again until a class is above 0 would never end with this curve. The generator gives up
  // with a warning and makes the first class 1, which keeps the rule that no job is perfect.
  EXPECT_EQ(conditions, (std::vector<int32_t>{1, 0, 0}));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "only perfect cars"));
}

// Both an empty list and an id of no variant give an empty result, not a list holding null jobs.
TEST_F(JobsTest, NoUnlockedVariantGivesNoOffers) {
  engine::Random random(1);
  LogCapture log;
  EXPECT_TRUE(GameData::jobs().config->CreateJobs({}, world.Assets(), random).empty());
  EXPECT_TRUE(
      GameData::jobs().config->CreateJobs({"nothing_here"}, world.Assets(), random).empty());
}

class RecordingJobsListener : public IJobsListener {
 public:
  std::vector<std::string> calls;
  void OnJobStarted() override { calls.push_back("started"); }
  void OnJobFinished() override { calls.push_back("finished"); }
  void OnJobsFilled() override { calls.push_back("filled"); }
};

// The level that unlocks jobs counts as unlocked: 5 is too low, 6 is enough.
TEST_F(JobsTest, FillAcceptAndFinishKeepTheRecordAndTellTheListeners) {
  Jobs& jobs = GameData::jobs();
  RecordingJobsListener listener;
  jobs.Subscribe(&listener);
  EXPECT_FALSE(jobs.Unlocked(5));
  EXPECT_TRUE(jobs.Unlocked(6));
  engine::Random random(3);
  jobs.Fill({"testcar_a"}, random);
  ASSERT_EQ(jobs.Items().size(), 3u);
  // Holds its own pointer, because Accept takes the job out of the offers and leaves two.
  JobDataPtr second = jobs.Items()[1];
  jobs.Accept(second);
  EXPECT_TRUE(jobs.Active());
  EXPECT_EQ(jobs.Current(), second);
  EXPECT_EQ(jobs.Items().size(), 2u);
  jobs.Fill({"testcar_a"}, random);  // a new day: new offers, the job goes on
  EXPECT_EQ(jobs.Current(), second);
  EXPECT_TRUE(jobs.Active());
  // Only the active flag is cleared, so Current alone doesn't tell whether a job is running.
  // Callers have to ask Active.
  jobs.Finish();
  EXPECT_FALSE(jobs.Active());
  EXPECT_EQ(jobs.Current(), second);  // the last job stays in the record
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"filled", "started", "filled", "finished"}));
  jobs.Unsubscribe(&listener);

  // If an operation had changed the record without saving it, the text after the restart would
  // differ from this one.
  const std::string saved = engine::json::ToJson(*jobs.data);
  world.Restart();
  EXPECT_EQ(engine::json::ToJson(*GameData::jobs().data), saved);
}

// The fee shown before the start is the plain 900, without the bonus for speed that the result
// adds.
TEST_F(JobsTest, JobInfoTextsComeFromTheJob) {
  JobDataPtr job = JobWithFee(900);
  job->dialogIndex = 4;
  job->time = 90;
  JobInfo info{"title", job, "Label_close", nullptr, "Label_start", nullptr};
  EXPECT_EQ(info.DialogText(), ".MissionCustom_4");
  EXPECT_EQ(info.Fee(), Money::Cash(900));
  EXPECT_EQ(info.TimeText(), Progress::GetTimeText(90));
}

// Of three offers one is accepted, leaving two. The first loses both its own variant and its
// car's, so it is dropped. The second keeps a known variant, so its client 99 becomes 1, its
// difficulty 12 becomes Easy and its single class is filled up with zeros. The running job takes
// over its car's variant, testcar_a, and stays active.
TEST_F(JobsTest, StoredJobsThatDoNotFitAreMendedOrDropped) {
  Jobs& jobs = GameData::jobs();
  engine::Random random(5);
  jobs.Fill({"testcar_a"}, random);
  jobs.Accept(jobs.Items()[0]);
  auto& items = jobs.data->items;
  items[0]->templateId = "no_such_variant";    // the car's own variant is still known
  items[0]->carData->templateId = "gone_too";  // not even that: dropped
  items[1]->clientId = 99;
  items[1]->difficulty = static_cast<Mission::Difficulty>(12);
  items[1]->conditions = {2};
  jobs.Current()->templateId = "no_such_variant";
  jobs.Current()->carData->templateId = "testcar_a";
  // The edits above bypass the model's operations, so the record has to be saved by hand for the
  // restart to see them.
  engine::SaveRecord(world.Store(), Jobs::KEY, *jobs.data);

  // Set up before the restart, since the warnings are given while the record is loaded.
  LogCapture log;
  world.Restart();
  Jobs& loaded = GameData::jobs();
  ASSERT_EQ(loaded.Items().size(), 1u);
  EXPECT_EQ(loaded.Items()[0]->clientId, 1);
  EXPECT_EQ(loaded.Items()[0]->difficulty, Mission::Difficulty::Easy);
  EXPECT_EQ(loaded.Items()[0]->conditions, (std::vector<int32_t>{2, 0, 0}));
  EXPECT_TRUE(loaded.Active());
  EXPECT_EQ(loaded.Current()->templateId, "testcar_a");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "\"no_such_variant\""));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "client 99"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "difficulty 12"));
}

TEST_F(JobsTest, AnActiveJobWhoseVariantIsGoneEndsButTheCarStays) {
  Jobs& jobs = GameData::jobs();
  engine::Random random(5);
  jobs.Fill({"testcar_a"}, random);
  jobs.Accept(jobs.Items()[0]);
  // With the job's and the car's variant both unknown there is nothing to mend from, unlike the
  // running job in the test above, so the job stops being active.
  jobs.Current()->templateId = "gone";
  jobs.Current()->carData->templateId = "gone";
  engine::SaveRecord(world.Store(), Jobs::KEY, *jobs.data);
  LogCapture log;
  world.Restart();
  EXPECT_FALSE(GameData::jobs().Active());
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "no longer active"));
}

}  // namespace
