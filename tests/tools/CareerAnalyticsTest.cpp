// The play events of a simulated career, as the game and spanner-sim write them to
// analytics.jsonl: one JSON line per event, in the order the career made them.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Random.h"
#include "engine/services/AnalyticsFile.h"
#include "engine/storage/MemoryStore.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/services/Analytics.h"
#include "rules/text/Localization.h"
#include "sim/CareerPlayer.h"
#include "support/TempDir.h"

namespace {

// ordered_json keeps the keys as they stand in the file, which Keys depends on. A line that is not
// valid JSON makes parse throw, which fails the test; a file that cannot be opened gives no lines.
std::vector<nlohmann::ordered_json> ReadLines(const std::filesystem::path& path) {
  std::vector<nlohmann::ordered_json> lines;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line))
    lines.push_back(nlohmann::ordered_json::parse(line));
  return lines;
}

// Keeps the file's order, so comparing the result checks the order of the keys as well as their
// names.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it)
    keys.push_back(it.key());
  return keys;
}

TEST(CareerAnalyticsTest, ACareersEventsAreInTheFileInTheOrderTheyHappened) {
  test::TempDir dir;
  engine::MemoryStore store;
  engine::Assets assets(SPANNER_DEFAULT_ASSET_DIR);
  engine::ManualClock clock;
  // File time counts in units of 100 nanoseconds, hence 10'000'000 for each second.
  clock.SetUtcNow(engine::kFileTimeUnixEpoch + 1'700'000'000LL * 10'000'000);
  engine::RecordingDevice device;
  engine::Random random(3);
  engine::Platform platform{&store, &assets, &clock, &device, &random};
  engine::AnalyticsFile analytics(dir / "analytics.jsonl", &clock);
  Analytics::SetService(&analytics);
  GameData::Init(platform);
  Localization::Init(assets, LanguageId::English);

  CareerPlayer player(assets, random);
  for (int day = 0; day < 30; ++day) {
    // One hour passes before each day, so events of different days carry different times and a
    // misplaced line would show.
    clock.SetUtcNow(clock.UtcNowFileTime() + 3600LL * 10'000'000);
    player.PlayDay();
  }
  // Read while the models still exist, for the comparison with the file at the end.
  const int32_t level = GameData::experience().Level();
  // Detached before the local `analytics` goes away. The file is read while that object is still
  // alive, so its lines have to be on disk without waiting for its destructor.
  Analytics::SetService(nullptr);
  GameData::Reset();
  CarTemplates::Reset();
  Localization::Reset();

  const std::vector<nlohmann::ordered_json> events = ReadLines(dir / "analytics.jsonl");
  ASSERT_FALSE(events.empty());
  std::map<std::string, int> counts;
  std::string lastTime;
  // Counts the level-ups read so far, which is also the player's level at that point of the file.
  int nextLevel = 0;
  // -1 means that no mission is open.
  int openMission = -1;
  int lastMissionDone = -1;
  for (const nlohmann::ordered_json& e : events) {
    SCOPED_TRACE(e.dump());
    const std::string name = e.at("event");
    ++counts[name];
    const std::string time = e.at("time");
    // The times are compared as text, which relies on a format that sorts by time. Equal times
    // pass, since several events can share one moment.
    EXPECT_GE(time, lastTime) << "the lines are in the order the events happened";
    lastTime = time;
    if (name == "level_up") {
      // The level before each increase: 0, 1, 2, ... with none left out.
      EXPECT_EQ(e.at("value"), nextLevel);
      ++nextLevel;
    } else if (name == "level_start") {
      EXPECT_EQ(openMission, -1) << "one story mission at a time";
      openMission = e.at("value");
      // Only a completed mission raises `lastMissionDone`, so a mission that was quit may start
      // again but a completed one may not.
      EXPECT_GT(openMission, lastMissionDone);
    } else if (name == "level_complete" || name == "level_quit") {
      EXPECT_EQ(e.at("value"), openMission) << "ends the mission that was started";
      if (name == "level_complete") lastMissionDone = openMission;
      openMission = -1;
    } else if (name == "car_repaired") {
      const nlohmann::ordered_json& p = e.at("params");
      EXPECT_EQ(Keys(p), (std::vector<std::string>{"id", "level", "condition"}));
      EXPECT_TRUE(p.at("id").is_string());
      // After the level-ups with values 0 and 1, `nextLevel` is 2, and a car repaired then must
      // report level 2.
      EXPECT_EQ(p.at("level"), nextLevel) << "the player's level when the car was done";
      EXPECT_TRUE(p.at("condition").is_number_integer());
    } else if (name == "job_finished") {
      const nlohmann::ordered_json& p = e.at("params");
      EXPECT_EQ(Keys(p), (std::vector<std::string>{"id", "level", "difficulty", "speed"}));
      EXPECT_GE(p.at("speed"), 0);
      EXPECT_LE(p.at("speed"), 5);
    } else {
      // Whatever is not named above has to be an upgrade, so a new kind of event fails here until
      // it gets a branch.
      EXPECT_NE(name.find("_upgraded"), std::string::npos) << "an event of the list";
      EXPECT_EQ(Keys(e.at("params")), (std::vector<std::string>{"index", "level"}));
    }
  }
  // The values ran 0, 1, 2 and so on, so a career ending at level 4 must have left exactly four
  // level-ups.
  EXPECT_EQ(nextLevel, level) << "every level-up of the career is in the file";
  // A month of play reaches missions, jobs, own cars and an upgrade.
  EXPECT_GE(counts["level_complete"], 1);
  // A name that never occurred reads as 0 from the map, so it fails the check instead of throwing.
  EXPECT_GE(counts["job_finished"], 1);
  EXPECT_GE(counts["car_repaired"], 1);
  EXPECT_GE(counts["workshop_upgraded"], 1);
}

}  // namespace
