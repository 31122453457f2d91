// The facade operations of the workshop and the day: parts moving between the car and the
// warehouse, minutes passing, free variant unlocks.
#include <gtest/gtest.h>

#include "rules/cars/CarTemplate.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "support/TestCars.h"
#include "support/TestWorld.h"

namespace {

class GameDataWorkshopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteTestCars(world);
    // The second variant opens at the second level, after one repaired car of its model.
    world.WriteAsset("CarTemplates/testcar_b",
                     R"({"id":"testcar_b","carId":"testcar","order":1,"price":2000,
                         "parts":["door","engine","wheel"],
                         "unlockCondition":{"minLevel":1,"repairedCarsCount":1}})");
    world.Init();
    car = std::make_shared<CarData>();
    car->id = "testcar";
    door = std::make_shared<CarPartData>("door", 0.3f);
    car->parts.push_back(door);
    GameData::warehouse().SetCar(car);
    world.Store().ClearWrites();
  }

  test::CarRegistryGuard guard;
  test::TestWorld world;
  CarDataPtr car;
  CarPartDataPtr door;
};

TEST_F(GameDataWorkshopTest, PartsMoveBetweenCarAndWarehouseInOneCommitOrNotAtAll) {
  int commits = world.Store().CommitCount();
  ASSERT_TRUE(GameData::DetachPart(door));
  EXPECT_TRUE(car->parts.empty());
  ASSERT_EQ(GameData::warehouse().GetParts("testcar").size(), 1u);
  EXPECT_EQ(GameData::warehouse().GetParts("testcar")[0], door);  // the very record
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);

  // Refusals change nothing: a part that is not on the car, one already attached, none.
  auto stranger = std::make_shared<CarPartData>("hood", 0.0f);
  world.Store().ClearWrites();
  commits = world.Store().CommitCount();
  EXPECT_FALSE(GameData::DetachPart(stranger));
  EXPECT_FALSE(GameData::DetachPart(nullptr));
  ASSERT_TRUE(GameData::AttachPart(door));
  EXPECT_FALSE(GameData::AttachPart(door));
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  EXPECT_EQ(car->parts, (std::vector<CarPartDataPtr>{door}));
  EXPECT_TRUE(GameData::warehouse().GetParts("testcar").empty());

  // Without a car nothing can move.
  GameData::warehouse().SetCar(nullptr);
  EXPECT_FALSE(GameData::AttachPart(door));
}

TEST_F(GameDataWorkshopTest, AnElementOfTheListItLeavesMovesItselfNotItsNeighbour) {
  // The caller hands in the list's own element: once it is erased, the reference would name
  // the next one.
  auto hood = std::make_shared<CarPartData>("hood", 0.5f);
  car->parts.push_back(hood);
  ASSERT_TRUE(GameData::DetachPart(car->parts.front()));
  EXPECT_EQ(car->parts, (std::vector<CarPartDataPtr>{hood}));
  Warehouse& w = GameData::warehouse();
  ASSERT_EQ(w.GetParts("testcar"), (std::vector<CarPartDataPtr>{door}));

  w.AddPart("testcar", std::make_shared<CarPartData>("wheel", 0.2f));
  const CarPartDataPtr wheel = w.GetParts("testcar")[1];
  GameData::RecyclePart("testcar", w.data->GetParts("testcar").parts.front(), Money::Cash(10));
  EXPECT_EQ(door->damage, 1.0f) << "the recycled record is left as scrap";
  EXPECT_EQ(wheel->damage, 0.2f) << "its neighbour is untouched";
  EXPECT_EQ(w.GetParts("testcar"), (std::vector<CarPartDataPtr>{wheel}));
}

TEST_F(GameDataWorkshopTest, TheWarehousesOwnCarMovesToTheGarageWhole) {
  // The natural call hands in the warehouse's own pointer, which the move clears first.
  GameData::MoveCarToGarage(GameData::warehouse().Car());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  ASSERT_EQ(GameData::garage().Cars(), 1);
  EXPECT_EQ(GameData::garage().GetCars()[0], car);
}

