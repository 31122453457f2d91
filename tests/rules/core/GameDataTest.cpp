/*
 * Drives the static GameData facade against a TestWorld and checks what each operation leaves
 * behind: model state, the day's statistics, listener events and the records that reach the store.
 * A model can be used only after world.Init(), which loads it from the store or starts it fresh.
 * The init tests vary what the store holds beforehand; the GameDataTest fixture instead begins
 * with 1000 cash, 20 premium and one car, with the write log emptied after setup. Fixture tests
 * compare commit counts as differences, because setup has already committed.
 */
#include "rules/facade/GameData.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>

#include "engine/storage/JsonRecord.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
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
using test::TestWorld;

// The day's statistics as (type, value) pairs in booking order.
std::vector<std::pair<Stat, int32_t>> Stats() {
  std::vector<std::pair<Stat, int32_t>> stats;
  for (const auto& s : GameData::progress().data->stats)
    stats.emplace_back(s.type, s.value);
  return stats;
}

// The only part is a half-damaged door, so tests can reach a repairable part as car->parts[0].
// "hatch" gets the template id "hatch_base", the variant a new game starts with.
CarDataPtr MakeCar(const std::string& id) {
  auto car = std::make_shared<CarData>();
  car->id = id;
  car->templateId = id + "_base";
  car->price = 1000;
  car->parts.push_back(std::make_shared<CarPartData>("door", 0.5f));
  return car;
}

// Turns each callback into a string, so one vector shows both which events came and in what order.
// The number in a money event is the new balance, not the change: spending 1000 of 1000 gives
// "cash 0".
class WarehouseEvents : public IWarehouseListener {
 public:
  std::vector<std::string> events;
  void OnMoneyChanged(Money::Type type, int32_t amount) override {
    // The parentheses matter: + binds tighter than ?:, so without them the amount would be
    // appended to the premium text alone.
    events.push_back((type == Money::Type::Cash ? "cash " : "premium ") + std::to_string(amount));
  }
  void OnPartsChanged() override { events.push_back("parts"); }
  void OnToolsChanged() override { events.push_back("tools"); }
  void OnPartRepaired() override { events.push_back("repaired"); }
  void OnCarChanged() override { events.push_back("car"); }
};

TEST(GameDataInitTest, EmptyStoreGivesANewGameWithTheStartWrittenInOneCommit) {
  TestWorld world;
  // Must be set before Init, where a new game takes its settings language from the device.
  world.device.language = "Russian";
  world.Init();
  ASSERT_TRUE(GameData::Initialized());
  EXPECT_EQ(GameData::warehouse().Cash(), 5000);
  EXPECT_EQ(GameData::warehouse().Premium(), 100);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::workshop().data->level, 0);
  EXPECT_EQ(GameData::garage().data->level, 0);
  EXPECT_TRUE(GameData::garage().data->cars.empty());
  EXPECT_EQ(GameData::paintshop().data->level, 0);
  EXPECT_FALSE(GameData::missions().data->active);
  EXPECT_EQ(GameData::missions().data->missionIndex, 0);
  EXPECT_FALSE(GameData::jobs().data->active);
  EXPECT_EQ(GameData::experience().data->level, 0);
  EXPECT_EQ(GameData::experience().data->exp, 0);
  EXPECT_EQ(GameData::experience().data->unlockedCarTemplates,
            std::vector<std::string>{"hatch_base"});
  EXPECT_EQ(GameData::progress().Day(), 0);
  EXPECT_EQ(GameData::progress().TimeRaw(), 0);
  EXPECT_TRUE(GameData::progress().data->stats.empty());
  EXPECT_TRUE(GameData::tutorial().data->tutorialSteps.empty());
  EXPECT_TRUE(GameData::settings().data->music);
  EXPECT_TRUE(GameData::settings().data->sound);
  EXPECT_EQ(GameData::settings().data->language, LanguageId::Russian);
  EXPECT_TRUE(GameData::ads().data->items.empty());
  EXPECT_TRUE(GameData::Tutorial());

  // The starting balances and the starting variant in one commit, each key written once; the
  // other keys appear with their first change.
  EXPECT_EQ(world.Store().CommitCount(), 1);
  EXPECT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Warehouse", "Experience"}));
  // Two records in the whole store: models still at their defaults have not been saved.
  ASSERT_EQ(world.Store().Committed().size(), 2u);
  EXPECT_EQ(world.Committed("Experience"),
            R"({"level":0,"exp":0,"unlockedCarTemplates":["hatch_base"],"repairedCars":[]})");
}

