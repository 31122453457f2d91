// The orders in the real game window, played by the committed script
// tests/window/scripts/orders-first-mission.txt: a new game from the title to the payment of
// its first mission, the guide's pointers and hints on the way, and the saved records checked
// afterwards. The shots are kept for a person to look at (SPANNER_SHOT_DIR).
#include <gtest/gtest.h>

#include <string>

#include "support/GameRun.h"

namespace {

class OrdersWindow : public test::GameRun {};

TEST_F(OrdersWindow, TheFirstMissionOfANewGameFromTheTitleToItsPayment) {
  ASSERT_EQ(RunScript("orders-first-mission.txt", "--window 1280x720 --language English"), 0)
      << Output();
  EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();
  for (const char* shot : {"welcome", "pointer-orders", "mission", "pointer-repair", "hint-bolts",
                           "hint-card", "complete", "levelup", "hint-day-end", "after"})
    Keep(std::string(shot) + ".png", std::string("orders-first-mission-") + shot + ".png");

  // The mission is done and the next one is current; none is in progress.
  const nlohmann::json missions = Stored("Missions");
  ASSERT_TRUE(missions.is_object()) << Output();
  EXPECT_EQ(missions.value("missionIndex", -1), 1);
  EXPECT_FALSE(missions.value("active", true));
  // Its experience, the level it brought and the restored minnow counted.
  const nlohmann::json experience = Stored("Experience");
  EXPECT_EQ(experience.value("exp", -1), 100);
  EXPECT_EQ(experience.value("level", -1), 1);
  ASSERT_EQ(experience["repairedCars"].size(), 1u) << experience.dump();
  EXPECT_EQ(experience["repairedCars"][0].value("carId", ""), "minnow");
  EXPECT_EQ(experience["repairedCars"][0].value("count", 0), 1);
  // The client took the car; the warehouse keeps no part of it; the cash is the start, less the
  // battery's repair, plus the fee of 600 and the level's reward of 500.
  const nlohmann::json warehouse = Stored("Warehouse");
  EXPECT_EQ(warehouse["car"].value("id", ""), "") << warehouse["car"].dump();
  for (const auto& entry : warehouse["carParts"])
    EXPECT_TRUE(entry["parts"].empty()) << entry.dump();
  const int32_t cash = warehouse.value("money", -1);
  EXPECT_GT(cash, 5000 + 600 + 500 - 200) << warehouse.dump();
  EXPECT_LT(cash, 5000 + 600 + 500);
  EXPECT_EQ(warehouse.value("premium", -1), 105);
  // The guide recorded what it showed.
  const nlohmann::json tutorial = Stored("Tutorial");
  EXPECT_EQ(tutorial["tutorialSteps"].size(), 9u) << tutorial.dump();
}

}  // namespace
