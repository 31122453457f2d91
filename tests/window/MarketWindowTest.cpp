// The market in the real game window, played by the committed script
// tests/window/scripts/market-buy-sell.txt: a player at the market's level buys the first offer
// on the town map, repairs its hood in the workshop and sells the car from its card; the saved
// records are checked afterwards. The game runs with a fixed seed, so the first offer is always
// the same car (one with a hood worth repairing).
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "RoomScript.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"

namespace {

class MarketWindow : public test::RoomScript {
 protected:
  // A saved game at level 3 (the map opens at level index 2) with 350 experience, enough cash
  // for any offer and the starting premium.
  void PlayerAtTheMarket() {
    test::PrepareSave(dir_, [] {
      GameData::experience().AddExp(350);
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
      GameData::MoneyBonus(Money::Cash(20000 - GameData::warehouse().Cash()));
    });
  }
};

TEST_F(MarketWindow, BuysTheFirstOfferAndSellsTheCar) {
  ASSERT_NO_FATAL_FAILURE(PlayerAtTheMarket());
  const nlohmann::json before = Stored("Warehouse");
  ASSERT_EQ(before.at("money").get<int32_t>(), 20000);
  const int32_t premium = before.at("premium").get<int32_t>();
  ASSERT_EQ(RunScript("market-buy-sell.txt", "--language English --seed 3 --screenshot after.png"),
            0)
      << Output();
  EXPECT_EQ(Output().find("nothing called"), std::string::npos) << Output();

  // The car went through the workshop and left it: bought at its price, sold for a quarter
  // more for 10 premium. The day's car statistic holds both, and the cash moved by exactly it.
  const nlohmann::json warehouse = Stored("Warehouse");
  EXPECT_EQ(warehouse.at("car").at("id").get<std::string>(), "") << warehouse.dump();
  const nlohmann::json progress = Stored("Progress");
  const int32_t cars = Stat(progress, 1);
  EXPECT_GT(cars, 0) << "sold for more than it cost: " << progress.dump();
  // The hood's repair was paid, under the parts statistic.
  const int32_t parts = Stat(progress, 2);
  EXPECT_LT(parts, 0) << "the hood was repaired: " << progress.dump();
  EXPECT_EQ(warehouse.at("money").get<int32_t>(), 20000 + cars + parts);
  EXPECT_EQ(warehouse.at("premium").get<int32_t>(), premium - 10);
  // Buying and selling earn no experience; only a finished car does.
  const nlohmann::json experience = Stored("Experience");
  EXPECT_EQ(experience.at("exp").get<int32_t>(), 350);
  EXPECT_EQ(experience.at("level").get<int32_t>(), 2);

  // The shots along the way, for a person to look at; the last shows the workshop again.
  for (const char* name : {"hood-off", "repair-ask", "after"})
    Keep(std::string(name) + ".png", std::string("market-script-") + name + ".png");
}

}  // namespace