TEST(GameDataInitTest, UnknownDeviceLanguageIsStoredAsUnknown) {
  TestWorld world;
  world.device.language = "Klingon";
  world.Init();
  EXPECT_EQ(GameData::settings().data->language, LanguageId::Unknown);
}

TEST(GameDataInitTest, SecondStartReadsTheStoredRecordsAndWritesNothing) {
  TestWorld world;
  world.Init();
  // The new game's 5000 cash pays the 1000, which leaves the 4000 expected after the restart.
  GameData::TryPurchaseCar(MakeCar("hatch"), Money::Cash(1000));
  GameData::progress().ChangeDay();
  world.Restart();
  // The purchase and the day change were saved before the restart, so an empty log here means that
  // loading wrote nothing back, not even the starting balances.
  EXPECT_TRUE(world.Store().writes.empty());
  EXPECT_EQ(GameData::warehouse().Cash(), 4000);
  ASSERT_TRUE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::warehouse().Car()->id, "hatch");
  EXPECT_EQ(GameData::progress().Day(), 1);
  // A new game reports true here; after a purchase and a day change the restarted game reports
  // false.
  EXPECT_FALSE(GameData::Tutorial());
  EXPECT_EQ(GameData::experience().data->unlockedCarTemplates.size(), 1u);
}

// Breaks one key per round, each in a new world, so a failure in one model cannot hide behind
// another.
TEST(GameDataInitTest, AnUnreadableKeyStartsThatModelFreshAndKeepsItsText) {
  const char* keys[] = {"Warehouse",  "Garage",   "Workshop", "Paintshop", "Missions", "Jobs",
                        "Experience", "Progress", "Tutorial", "Settings",  "Ads"};
  for (const char* key : keys) {
    SCOPED_TRACE(key);
    // Progress normally serves as the intact neighbour. When Progress is itself the broken key,
    // Warehouse takes that role with 77 cash.
    const bool progress = std::string(key) == "Progress";
    TestWorld world;
    // A readable neighbour, to show the other models still read their records.
    world.Store().Set(progress ? "Warehouse" : "Progress",
                      progress ? R"({"money":77,"premium":1})" : R"({"day":6})");
    // JSON cut off after the first field name, so parsing fails whatever fields the model expects.
    world.Store().Set(key, "{\"level\":");
    // Init has to find the broken text already committed.
    world.Store().Flush();
    // Created before Init, since the warning is logged while the models load.
    test::LogCapture log;
    world.Init();
    // The broken text is kept under the key plus ".unreadable", for example "Garage.unreadable",
    // so starting fresh does not lose it.
    EXPECT_EQ(world.Committed(std::string(key) + ".unreadable"), "{\"level\":");
    EXPECT_TRUE(log.Contains(engine::LogType::Warning, key));
    if (progress) {
      EXPECT_EQ(GameData::progress().Day(), 0);
      EXPECT_EQ(GameData::warehouse().Cash(), 77);
    } else {
      EXPECT_EQ(GameData::progress().Day(), 6);
    }
    // A broken Warehouse record gives the same 5000 cash as an empty store, not a zero balance.
    if (std::string(key) == "Warehouse") {
      EXPECT_EQ(GameData::warehouse().Cash(), 5000);
    }
  }
}

class GameDataTest : public ::testing::Test {
 protected:
  // The order matters: the listener subscribes after the balances and the car are set, so events
  // starts empty, and ClearWrites comes last, so that the log holds just what the test itself
  // causes.
  void SetUp() override {
    world.Init();
    GameData::warehouse().SetCash(1000);
    GameData::warehouse().SetPremium(20);
    car = MakeCar("hatch");
    GameData::warehouse().SetCar(car);
    GameData::warehouse().Subscribe(&events);
    world.Store().ClearWrites();
  }
  // Members are destroyed in reverse order, events before world. Without this call the warehouse
  // would keep a pointer to a destroyed listener.
  void TearDown() override { GameData::warehouse().Unsubscribe(&events); }

  TestWorld world;
  CarDataPtr car;
  WarehouseEvents events;
};

