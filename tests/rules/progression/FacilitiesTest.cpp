// The workshop, garage and paintshop models: upgrade counts, prices, capacities, feature-gate
// texts and the garage's car list.
#include <gtest/gtest.h>

#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Workshop.h"
#include "rules/text/Localization.h"
#include "support/TestWorld.h"

namespace {

using test::LogCapture;
using test::TestWorld;

// OnCarRemoved carries no arguments, so the number of calls is what there is to check.
class CountingGarageListener : public IGarageListener {
 public:
  int removed = 0;
  void OnCarRemoved() override { ++removed; }
};

class FacilitiesTest : public ::testing::Test {
 protected:
  // The tables are short so that a test reaches the top in two or three upgrades. Unlock levels
  // and lots per level are left out on purpose of the assets, so their defaults apply, and the
  // localised text has a {0} for the level.
  void SetUp() override {
    world.WriteAsset("Workshop", R"({"levels":[
      {"minLevel":2,"price":{"type":0,"amount":5000}},
      {"minLevel":4,"price":{"type":1,"amount":30}},
      {"minLevel":6,"price":{"type":0,"amount":20000}}]})");
    world.WriteAsset("Garage", R"({"levels":[3000,8000]})");
    world.WriteAsset("Paintshop", R"({"bodyPaintPrices":[200,400,800],"levels":[
      {"mode":0,"colorType":0,"upgradePrice":4000},
      {"mode":1,"colorType":1,"upgradePrice":9000},
      {"mode":2,"colorType":2,"upgradePrice":0}]})");
    world.WriteAsset("Localization/English",
                     R"({"items":[{"key":"Locked_descr","value":"Opens at level {0}"}]})");
    world.Init();
  }
  TestWorld world;
};

TEST_F(FacilitiesTest, WorkshopUpgradesAsOftenAsItHasLevels) {
  Workshop& workshop = GameData::workshop();
  // Entry i describes the upgrade from level i, so level 0 reads minLevel 2 and the price of 5000
  // from the first entry.
  EXPECT_EQ(workshop.UpgradeLevel(), 2);
  EXPECT_EQ(workshop.UpgradePrice(), Money::Cash(5000));
  workshop.Upgrade();
  // The price type in the asset selects the currency: 0 is cash and 1 is premium.
  EXPECT_EQ(workshop.UpgradePrice(), Money::Premium(30));
  workshop.Upgrade();
  workshop.Upgrade();
  // Three entries allow three upgrades, so the levels run from 0 to 3 and level 3 has no entry
  // left to pay for.
  EXPECT_EQ(workshop.Level(), 3);
  EXPECT_FALSE(workshop.CanUpgrade());

  world.Restart();
  EXPECT_EQ(GameData::workshop().Level(), 3);
}

TEST_F(FacilitiesTest, LockedTextsShowTheLevelPlusOne) {
  // The defaults: wait from level 1, the map from 2, the paintshop from 3.
  EXPECT_EQ(GameData::workshop().WaitUnlockLevelText(), "Opens at level 2");
  EXPECT_EQ(GameData::workshop().MapUnlockLevelText(), "Opens at level 3");
  EXPECT_EQ(GameData::paintshop().UnlockLevelText(), "Opens at level 4");
  // Unlike the gates above, this number comes from the table: minLevel 2 of the first entry, shown
  // as 3.
  EXPECT_EQ(GameData::workshop().UpgradeLevelText(), "Opens at level 3");
}

TEST_F(FacilitiesTest, GarageLotsGrowWithTheLevelAndRemovalAlwaysNotifies) {
  Garage& garage = GameData::garage();
  CountingGarageListener listener;
  garage.Subscribe(&listener);
  EXPECT_EQ(garage.Lots(), 5);
  std::vector<CarDataPtr> cars;
  // There is room with 0 to 4 cars parked. The fifth car fills the last lot, so the check after
  // the loop turns false.
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(garage.CanMoveCar());
    cars.push_back(std::make_shared<CarData>());
    cars.back()->id = "car" + std::to_string(i);
    garage.AddCar(cars.back());
  }
  EXPECT_FALSE(garage.CanMoveCar());
  EXPECT_EQ(listener.removed, 0);  // parking tells nobody

  garage.RemoveCar(cars[2]);
  // Taking out the middle car closes the gap and keeps the order of the others.
  EXPECT_EQ(garage.GetCars(), (std::vector<CarDataPtr>{cars[0], cars[1], cars[3], cars[4]}));
  // A car that is not parked: nothing removed, still saved and told.
  world.Store().ClearWrites();
  garage.RemoveCar(std::make_shared<CarData>());
  EXPECT_EQ(garage.Cars(), 4);
  EXPECT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Garage"}));
  // One call is for the parked car and one for the car that was not there.
  EXPECT_EQ(listener.removed, 2);

  garage.Upgrade();
  // Each level adds five lots, counting level 0: 5 * (1 + 1) = 10. The next price is then the
  // second entry, 8000, and after that upgrade the two-entry table is used up.
  EXPECT_EQ(garage.Lots(), 10);
  EXPECT_EQ(garage.UpgradePrice(), Money::Cash(8000));
  garage.Upgrade();
  EXPECT_FALSE(garage.CanUpgrade());
  garage.Unsubscribe(&listener);
}

