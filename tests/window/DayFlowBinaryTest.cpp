// The working day in the game itself: a career played by spanner-sim, then the game on its
// save with the committed script (tests/window/scripts/dayflow.txt) that ends the day through
// the clock and goes on to the next day; the saved records show the day change, its history
// entry and the rent of the new day.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TutorialSeen.h"

#include "engine/storage/SqliteStore.h"
#include "support/GameRun.h"

namespace {

namespace fs = std::filesystem;

class DayFlowBinary : public test::GameRun {};

TEST_F(DayFlowBinary, TheScriptEndsTheDayAndTheNextDayChargesTheRent) {
  // 62 days: the game starts on day 63 (counted from 1), and day 64 is a rent day.
  ASSERT_EQ(RunCommand(std::string("\"") + SPANNER_SIM_BINARY +
                       "\" --days 62 --seed 1 --data-dir \"" + dir_.string() + "\""),
            0)
      << Output();
  const int64_t cash = Stored("Warehouse")["money"].get<int64_t>();
  ASSERT_EQ(Stored("Progress")["day"], 62);
  ASSERT_EQ(Stored("History")["days"].size(), 62u);

  // The day-end video has tests of its own; here the player has switched video offers off, so
  // the script's timing does not hang on the video's.
  {
    auto store = engine::SqliteStore::Open(dir_ / "save.db");
    ASSERT_TRUE(store && store->Ok());
    auto settings = nlohmann::json::parse(store->Get("Settings").value_or("{}"), nullptr, false);
    ASSERT_TRUE(settings.is_object());
    settings["videos"] = false;
    store->Set("Settings", settings.dump());
    // A career of two months is past the tutorial.
    engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
    store->Set("Tutorial", test::TutorialSeenRecord(assets));
    ASSERT_TRUE(store->Flush());
  }
  ASSERT_EQ(RunScript("dayflow.txt"), 0) << Output();

  const nlohmann::json progress = Stored("Progress");
  EXPECT_EQ(progress["day"], 63) << Output();
  // The rent of the new day is its first statistic: workshop (3), as much as was charged.
  ASSERT_EQ(progress["stats"].size(), 1u) << progress.dump();
  EXPECT_EQ(progress["stats"][0]["type"], 3);
  const int64_t rent = -progress["stats"][0]["value"].get<int64_t>();
  EXPECT_GT(rent, 0);
  EXPECT_EQ(Stored("Warehouse")["money"].get<int64_t>(), cash - rent);
  // The ended day is the history's last entry, with the cash it ended with.
  const nlohmann::json days = Stored("History")["days"];
  ASSERT_EQ(days.size(), 63u);
  EXPECT_EQ(days.back()["day"], 62);
  EXPECT_EQ(days.back()["cash"].get<int64_t>(), cash);
}

}  // namespace