// Prices sit just past the balance where possible: 1001 against 1000 cash, 21 against 20 premium.
// All cases share one fixture, which works because a refused operation leaves the state as it was
// for the next.
TEST_F(GameDataTest, TryOperationsThatCannotBeAffordedChangeNothing) {
  struct Case {
    const char* name;
    std::function<bool()> run;
  } cases[] = {
      {"TryPurchasePart",
       [] { return GameData::TryPurchasePart("hood", "hatch", Money::Cash(1001)); }},
      {"TryRepairPart",
       [this] { return GameData::TryRepairPart(car->parts[0], Money::Cash(1001), 30); }},
      {"TryPurchaseCar",
       [] { return GameData::TryPurchaseCar(MakeCar("coupe"), Money::Cash(1001)); }},
      {"TryPaintCar", [] { return GameData::TryPaintCar(CarPaint(), Money::Premium(21)); }},
      {"TrySetClearence", [] { return GameData::TrySetClearence(0.3f, Money::Cash(5000)); }},
      {"TryUpgradeWarehouse", [] { return GameData::TryUpgradeWarehouse(Money::Cash(1001)); }},
      {"TryPurchaseTool",
       [] {
         return GameData::TryPurchaseTool(std::make_shared<ToolData>("kit"), Money::Premium(21));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // auto makes a copy here, so the comparison below is with the old contents and not with the
    // live store.
    const auto before = world.Store().Committed();
    const int commits = world.Store().CommitCount();
    EXPECT_FALSE(c.run());
    EXPECT_TRUE(world.Store().writes.empty());
    EXPECT_EQ(world.Store().CommitCount(), commits);
    EXPECT_EQ(world.Store().Committed(), before);
    EXPECT_TRUE(events.events.empty());
    // The door is a record in memory. A repair that changed it before checking the price would not
    // show up in the store checks above.
    EXPECT_FLOAT_EQ(car->parts[0]->damage, 0.5f);
  }
}

// The boundary of the affordability check: a price equal to the balance is accepted and leaves 0.
TEST_F(GameDataTest, TryPurchasePartWithExactlyEnoughCash) {
  ASSERT_TRUE(GameData::TryPurchasePart("hood", "hatch", Money::Cash(1000)));
  EXPECT_EQ(GameData::warehouse().Cash(), 0);
  // The price of a part is also added to the costs of the car in the warehouse, next to the
  // statistics entry.
  EXPECT_EQ(car->costs, 1000);
  auto parts = GameData::warehouse().GetParts("hatch");
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0]->id, "hood");
  EXPECT_EQ(parts[0]->damage, 0.0f);
  // Spending is booked as a negative value and income as a positive one.
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Parts, -1000}}));
  EXPECT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Warehouse", "Progress"}));
  // The balance is announced before the part arrives; a repair reports in the other order,
  // "repaired" first.
  EXPECT_EQ(events.events, (std::vector<std::string>{"cash 0", "parts"}));
}

// The part lies in the warehouse, not on the car, yet its price and minutes are charged to the
// current car.
TEST_F(GameDataTest, TryRepairPartBooksPriceAndTimeOnCarClockAndStatistics) {
  auto part = std::make_shared<CarPartData>("hood", 0.6f);
  GameData::warehouse().AddPart("hatch", part);
  // Leaves 20 minutes of the 720-minute day, fewer than the 45 the repair takes.
  GameData::progress().ChangeTime(700);
  // AddPart and ChangeTime have left their own writes and events, which would mix with those of
  // the repair.
  world.Store().ClearWrites();
  events.events.clear();

  ASSERT_TRUE(GameData::TryRepairPart(part, Money::Cash(250), 45));
  EXPECT_EQ(part->damage, 0.0f);
  EXPECT_EQ(GameData::warehouse().Cash(), 750);
  EXPECT_EQ(car->costs, 250);
  // The car is charged the full 45 minutes although the clock could move only 20. PassTime
  // differs: it charges the car no more than the day has left.
  EXPECT_EQ(car->repairTime, 45);
  EXPECT_EQ(GameData::progress().TimeRaw(), 720);  // the clock stops at the day's end
  EXPECT_TRUE(GameData::progress().DayEnded());
  // Time() runs 540 ahead of TimeRaw(): 720 + 540 = 1260.
  EXPECT_EQ(GameData::progress().Time(), 1260);
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Parts, -250}}));
  EXPECT_EQ(events.events, (std::vector<std::string>{"repaired", "cash 750"}));
  // Each key is written once, as the operation left it.
  ASSERT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Warehouse", "Progress"}));
  // writes[0] is the Warehouse record and writes[1] the Progress record, as the assertion above
  // has just fixed. Finding the new balance, the repaired part and the car's totals in one text
  // shows that the record was built after all the changes, not between them.
  EXPECT_NE(world.Store().writes[0].second.find(R"("money":750,)"), std::string::npos);
  EXPECT_NE(world.Store().writes[0].second.find(R"({"id":"hood","damage":0})"), std::string::npos);
  EXPECT_NE(world.Store().writes[0].second.find(R"("costs":250,"repairTime":45,)"),
            std::string::npos);
  // A find result of 0 means the text begins with this, so the check covers the field order too.
  EXPECT_EQ(world.Store().writes[1].second.find(R"({"day":0,"time":720,)"), 0u);
}