TEST_F(FacilitiesTest, PaintshopStopsAtItsLastEntry) {
  Paintshop& paintshop = GameData::paintshop();
  EXPECT_EQ(paintshop.GetBodyPaintPrice(2), 800);
  // In this table entry i describes level i itself, with its mode and colour type, as well as the
  // price of leaving it. Three entries therefore mean a top level of 2, one less than the same
  // number gives the workshop.
  EXPECT_EQ(paintshop.UpgradePrice(), Money::Cash(4000));
  EXPECT_EQ(paintshop.MaxAvailableColorType(), 0);
  paintshop.Upgrade();
  EXPECT_EQ(paintshop.MaxAvailableMode(), 1);
  EXPECT_TRUE(paintshop.CanUpgrade());
  paintshop.Upgrade();
  EXPECT_EQ(paintshop.Level(), 2);
  EXPECT_FALSE(paintshop.CanUpgrade());
  EXPECT_EQ(paintshop.MaxAvailableColorType(), 2);

  LogCapture log;
  // Body paint prices are indexed by colour type, so with three prices type 3 is the first one
  // past the end. It costs 0 and leaves a warning.
  EXPECT_EQ(paintshop.GetBodyPaintPrice(3), 0);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "colour type 3"));
}

TEST(FacilityConfigTest, EmptyTablesAreSafe) {
  // Configs built without an asset have no levels, so upgrades are refused and the look-ups fall
  // back to zero at whatever level is asked.
  EXPECT_FALSE(WorkshopConfig{}.CanUpgrade(0));
  EXPECT_EQ(WorkshopConfig{}.UpgradePrice(0), Money::Cash(0));
  EXPECT_FALSE(GarageConfig{}.CanUpgrade(0));
  EXPECT_EQ(GarageConfig{}.UpgradePrice(4), Money::Cash(0));
  EXPECT_FALSE(PaintshopConfig{}.CanUpgrade(0));
  EXPECT_EQ(PaintshopConfig{}.MaxAvailableMode(2), 0);
}

// The table look-ups every facility config shares, at the edges of a three-entry table.
TEST(FacilityConfigTest, TableLookUpsAtTheEdges) {
  const std::vector<int32_t> table = {10, 20, 30};
  struct Case {
    int32_t level;
    bool upgrade;     // entry i is the upgrade from level i
    bool upgradeTop;  // the last entry is the top level itself
    // The entry at the nearest valid index: level -1 gives the first, 10, and level 3 the last,
    // 30.
    int32_t clamped;
    // The entry at exactly this level, or else the fallback. -7 is not in the table, so a fallback
    // cannot be mistaken for an entry.
    int32_t within;
  };
  // Level 2 separates the two upgrade rules: 2 < 3 allows it, but with one entry held back 2 < 2
  // does not. INT32_MAX is there because adding 1 to it would overflow.
  const Case cases[] = {
      {-1, false, false, 10, -7}, {0, true, true, 10, 10},   {1, true, true, 20, 20},
      {2, true, false, 30, 30},   {3, false, false, 30, -7}, {INT32_MAX, false, false, 30, -7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    EXPECT_EQ(FacilityLevels::CanUpgrade(c.level, table.size()), c.upgrade);
    EXPECT_EQ(FacilityLevels::CanUpgrade(c.level, table.size(), 1), c.upgradeTop);
    EXPECT_EQ(FacilityLevels::Clamped(table, c.level), c.clamped);
    EXPECT_EQ(FacilityLevels::Within(table, c.level, -7), c.within);
  }
  // Holding back one entry of none must refuse the upgrade. In unsigned arithmetic 0 - 1 would
  // wrap to a huge limit and allow it.
  EXPECT_FALSE(FacilityLevels::CanUpgrade(0, 0, 1));
  EXPECT_EQ(FacilityLevels::Clamped(std::vector<int32_t>{}, 1, 5), 5);
}

// A stored level at the top of the integer range stays there instead of wrapping round.
TEST_F(FacilitiesTest, UpgradeNeverWrapsTheLevel) {
  // Sets the level directly in the record, since upgrades from 0 could not get there. Adding 1 to
  // INT32_MAX would be signed overflow.
  GameData::garage().data->level = INT32_MAX;
  GameData::garage().Upgrade();
  EXPECT_EQ(GameData::garage().Level(), INT32_MAX);
  // Read back, a level past the designer's table is brought back to its top.
  world.Restart();
  // An empty table would make the expected level 0 and the check below meaningless. With two
  // entries the garage's top level is 2, the size itself, because entry i is the price of leaving
  // level i.
  ASSERT_FALSE(GameData::garage().config->levels.empty());
  EXPECT_EQ(GameData::garage().Level(),
            static_cast<int32_t>(GameData::garage().config->levels.size()));
}

}  // namespace
