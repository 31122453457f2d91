// A short game played through the facade, as the rooms would play it, with restarts from the
// same store along the way.
#include <gtest/gtest.h>

#include "engine/storage/JsonRecord.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"
#include "support/TestWorld.h"

namespace {

using Stat = Progress::StatType;

// Every model's record as text, to compare a game before and after a restart.
std::map<std::string, std::string> Snapshot() {
  using engine::json::ToJson;
  return {
      {"Workshop", ToJson(*GameData::workshop().data)},
      {"Warehouse", ToJson(*GameData::warehouse().data)},
      {"Garage", ToJson(*GameData::garage().data)},
      {"Paintshop", ToJson(*GameData::paintshop().data)},
      {"Missions", ToJson(*GameData::missions().data)},
      {"Jobs", ToJson(*GameData::jobs().data)},
      {"Experience", ToJson(*GameData::experience().data)},
      {"Progress", ToJson(*GameData::progress().data)},
      {"Tutorial", ToJson(*GameData::tutorial().data)},
      {"Settings", ToJson(*GameData::settings().data)},
      {"Ads", ToJson(*GameData::ads().data)},
  };
}

CarDataPtr WornHatch() {
  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  car->templateId = "hatch_base";
  car->condition = 3;
  car->mileage = 180;
  car->price = 2400;
  car->time = 150;
  car->color = {0.8f, 0.1f, 0.1f, 1};
  car->clearence = 0.12f;
  for (auto [id, damage] : {std::pair{"body", 0.3f}, {"door_l", 0.55f}, {"engine", 0.9f}})
    car->parts.push_back(std::make_shared<CarPartData>(id, damage));
  return car;
}

// Takes a part off the car into the warehouse, as the workshop does after bolt mode.
void Detach(const std::string& partId) {
  Warehouse& w = GameData::warehouse();
  auto part = w.Car()->GetPartData(partId);
  ASSERT_NE(part, nullptr);
  w.Car()->RemovePart(part);
  w.AddPart(w.Car()->id, part);
}

// Puts a stored part back on the car.
void Attach(const CarPartDataPtr& part) {
  Warehouse& w = GameData::warehouse();
  w.Car()->AddPart(part);
  w.RemovePart(w.Car()->id, part);
}

TEST(PlaySessionTest, AShortGameSurvivesRestarts) {
  test::TestWorld world;
  world.Init();
  ASSERT_TRUE(GameData::Tutorial());

  // Day 0: buy a worn car and take a door off.
  ASSERT_TRUE(GameData::TryPurchaseCar(WornHatch(), Money::Cash(2400)));
  Detach("door_l");
  ASSERT_EQ(GameData::warehouse().Slots(), 1);
  EXPECT_EQ(GameData::warehouse().Car()->parts.size(), 2u);

  world.Restart();
  ASSERT_TRUE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::warehouse().Car()->parts.size(), 2u);
  auto door = GameData::warehouse().GetParts("hatch").at(0);
  EXPECT_EQ(door->id, "door_l");
  EXPECT_FLOAT_EQ(door->damage, 0.55f);

  // Repair it, buy a new hood, put the door back.
  ASSERT_TRUE(GameData::TryRepairPart(door, Money::Cash(180), 40));
  ASSERT_TRUE(GameData::TryPurchasePart("hood", "hatch", Money::Cash(300)));
  Attach(door);
  auto hood = GameData::warehouse().GetParts("hatch").at(0);
  Attach(hood);
  // The broken engine goes for scrap, a tool is bought with premium.
  Detach("engine");
  auto engineBlock = GameData::warehouse().GetParts("hatch").at(0);
  GameData::RecyclePart("hatch", engineBlock, Money::Cash(25));
  ASSERT_TRUE(
      GameData::TryPurchaseTool(std::make_shared<ToolData>("engineKit"), Money::Premium(30)));

  EXPECT_EQ(GameData::warehouse().Cash(), 5000 - 2400 - 180 - 300 + 25);
  EXPECT_EQ(GameData::warehouse().Premium(), 70);
  EXPECT_EQ(GameData::warehouse().Car()->costs, 480);
  EXPECT_EQ(GameData::warehouse().Car()->repairTime, 40);
  EXPECT_EQ(GameData::progress().TimeRaw(), 40);
  const auto dayZero = Snapshot();

  world.Restart();
  EXPECT_EQ(Snapshot(), dayZero);
  auto& parts = GameData::warehouse().Car()->parts;
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0]->id, "body");
  EXPECT_EQ(parts[1]->id, "door_l");
  EXPECT_EQ(parts[1]->damage, 0.0f);
  EXPECT_EQ(parts[2]->id, "hood");
  EXPECT_EQ(GameData::warehouse().Slots(), 0);
  EXPECT_EQ(GameData::warehouse().GetTools().at(0)->id, "engineKit");
  EXPECT_EQ(GameData::progress().GetStats().back().value, -2400 - 180 - 300 + 25);

  // Sell the car, end the day, pay rent on the next one, end it too.
  GameData::SellCarFromWarehouse(Money::Cash(4200), Money());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  GameData::progress().ChangeDay();
  EXPECT_FALSE(GameData::Tutorial());
  GameData::Rent(Money::Cash(1000));
  const auto dayOne = Snapshot();
  EXPECT_EQ(GameData::progress().GetStats().front().type, Stat::Workshop);
  GameData::progress().ChangeDay();

  world.Restart();
  EXPECT_EQ(GameData::progress().Day(), 2);
  EXPECT_TRUE(GameData::progress().data->stats.empty());
  EXPECT_EQ(GameData::warehouse().Cash(), 5000 - 2400 - 180 - 300 + 25 + 4200 - 1000);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(Snapshot()["Warehouse"], dayOne.at("Warehouse"));
  // The whole game needed no write at start-up after the first.
  EXPECT_TRUE(world.Store().writes.empty());
}

}  // namespace