// The operations run in sequence on one world, so their order counts: the part operations come
// while the car is still in the warehouse, and the sale precedes the purchase of another. Prices
// of 10 stay far below the running balance, which never drops under 945.
TEST_F(GameDataTest, EveryOperationIsOneCommit) {
  std::function<void()> operations[] = {
      [] { GameData::TryPurchasePart("hood", "hatch", Money::Cash(10)); },
      [this] { GameData::TryRepairPart(car->parts[0], Money::Cash(10), 15); },
      [this] { GameData::RecyclePart("hatch", car->parts[0], Money::Cash(5)); },
      [] { GameData::TryPaintCar(CarPaint(), Money::Cash(10)); },
      [] { GameData::TrySetClearence(0.2f, Money::Cash(10)); },
      [] { GameData::TryUpgradeWarehouse(Money::Cash(10)); },
      [] { GameData::MoneyBonus(Money::Cash(10)); },
      [] { GameData::Rent(Money::Cash(10)); },
      [] { GameData::TryPurchaseTool(std::make_shared<ToolData>("kit"), Money::Cash(10)); },
      [] { GameData::SellCarFromWarehouse(Money::Cash(100), Money()); },
      [] { GameData::TryPurchaseCar(MakeCar("coupe"), Money::Cash(10)); },
  };
  for (auto& operation : operations) {
    const int commits = world.Store().CommitCount();
    world.Store().ClearWrites();
    operation();
    // One commit, each changed key in it once.
    auto keys = world.Store().WrittenKeys();
    // The operations' return values are dropped, so this is what exposes one that was refused and
    // wrote nothing.
    EXPECT_FALSE(keys.empty());
    // adjacent_find sees only neighbouring duplicates. Sorting brings a repeated key together, and
    // a result of end() then means each key occurs once.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  }
}

TEST_F(GameDataTest, RecyclePartPaysAndScrapsTheRecord) {
  auto part = std::make_shared<CarPartData>("hood", 0.2f);
  GameData::warehouse().AddPart("hatch", part);
  events.events.clear();
  GameData::RecyclePart("hatch", part, Money::Cash(40));
  EXPECT_EQ(GameData::warehouse().Cash(), 1040);
  EXPECT_TRUE(GameData::warehouse().GetParts("hatch").empty());
  // The shared record itself is set to full damage, so whoever still holds the pointer sees scrap
  // rather than a part at 0.2.
  EXPECT_EQ(part->damage, 1.0f);
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Parts, 40}}));
  EXPECT_EQ(events.events, (std::vector<std::string>{"cash 1040", "parts"}));
}

// A sale takes two amounts: the money received and a premium price to pay. Here cash goes 1000 +
// 3000 = 4000 and premium 20 - 10 = 10.
TEST_F(GameDataTest, BuyingAndSellingCars) {
  GameData::SellCarFromWarehouse(Money::Cash(3000), Money::Premium(10));
  EXPECT_EQ(GameData::warehouse().Cash(), 4000);
  EXPECT_EQ(GameData::warehouse().Premium(), 10);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  // The money received is booked, not net of the premium price.
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Cars, 3000}}));
  EXPECT_EQ(events.events, (std::vector<std::string>{"cash 4000", "premium 10", "car"}));

  auto coupe = MakeCar("coupe");
  ASSERT_TRUE(GameData::TryPurchaseCar(coupe, Money::Cash(2500)));
  // Compares pointers: the warehouse holds the very record passed in, not a copy.
  EXPECT_EQ(GameData::warehouse().Car(), coupe);
  EXPECT_TRUE(GameData::warehouse().NewCar());
  // The purchase joins the existing Cars entry instead of adding a second: 3000 - 2500 = 500.
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Cars, 500}}));

  // A sale whose premium price exceeds the balance empties it and leaves no debt.
  GameData::SellCarFromWarehouse(Money::Cash(0), Money::Premium(50));
  // The balance was 10 after the first sale, so 10 - 50 stops at 0.
  EXPECT_EQ(GameData::warehouse().Premium(), 0);
}

