// Cancelling a story mission: whatever the player did meanwhile with the stored parts of the
// mission car's model and with the cash, the cancel brings both back to the start exactly;
// premium, other models' parts and the mission index are left alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "support/TestCars.h"

namespace {

using Stored = std::vector<std::pair<std::string, float>>;

Stored StoredOf(const std::string& carId) {
  Stored out;
  for (const CarPartDataPtr& p : GameData::warehouse().GetParts(carId))
    out.emplace_back(p->id, p->damage);
  return out;
}

CarPartDataPtr Stored0(const std::string& carId) {
  return GameData::warehouse().GetParts(carId).at(0);
}

class MissionCancel : public ::testing::Test {
 protected:
  void SetUp() override {
    world.WriteAsset("Missions/Mission001", R"({"template":"testcar_a","fee":1500,"exp":150,
      "damagedParts":[{"id":"hood","damage":0.5}]})");
    test::WriteTestCars(world);
    world.Init();
    Warehouse& warehouse = GameData::warehouse();
    warehouse.SetMoney(Money::Type::Cash, 2000);
    warehouse.SetMoney(Money::Type::Premium, 40);
    // Before the mission: a worn spare wheel of the model and a part of another model.
    warehouse.AddPart("testcar", std::make_shared<CarPartData>("wheel", 0.6f));
    warehouse.AddPart("othercar", std::make_shared<CarPartData>("seat", 0.2f));
  }
  test::CarRegistryGuard guard;
  test::TestWorld world;
};

TEST_F(MissionCancel, PutsBackTheCashAndTheStoredPartsOfTheModelExactly) {
  struct Case {
    const char* name;
    std::function<void(test::TestWorld&)> during;
  };
  const Case cases[] = {
      {"nothing done", [](test::TestWorld&) {}},
      {"a part bought in the catalogue",
       [](test::TestWorld&) {
         ASSERT_TRUE(GameData::TryPurchasePart("door", "testcar", Money::Cash(500)));
       }},
      {"the stored part repaired",
       [](test::TestWorld&) {
         ASSERT_TRUE(GameData::TryRepairPart(Stored0("testcar"), Money::Cash(300), 40));
       }},
      {"the stored part sold for scrap",
       [](test::TestWorld&) {
         GameData::RecyclePart("testcar", Stored0("testcar"), Money::Cash(80));
       }},
      {"sold, then the same part bought anew",
       [](test::TestWorld&) {
         GameData::RecyclePart("testcar", Stored0("testcar"), Money::Cash(80));
         ASSERT_TRUE(GameData::TryPurchasePart("wheel", "testcar", Money::Cash(200)));
       }},
      {"a part of the mission car taken off",
       [](test::TestWorld&) {
         ASSERT_TRUE(GameData::DetachPart(GameData::warehouse().Car()->GetPartData("door")));
       }},
      {"cash earned and premium spent meanwhile",
       [](test::TestWorld&) {
         GameData::MoneyBonus(Money::Cash(700));
         GameData::warehouse().WithdrawMoney(Money::Premium(10));
       }},
      {"the game restarted in the middle",
       [](test::TestWorld& w) {
         ASSERT_TRUE(GameData::TryRepairPart(Stored0("testcar"), Money::Cash(300), 40));
         w.Restart();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.Restart();
    const Stored start = StoredOf("testcar");
    const int32_t premium = GameData::warehouse().Premium();
    GameData::MissionStart(
        GameData::missions().Mission()->CreateCarData(world.Assets(), world.random));
    ASSERT_TRUE(GameData::missions().Active());
    c.during(world);
    const int32_t premiumBefore = GameData::warehouse().Premium();
    GameData::MissionCancel();

    EXPECT_EQ(GameData::warehouse().Cash(), 2000);
    EXPECT_EQ(StoredOf("testcar"), start);
    EXPECT_EQ(StoredOf("othercar"), (Stored{{"seat", 0.2f}}));
    EXPECT_EQ(GameData::warehouse().Premium(), premiumBefore) << "premium is not put back";
    EXPECT_LE(GameData::warehouse().Premium(), premium);
    EXPECT_FALSE(GameData::warehouse().HasCar());
    EXPECT_FALSE(GameData::missions().Active());
    EXPECT_EQ(GameData::missions().Id(), 0) << "the same mission is offered again";
    // The restored records are the warehouse's own, not the ones the mission remembers.
    for (const CarPartDataPtr& p : GameData::warehouse().GetParts("testcar"))
      for (const CarPartDataPtr& kept : GameData::missions().Parts())
        EXPECT_NE(p, kept);
    // What was put back is saved: a restart reads the same.
    world.Restart();
    EXPECT_EQ(StoredOf("testcar"), start);
    EXPECT_EQ(GameData::warehouse().Cash(), 2000);
    // The next case starts from the state before the mission.
    GameData::warehouse().SetMoney(Money::Type::Premium, 40);
  }
}

}  // namespace
