// Rebuilding a finished car as another variant: the plan (what comes off, what goes on from the
// warehouse, what is lacking) and the facade operations of the shop's screens: the rebuild in
// one commit or not at all, and the diagnosis.
#include "rules/core/CarRebuild.h"

#include <gtest/gtest.h>

#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "support/TestCars.h"
#include "support/TestWorld.h"

namespace {

CarPartDataPtr Part(const std::string& id, float damage = 0.0f) {
  return std::make_shared<CarPartData>(id, damage);
}

class CarRebuildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteTestCars(world);
    world.Init();
    model = &CarConfig::Find(world.Assets(), "testcar")->carModel;
    // The factory variant "testcar_a", finished: door, engine, hood, wheel.
    car = std::make_shared<CarData>();
    car->id = "testcar";
    car->templateId = "testcar_a";
    car->repaired = true;
    for (const char* id : {"door", "engine", "hood", "wheel"})
      car->parts.push_back(Part(id));
    hood = car->parts[2];
  }
  CarTemplatePtr Variant(const std::string& id) { return CarTemplates::GetItem(id); }

  test::CarRegistryGuard guard;
  test::TestWorld world;
  const CarNode* model = nullptr;
  CarDataPtr car;
  CarPartDataPtr hood;
};

TEST_F(CarRebuildTest, WhatTheVariantHasNoPlaceForComesOffAndWhatItLacksComesFromUndamagedStock) {
  // Down to "testcar_b" (no hood): the hood comes off, nothing is needed.
  CarRebuild plan = PlanRebuild(*car, *Variant("testcar_b"), *model, {});
  EXPECT_EQ(plan.takeOff, (std::vector<CarPartDataPtr>{hood}));
  EXPECT_TRUE(plan.fit.empty());
  EXPECT_TRUE(plan.Possible());
  EXPECT_EQ(plan.StoredChange(), 1);

  // Back up to "testcar_a": a worn hood in stock does not do, an undamaged one does.
  car->parts.erase(car->parts.begin() + 2);
  const CarPartDataPtr worn = Part("hood", 0.3f);
  const CarPartDataPtr fresh = Part("hood");
  plan = PlanRebuild(*car, *Variant("testcar_a"), *model, {worn});
  EXPECT_EQ(plan.lacking, (std::vector<std::string>{"hood"}));
  EXPECT_FALSE(plan.Possible());
  plan = PlanRebuild(*car, *Variant("testcar_a"), *model, {worn, Part("door"), fresh});
  EXPECT_TRUE(plan.Possible());
  EXPECT_EQ(plan.fit, (std::vector<CarPartDataPtr>{fresh}));
  EXPECT_TRUE(plan.takeOff.empty());
  EXPECT_EQ(plan.StoredChange(), -1);

  // A record the model does not know is no part of the plan.
  car->parts.push_back(Part("spoiler"));
  plan = PlanRebuild(*car, *Variant("testcar_b"), *model, {});
  EXPECT_TRUE(plan.takeOff.empty());
}

TEST_F(CarRebuildTest, TheRebuildMovesTheRecordsAndNamesTheVariantInOneCommitOrNotAtAll) {
  GameData::warehouse().SetCar(car);
  const CarPartDataPtr stored = Part("door");
  GameData::warehouse().AddPart("testcar", stored);
  const CarPartDataPtr door = car->parts[0];
  const int32_t cash = GameData::warehouse().Cash();

  // Refused, nothing changed: another model's variant, a record not on the car, one not stored.
  const int commits = world.Store().CommitCount();
  EXPECT_FALSE(GameData::SetCarTemplate("minnowFactory", {}, {}));
  EXPECT_FALSE(GameData::SetCarTemplate("testcar_b", {Part("hood")}, {}));
  EXPECT_FALSE(GameData::SetCarTemplate("testcar_b", {hood}, {Part("door")}));
  EXPECT_EQ(world.Store().CommitCount(), commits);
  EXPECT_EQ(car->templateId, "testcar_a");
  EXPECT_EQ(car->parts.size(), 4u);

  // The hood to the warehouse, the stored door on the car in place of its own.
  ASSERT_TRUE(GameData::SetCarTemplate("testcar_b", {hood, door}, {stored}));
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  EXPECT_EQ(car->templateId, "testcar_b");
  EXPECT_EQ(std::count(car->parts.begin(), car->parts.end(), stored), 1);
  EXPECT_EQ(std::count(car->parts.begin(), car->parts.end(), hood), 0);
  const std::vector<CarPartDataPtr> now = GameData::warehouse().GetParts("testcar");
  EXPECT_EQ(now, (std::vector<CarPartDataPtr>{hood, door}));
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  // Saved as it is now.
  const std::string saved = world.Committed(Warehouse::KEY);
  EXPECT_NE(saved.find("\"templateId\":\"testcar_b\""), std::string::npos) << saved;

  GameData::warehouse().SetCar(nullptr);
  EXPECT_FALSE(GameData::SetCarTemplate("testcar_a", {}, {}));
}

TEST_F(CarRebuildTest, ACarIsDiagnosedOnceAndOnlyWithACar) {
  EXPECT_FALSE(GameData::DiagnoseCar());
  GameData::warehouse().SetCar(car);
  const int commits = world.Store().CommitCount();
  ASSERT_TRUE(GameData::DiagnoseCar());
  EXPECT_TRUE(car->diagnosed);
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  EXPECT_NE(world.Committed(Warehouse::KEY).find("\"diagnosed\":true"), std::string::npos);
  EXPECT_FALSE(GameData::DiagnoseCar());
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
}

}  // namespace