TEST_F(GameDataTest, PaintAndSuspensionAreOtherExpensesOnTheCurrentCar) {
  // The first argument ends up in the car's colorType and the first colour in its color, as
  // checked below.
  CarPaint paint(1, {1, 0, 0, 1}, {0, 0, 0, 1}, {0.2f, 0.2f, 0.2f, 1});
  ASSERT_TRUE(GameData::TryPaintCar(paint, Money::Cash(300)));
  ASSERT_TRUE(GameData::TrySetClearence(0.15f, Money::Premium(5)));
  EXPECT_EQ(car->color, (engine::Color{1, 0, 0, 1}));
  EXPECT_EQ(car->colorType, 1);
  // Exact comparison works because the same float is stored without any arithmetic.
  EXPECT_EQ(car->clearence, 0.15f);
  EXPECT_EQ(GameData::warehouse().Cash(), 700);
  EXPECT_EQ(GameData::warehouse().Premium(), 15);
  // Both amounts land in one entry, whatever the currency.
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::OtherExpenses, -305}}));
}

TEST_F(GameDataTest, WarehouseUpgradeIsBookedBeforeTheLevelRises) {
  ASSERT_TRUE(GameData::TryUpgradeWarehouse(Money::Cash(1000)));
  EXPECT_EQ(GameData::warehouse().Level(), 1);
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::OtherExpenses, -1000}}));
  ASSERT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Warehouse", "Progress"}));
  // The new level and the reduced balance stand in the same record, so a reload cannot find the
  // upgrade paid for but not applied.
  EXPECT_NE(world.Store().writes[0].second.find(R"({"level":1,"money":0,)"), std::string::npos);
}

// Rent has no refusal, unlike the Try operations: 300 - 1000 stops at 0, while the statistics
// still take the whole 1000.
TEST_F(GameDataTest, RentEmptiesASmallBalanceAndIsBookedInFull) {
  GameData::warehouse().SetCash(300);
  GameData::Rent(Money::Cash(1000));
  EXPECT_EQ(GameData::warehouse().Cash(), 0);
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::Workshop, -1000}}));
}

TEST_F(GameDataTest, MoneyBonusIsOtherIncomeAndToolsBookNothing) {
  GameData::MoneyBonus(Money::Cash(500));
  EXPECT_EQ(GameData::warehouse().Cash(), 1500);
  auto tool = std::make_shared<ToolData>("engineKit");
  ASSERT_TRUE(GameData::TryPurchaseTool(tool, Money::Premium(20)));
  EXPECT_EQ(GameData::warehouse().Premium(), 0);
  ASSERT_EQ(GameData::warehouse().GetTools().size(), 1u);
  EXPECT_EQ(GameData::warehouse().GetTools()[0], tool);
  // The 20 premium spent on the tool leaves no entry; the bonus alone is booked.
  EXPECT_EQ(Stats(), (std::vector<std::pair<Stat, int32_t>>{{Stat::OtherIncome, 500}}));
  EXPECT_EQ(events.events, (std::vector<std::string>{"cash 1500", "premium 0", "tools"}));
}

TEST_F(GameDataTest, ABonusPastTheTopClampsInsteadOfWrapping) {
  // Five below the maximum, so adding 100 would overflow a plain int32_t sum.
  GameData::warehouse().SetCash(INT32_MAX - 5);
  GameData::MoneyBonus(Money::Cash(100));
  EXPECT_EQ(GameData::warehouse().Cash(), INT32_MAX);
  // A price of the lowest int is booked negated without overflow.
  GameData::Rent(Money::Cash(INT32_MIN));
  // Subtracting a negative rent would raise the balance, which already stands at the maximum and
  // has to stay there.
  EXPECT_EQ(GameData::warehouse().Cash(), INT32_MAX);
  // Negating INT32_MIN gives a value one above INT32_MAX, so the entry takes the maximum. It is
  // the last one because the bonus was booked first, under another type.
  EXPECT_EQ(Stats().back(), (std::pair<Stat, int32_t>{Stat::Workshop, INT32_MAX}));
}

}  // namespace
