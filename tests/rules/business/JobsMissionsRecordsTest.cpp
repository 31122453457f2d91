// The stored records of the jobs and missions models.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/RecordStore.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "support/TestWorld.h"

namespace {

using engine::json::ToJson;
using test::TestWorld;

// Checks the JSON text of the jobs and missions records in both directions: what a new model would
// save, and what stored text turns into. Read puts the text under a key in a fresh store, flushes
// it and loads it as the requested record type, so no model takes part and nothing is mended on
// the way. The record comes back by value and outlives the store it was read from.
template <class Record>
Record Read(const char* key, const std::string& stored) {
  TestWorld world;
  world.Store().Set(key, stored);
  world.Store().Flush();
  return engine::LoadRecord<Record>(world.Store(), key);
}

TEST(JobsMissionsRecordsTest, NewRecordsAndTheirText) {
  TestWorld world;
  Missions missions(world.Store());
  Jobs jobs(world.Store(), world.Assets());
  // Merely constructing the models on an empty store must not save anything.
  EXPECT_TRUE(world.Store().writes.empty());
  EXPECT_STREQ(Missions::KEY, "Missions");
  EXPECT_STREQ(Jobs::KEY, "Jobs");
  // The comparison is on exact text, so renaming, adding or reordering a member of the record
  // breaks it.
  EXPECT_EQ(ToJson(*missions.data), R"({"missionIndex":0,"active":false,"money":0,"parts":[]})");
  // No job yet: the item is written as a zero-valued job with a zero-valued car.
  EXPECT_EQ(ToJson(*jobs.data),
            std::string(R"({"active":false,"item":{"templateId":"","carData":)") +
                test::kNoCarJson +
                R"(,"clientId":0,"dialogIndex":0,"fee":0,"exp":0,"time":0,"conditions":[],)"
                R"("difficulty":0},"items":[]})");
  // No Jobs asset is written in this world, so these are the defaults built into the config.
  EXPECT_EQ(jobs.config->maxJobsPerDay, 3);
  EXPECT_EQ(jobs.config->unlockLevel, 6);
  EXPECT_FLOAT_EQ(jobs.config->timeRate, 3.0f);
}

TEST(JobsMissionsRecordsTest, StoredMissionIsRead) {
  auto mission = Read<Missions::Data>(
      "Missions",
      R"({"missionIndex":4,"active":true,"money":1234,"parts":[{"id":"door","damage":1}]})");
  EXPECT_EQ(mission.missionIndex, 4);
  EXPECT_TRUE(mission.active);
  EXPECT_EQ(mission.money, 1234);
  ASSERT_EQ(mission.parts.size(), 1u);
  EXPECT_EQ(mission.parts[0]->id, "door");
  // A member missing from the text keeps its default, here index 0.
  EXPECT_EQ(Read<Missions::Data>("Missions", R"({"active":true})").missionIndex, 0);
}

TEST(JobsMissionsRecordsTest, StoredJobsAreRead) {
  // Used for both the accepted item and the list entry, so the two records start from identical
  // text.
  const std::string offer =
      R"({"templateId":"hatch_base","carData":{"id":"hatch","parts":[{"id":"hood","damage":0.5}]},)"
      R"("clientId":7,"dialogIndex":3,"fee":800,"exp":105,"time":360,"conditions":[1,2,0],)"
      R"("difficulty":2})";
  auto jobs = Read<Jobs::Data>(
      "Jobs", R"({"active":true,"item":)" + offer + R"(,"items":[)" + offer + "]}");
  EXPECT_TRUE(jobs.active);
  const JobData& job = *jobs.item;
  EXPECT_EQ(job.templateId, "hatch_base");
  EXPECT_EQ(job.carData->id, "hatch");
  EXPECT_EQ(job.carData->mileage, 0);  // missing members keep the defaults
  EXPECT_EQ(job.clientId, 7);
  EXPECT_EQ(job.fee, 800);
  EXPECT_EQ(job.time, 360);
  EXPECT_EQ(job.conditions, (std::vector<int32_t>{1, 2, 0}));
  // The difficulty is stored as a number, and 2 reads as Hard. The last check sees it written back
  // as 2.
  EXPECT_EQ(job.difficulty, Mission::Difficulty::Hard);
  ASSERT_EQ(jobs.items.size(), 1u);
  // Read back from text, the item and the offer are separate records.
  EXPECT_NE(jobs.items[0], jobs.item);
  EXPECT_NE(ToJson(jobs).find(R"("conditions":[1,2,0],"difficulty":2})"), std::string::npos);
}

}  // namespace