TEST_F(GameDataWorkshopTest, AMendedCarLeavesTheUnfitPartsInOneCommit) {
  auto ghost = std::make_shared<CarPartData>("ghost", 0.0f);
  auto second = std::make_shared<CarPartData>("door", 0.7f);
  car->parts.push_back(ghost);
  car->parts.push_back(second);
  const int commits = world.Store().CommitCount();
  ASSERT_TRUE(GameData::MendCar({second}, {ghost}));
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  EXPECT_EQ(car->parts, (std::vector<CarPartDataPtr>{door}));
  EXPECT_EQ(GameData::warehouse().GetParts("testcar"), (std::vector<CarPartDataPtr>{second}));
  // Nothing of it on the car any more: nothing changes, nothing is written.
  world.Store().ClearWrites();
  EXPECT_FALSE(GameData::MendCar({second}, {ghost}));
  EXPECT_TRUE(world.Store().WrittenKeys().empty());
}

TEST_F(GameDataWorkshopTest, AUsedToolLeavesTheWarehouseWithTheCarAsItLeftIt) {
  auto kit = std::make_shared<ToolData>("kit");
  GameData::warehouse().AddTool(kit);
  door->SetDamage(0);
  ASSERT_TRUE(GameData::UseTool(kit));
  EXPECT_TRUE(GameData::warehouse().GetTools().empty());
  const std::string saved = world.Committed("Warehouse");
  EXPECT_NE(saved.find(R"({"id":"door","damage":0})"), std::string::npos) << saved;
  EXPECT_FALSE(GameData::UseTool(kit)) << "a tool no longer owned";
}

TEST_F(GameDataWorkshopTest, PassingTimeBooksTheMinutesOnTheClockAndTheCarInTheWorkshop) {
  const int32_t start = GameData::progress().TimeRaw();
  GameData::PassTime(25);
  EXPECT_EQ(GameData::progress().TimeRaw(), start + 25);
  EXPECT_EQ(car->repairTime, 25);
  GameData::PassTime(0);
  GameData::PassTime(-5);
  EXPECT_EQ(GameData::progress().TimeRaw(), start + 25);
  GameData::warehouse().SetCar(nullptr);
  GameData::PassTime(10);
  EXPECT_EQ(GameData::progress().TimeRaw(), start + 35);
  EXPECT_EQ(car->repairTime, 25);
}

TEST_F(GameDataWorkshopTest, PassingTimeStopsAtTheDaysEndOnTheClockAndOnTheCar) {
  GameData::PassTime(715);
  EXPECT_EQ(car->repairTime, 715);
  // Ten more minutes: only the five the day has left pass, on the clock and on the car.
  GameData::PassTime(10);
  EXPECT_EQ(GameData::progress().TimeRaw(), 720);
  EXPECT_TRUE(GameData::progress().DayEnded());
  EXPECT_EQ(car->repairTime, 720);
  world.Store().ClearWrites();
  GameData::PassTime(5);
  EXPECT_EQ(car->repairTime, 720);
  EXPECT_TRUE(world.Store().writes.empty()) << "an ended day books nothing";
}

TEST_F(GameDataWorkshopTest, VariantsUnlockOnceTheirLevelAndCarCountAreReached) {
  // The factory variant has no condition; testcar_b asks for level 1 and one repaired car.
  Experience& exp = GameData::experience();
  auto unlocked = GameData::UnlockReadyCarTemplates();
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0]->id, "testcar_a");
  exp.Levelup();
  EXPECT_TRUE(GameData::UnlockReadyCarTemplates().empty());
  exp.RepairCar("testcar");
  const int commits = world.Store().CommitCount();
  unlocked = GameData::UnlockReadyCarTemplates();
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0]->id, "testcar_b");
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  EXPECT_TRUE(GameData::UnlockReadyCarTemplates().empty());

  EXPECT_TRUE(GameData::UnlockCarTemplate("hatch_sport"));
  EXPECT_FALSE(GameData::UnlockCarTemplate("hatch_sport"));
  EXPECT_TRUE(exp.TemplateUnlocked("hatch_sport"));
}

}  // namespace
