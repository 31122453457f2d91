// A process killed in the middle of a facade operation: whatever write it dies at, the store
// holds the game as it was before the operation or as it is after it, never a mix.
#include <gtest/gtest.h>

#include <functional>

#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "support/TestWorld.h"

namespace {

using Committed = std::map<std::string, std::string, std::less<>>;

// A game in progress: a car in the workshop with a detached part, some statistics.
void StartGame(test::TestWorld& world) {
  world.Init();
  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  car->parts.push_back(std::make_shared<CarPartData>("door", 0.4f));
  GameData::TryPurchaseCar(car, Money::Cash(1500));
  GameData::warehouse().AddPart("hatch", std::make_shared<CarPartData>("hood", 0.6f));
  GameData::progress().ChangeTime(120);
  GameData::warehouse().AddTool(std::make_shared<ToolData>("kit"));
}

CarPartDataPtr StoredPart() {
  return GameData::warehouse().GetParts("hatch").at(0);
}

struct Operation {
  const char* name;
  bool newGame;  // runs on an empty store instead of a game in progress
  std::function<void(test::TestWorld&)> run;
  // Operations that change one record write once; a kill then falls before or after it.
  int minWrites = 2;
};

CarPartDataPtr CarPart() {
  return GameData::warehouse().Car()->parts.at(0);
}

const Operation kOperations[] = {
    {"Init", true, [](test::TestWorld& w) { w.Init(); }},
    {"TryPurchasePart", false,
     [](test::TestWorld&) { GameData::TryPurchasePart("trunk", "hatch", Money::Cash(200)); }},
    {"TryRepairPart", false,
     [](test::TestWorld&) { GameData::TryRepairPart(StoredPart(), Money::Cash(120), 40); }},
    {"RecyclePart", false,
     [](test::TestWorld&) { GameData::RecyclePart("hatch", StoredPart(), Money::Cash(30)); }},
    {"TryPurchaseCar", false,
     [](test::TestWorld&) {
       auto car = std::make_shared<CarData>();
       car->id = "coupe";
       GameData::TryPurchaseCar(car, Money::Cash(900));
     }},
    {"SellCarFromWarehouse", false,
     [](test::TestWorld&) {
       GameData::SellCarFromWarehouse(Money::Cash(4000), Money::Premium(10));
     }},
    {"TryPaintCar", false,
     [](test::TestWorld&) {
       GameData::TryPaintCar(CarPaint(1, {1, 0, 0, 1}, {}, {}), Money::Cash(300));
     }},
    {"TrySetClearence", false,
     [](test::TestWorld&) { GameData::TrySetClearence(0.2f, Money::Cash(100)); }},
    {"TryUpgradeWarehouse", false,
     [](test::TestWorld&) { GameData::TryUpgradeWarehouse(Money::Cash(1000)); }},
    {"MoneyBonus", false, [](test::TestWorld&) { GameData::MoneyBonus(Money::Cash(250)); }},
    {"Rent", false, [](test::TestWorld&) { GameData::Rent(Money::Cash(800)); }},
    {"TryPurchaseTool", false,
     [](test::TestWorld&) {
       GameData::TryPurchaseTool(std::make_shared<ToolData>("kit"), Money::Premium(5));
     }},
    {"DetachPart", false, [](test::TestWorld&) { GameData::DetachPart(CarPart()); }, 1},
    {"AttachPart", false, [](test::TestWorld&) { GameData::AttachPart(StoredPart()); }, 1},
    {"MendCar", false, [](test::TestWorld&) { GameData::MendCar({CarPart()}, {}); }, 1},
    {"UseTool", false,
     [](test::TestWorld&) { GameData::UseTool(GameData::warehouse().GetTools().at(0)); }, 1},
    {"PassTime", false, [](test::TestWorld&) { GameData::PassTime(25); }},
    {"ChangeDay", false, [](test::TestWorld&) { GameData::ChangeDay(); }, 1},
    {"Levelup", false,
     [](test::TestWorld&) { GameData::Levelup(Money::Cash(500), Money::Premium(5)); }},
    {"UnlockCarTemplate", false,
     [](test::TestWorld&) { GameData::UnlockCarTemplate("brand-new-variant"); }, 1},
};

TEST(GameDataCrashTest, AKilledOperationLeavesTheStateBeforeOrAfterIt) {
  for (const auto& op : kOperations) {
    SCOPED_TRACE(op.name);
    // The operation run to its end, for the state after it and the number of its writes.
    Committed before;
    Committed after;
    int writes = 0;
    {
      test::TestWorld world;
      if (!op.newGame) StartGame(world);
      before = world.Store().Committed();
      const int start = world.Store().WriteCount();
      op.run(world);
      writes = world.Store().WriteCount() - start;
      after = world.Store().Committed();
    }
    ASSERT_GE(writes, op.minWrites) << "too few writes to prove anything";
    ASSERT_NE(before, after);

    for (int n = 0; n <= writes; ++n) {
      SCOPED_TRACE("dies at write " + std::to_string(n + 1));
      test::TestWorld world;
      if (!op.newGame) StartGame(world);
      world.Store().FailAfterWrites(n);
      op.run(world);
      world.Store().Crash();
      EXPECT_EQ(world.Store().Committed(), n < writes ? before : after);

      // The next start finds a consistent game.
      world.Restart();
      const int32_t cash = GameData::warehouse().Cash();
      EXPECT_GE(cash, 0);
      EXPECT_EQ(world.Store().Committed(), n < writes ? (op.newGame ? after : before) : after);
    }
  }
}

}  // namespace
