/*
 * Exercises the Warehouse model against the store and assets of a TestWorld, comparing three views
 * of each change: the state in memory, the JSON text committed to the store and the notifications
 * sent to a listener. The fixture opens a warehouse on its own world, and a second Warehouse built
 * on the same store stands for a restart. Opening a new game already saves, so tests that expect
 * no write clear the list of writes first. Parts, tools and cars are shared records, so many
 * checks compare pointers and not fields.
 */
#include "rules/core/Warehouse.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "engine/storage/JsonRecord.h"
#include "rules/core/WarehousePartInfo.h"
#include "support/TestWorld.h"

namespace {

using test::TestWorld;

// Remembers every notification, and what the store had committed when it came.
class RecordingListener : public IWarehouseListener {
 public:
  // Without a store only the event names are recorded and committedAtEvent stays empty.
  explicit RecordingListener(test::RecordingStore* store = nullptr) : store_(store) {}
  std::vector<std::string> events;
  // Grows in step with events when a store is given: entry i is the committed text at the moment
  // of events[i], or empty if the key had not been committed yet.
  std::vector<std::string> committedAtEvent;

  void OnMoneyChanged(Money::Type type, int32_t amount) override {
    // The text holds the currency's number and then the amount passed on, so a premium balance of
    // 110 reads "money 1 110".
    Record("money " + std::to_string(static_cast<int>(type)) + " " + std::to_string(amount));
  }
  void OnPartsChanged() override { Record("parts"); }
  void OnToolsChanged() override { Record("tools"); }
  void OnPartRepaired() override { Record("repaired"); }
  void OnCarChanged() override { Record("car"); }

 private:
  void Record(std::string event) {
    events.push_back(std::move(event));
    // The store is read inside the callback. Read after the change had returned, it would show the
    // final text either way and could not tell whether the flush came before the notification.
    if (store_) {
      auto it = store_->Committed().find(Warehouse::KEY);
      committedAtEvent.push_back(it == store_->Committed().end() ? "" : it->second);
    }
  }
  // Not owned and may be null; the store has to outlive the listener.
  test::RecordingStore* store_;
};

class WarehouseTest : public ::testing::Test {
 protected:
  // Each call builds another Warehouse over the same store, so it starts from whatever was last
  // saved there.
  std::unique_ptr<Warehouse> Open() {
    return std::make_unique<Warehouse>(world.Store(), world.Assets());
  }
  // Only the id is set. It must not be empty if the car is to count as one, because HasCar is
  // false for a car with an empty id.
  CarDataPtr Car(const std::string& id) {
    auto car = std::make_shared<CarData>();
    car->id = id;
    return car;
  }

  TestWorld world;
};

TEST_F(WarehouseTest, NewGameStartsWithConfiguredBalancesAndIsSavedAtOnce) {
  auto w = Open();
  EXPECT_EQ(w->Cash(), 5000);
  EXPECT_EQ(w->Premium(), 100);
  EXPECT_EQ(w->Level(), 0);
  EXPECT_EQ(w->Slots(), 0);
  EXPECT_EQ(w->MaxSlots(), 3);
  EXPECT_FALSE(w->HasCar());
  // NewCar is false when there is no car at all, so it is not simply the opposite of a car that
  // has been worked on.
  EXPECT_FALSE(w->NewCar());
  // Already durable, with no car written as a zero-valued car record.
  EXPECT_EQ(world.Committed("Warehouse"),
            std::string(R"({"level":0,"money":5000,"premium":100,"car":)") + test::kNoCarJson +
                R"(,"carParts":[],"tools":[]})");
}

TEST_F(WarehouseTest, StoredBalancesAreKeptAndOnlyNegativeOnesReplaced) {
  struct Case {
    const char* stored;
    int32_t cash;
    int32_t premium;
  } cases[] = {
      {R"({"money":0,"premium":0})", 0, 0},
      {R"({"premium":7})", 5000, 7},  // no "money": not yet initialised
      {R"({"money":-1,"premium":-5})", 5000, 100},
      {R"({"money":12,"premium":3,"unknown":[1,2]})", 12, 3},
      {"", 5000, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // Each case gets its own world, so the record saved by one cannot feed the next. The text must
    // be flushed before the Warehouse is constructed, because that is when it is read.
    TestWorld fresh;
    fresh.Store().Set(Warehouse::KEY, c.stored);
    fresh.Store().Flush();
    Warehouse w(fresh.Store(), fresh.Assets());
    EXPECT_EQ(w.Cash(), c.cash);
    EXPECT_EQ(w.Premium(), c.premium);
  }
}

TEST_F(WarehouseTest, BalanceArithmeticClampsWithoutWrapping) {
  struct Case {
    int32_t start;
    bool deposit;
    int32_t amount;
    int32_t expected;
  } cases[] = {
      {500, false, 700, 0},                     // a withdrawal larger than the balance leaves 0
      {500, false, 500, 0},                     //
      {500, true, 250, 750},                    //
      {INT32_MAX - 10, true, 1000, INT32_MAX},  // a deposit past the top stops at the top
      {INT32_MAX, true, INT32_MAX, INT32_MAX},  //
      {10, false, INT32_MIN, INT32_MAX},        // withdrawing a negative amount adds, clamped
      {0, true, INT32_MIN, 0},                  // depositing a negative amount stops at 0
  };
  auto w = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.deposit ? " + " : " - ") + std::to_string(c.amount));
    // Setting the start directly makes each row independent of the one before. In the row with 10
    // and INT32_MIN the true result is 10 + 2147483648 = 2147483658, which no longer fits in 32
    // bits and so has to stop at INT32_MAX.
    w->SetCash(c.start);
    if (c.deposit) {
      w->DepositMoney(Money::Cash(c.amount));
    } else {
      w->WithdrawMoney(Money::Cash(c.amount));
    }
    EXPECT_EQ(w->Cash(), c.expected);
  }
}

TEST_F(WarehouseTest, MoneyChangesTouchOnlyTheirCurrencyAndCarryTheNewBalance) {
  auto w = Open();
  RecordingListener listener;
  w->Subscribe(&listener);
  w->DepositMoney(Money::Premium(10));
  EXPECT_EQ(w->Premium(), 110);
  EXPECT_EQ(w->Cash(), 5000);
  w->WithdrawMoney(Money::Cash(300));
  // Events carry the balance after the change, not the difference: 100 + 10 = 110 premium, then
  // 5000 - 300 = 4700 cash.
  EXPECT_EQ(listener.events, (std::vector<std::string>{"money 1 110", "money 0 4700"}));

  // Writing a balance directly saves without notifying.
  listener.events.clear();
  // A negative balance is stored as 0, in memory and in the saved text alike.
  w->SetCash(-5);
  EXPECT_EQ(w->Cash(), 0);
  EXPECT_NE(world.Committed("Warehouse").find(R"("money":0,)"), std::string::npos);
  EXPECT_TRUE(listener.events.empty());
}

TEST_F(WarehouseTest, AnotherCurrencyTypeReadsAsZeroAndIsIgnored) {
  auto w = Open();
  RecordingListener listener;
  w->Subscribe(&listener);
  world.Store().ClearWrites();
  // Five is neither Cash (0) nor Premium (1).
  const auto other = static_cast<Money::Type>(5);
  EXPECT_EQ(w->GetMoney(other), 0);
  w->DepositMoney(Money(other, 50));
  w->SetMoney(other, 99);
  // The balance of such a type reads as 0, which covers a price of 0 but not a price of 1.
  EXPECT_TRUE(w->EnoughMoney(Money(other, 0)));
  EXPECT_FALSE(w->EnoughMoney(Money(other, 1)));
  EXPECT_TRUE(listener.events.empty());
  EXPECT_TRUE(world.Store().writes.empty());
  EXPECT_EQ(w->Cash(), 5000);
  EXPECT_EQ(w->Premium(), 100);
}

TEST_F(WarehouseTest, EveryChangeIsFlushedBeforeListenersHearOfIt) {
  auto w = Open();
  RecordingListener listener(&world.Store());
  w->Subscribe(&listener);
  auto car = Car("hatch");
  auto part = std::make_shared<CarPartData>("door", 0.5f);
  auto tool = std::make_shared<ToolData>("engineKit");

  // One part record goes through being added, repaired and recycled, so each later step acts on
  // the state left by the earlier ones. The order of these calls fixes the order of the expected
  // events.
  w->SetCar(car);
  w->AddPart("hatch", part);
  w->RepairPart(part);
  w->AddTool(tool);
  w->DepositMoney(Money::Cash(1));
  w->RecyclePart("hatch", part);
  w->RemoveTool(tool);
  w->SetCar(nullptr);

  EXPECT_EQ(listener.events, (std::vector<std::string>{"car", "parts", "repaired", "tools",
                                                       "money 0 5001", "parts", "tools", "car"}));
  // At each notification the store already held the record as it is after the change.
  const auto& seen = listener.committedAtEvent;
  // A fatal check, because the lines below index up to seen[7].
  ASSERT_EQ(seen.size(), 8u);
  EXPECT_NE(seen[0].find(R"("car":{"id":"hatch")"), std::string::npos);
  EXPECT_NE(seen[1].find(R"("carParts":[{"carId":"hatch","parts":[{"id":"door","damage":0.5}]}])"),
            std::string::npos);
  // The repair took the stored part's damage from 0.5 to 0, and that is already in the committed
  // text.
  EXPECT_NE(seen[2].find(R"({"id":"door","damage":0})"), std::string::npos);
  EXPECT_NE(seen[3].find(R"("tools":[{"id":"engineKit"}])"), std::string::npos);
  EXPECT_NE(seen[4].find(R"("money":5001)"), std::string::npos);
  EXPECT_NE(seen[5].find(R"("carParts":[{"carId":"hatch","parts":[]}])"), std::string::npos);
  EXPECT_NE(seen[6].find(R"("tools":[])"), std::string::npos);
  EXPECT_NE(seen[7].find(std::string(R"("car":)") + test::kNoCarJson), std::string::npos);
}

TEST_F(WarehouseTest, PartsAreKeptByRecordIdentityPerCarModel) {
  auto w = Open();
  auto a = std::make_shared<CarPartData>("door", 0.2f);
  auto twin = std::make_shared<CarPartData>("door", 0.2f);  // equal fields, another record
  w->AddPart("hatch", a);
  w->AddPart("hatch", a);  // the very record: refused
  w->AddPart("hatch", twin);
  w->AddPart("coupe", std::make_shared<CarPartData>("hood"));
  // Slots counts across car models: a and its twin under "hatch" and the hood under "coupe" make
  // 3, as the second add of a was refused.
  EXPECT_EQ(w->Slots(), 3);
  auto parts = w->GetParts("hatch");
  ASSERT_EQ(parts.size(), 2u);
  EXPECT_EQ(parts[0], a);
  EXPECT_EQ(parts[1], twin);
  // The list is new, the records are shared.
  parts.clear();
  EXPECT_EQ(w->GetParts("hatch").size(), 2u);

  RecordingListener listener;
  w->Subscribe(&listener);
  // Equal fields are not enough to match: this is a new record, so nothing is removed.
  w->RemovePart("hatch", std::make_shared<CarPartData>("door", 0.2f));  // not present
  EXPECT_EQ(w->Slots(), 3);
  EXPECT_EQ(listener.events, std::vector<std::string>{"parts"});  // still notified
  w->RemovePart("hatch", twin);
  ASSERT_EQ(w->GetParts("hatch").size(), 1u);
  EXPECT_EQ(w->GetParts("hatch")[0], a);

  // Stored order of the entries, one per car id.
  const auto& all = w->GetParts();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->carId, "hatch");
  EXPECT_EQ(all[1]->carId, "coupe");
}

TEST_F(WarehouseTest, LookingUpAnUnknownCarIdLeavesAnEmptyEntryForTheNextSave) {
  auto w = Open();
  world.Store().ClearWrites();
  EXPECT_TRUE(w->GetParts("sedan").empty());
  EXPECT_TRUE(world.Store().writes.empty());  // the lookup alone does not save
  // Any change that saves would do here, since a save writes the whole record, including the entry
  // the lookup created.
  w->DepositMoney(Money::Cash(1));
  EXPECT_NE(world.Committed("Warehouse").find(R"("carParts":[{"carId":"sedan","parts":[]}])"),
            std::string::npos);
  // An empty entry survives a restart unchanged.
  Warehouse again(world.Store(), world.Assets());
  ASSERT_EQ(again.GetParts().size(), 1u);
  EXPECT_EQ(again.GetParts()[0]->carId, "sedan");
  EXPECT_TRUE(again.GetParts()[0]->parts.empty());
}

TEST_F(WarehouseTest, BulkPartOperationsDoNotNotify) {
  auto w = Open();
  RecordingListener listener;
  w->Subscribe(&listener);
  auto a = std::make_shared<CarPartData>("door");
  auto b = std::make_shared<CarPartData>("hood");
  auto c = std::make_shared<CarPartData>("trunk");
  w->AddParts("hatch", {a, b, a, c});  // no duplicate test
  // The repeated record takes two slots, so the four list entries count as 4.
  EXPECT_EQ(w->Slots(), 4);
  w->RemoveParts("hatch", {a, c});  // every occurrence of the listed records
  ASSERT_EQ(w->GetParts("hatch").size(), 1u);
  EXPECT_EQ(w->GetParts("hatch")[0], b);
  // Without a list, all parts of the car model go, but its entry stays with an empty parts array.
  w->RemoveParts("hatch");
  EXPECT_EQ(w->Slots(), 0);
  EXPECT_TRUE(listener.events.empty());
  EXPECT_NE(world.Committed("Warehouse").find(R"("carParts":[{"carId":"hatch","parts":[]}])"),
            std::string::npos);
}

TEST_F(WarehouseTest, RecyclingRemovesTheRecordAndLeavesItAsScrap) {
  auto w = Open();
  auto part = std::make_shared<CarPartData>("door", 0.3f);
  w->AddPart("hatch", part);
  w->RecyclePart("hatch", part);
  EXPECT_EQ(w->Slots(), 0);
  // The caller's pointer is the same record the warehouse held, so the damage set by recycling,
  // from 0.3 to 1, shows here.
  EXPECT_FLOAT_EQ(part->damage, 1.0f);
}

TEST_F(WarehouseTest, SlotsFullAndUpgrade) {
  auto w = Open();  // 3 slots per level, two upgrades priced 1000 and 2000
  w->AddParts("hatch", {std::make_shared<CarPartData>("a"), std::make_shared<CarPartData>("b")});
  EXPECT_FALSE(w->Full());
  // The third part belongs to another car model, yet it fills the warehouse: 2 + 1 = 3 slots.
  w->AddPart("coupe", std::make_shared<CarPartData>("c"));
  EXPECT_TRUE(w->Full());  // exactly MaxSlots
  EXPECT_TRUE(w->CanUpgrade());
  EXPECT_EQ(w->UpgradePrice(), Money::Cash(1000));
  w->Upgrade();
  // Level 1 gives 3 * (1 + 1) = 6 slots, so the same three parts no longer fill it. The price also
  // follows the level: 1000 at level 0, 2000 at level 1.
  EXPECT_EQ(w->MaxSlots(), 6);
  EXPECT_FALSE(w->Full());
  EXPECT_EQ(w->UpgradePrice(), Money::Cash(2000));
  w->Upgrade();
  EXPECT_FALSE(w->CanUpgrade());  // level = number of upgrades
  EXPECT_NE(world.Committed("Warehouse").find(R"({"level":2,)"), std::string::npos);
}

TEST_F(WarehouseTest, TrashItemTakesTheConfiguredOrDefaultFields) {
  // The test asset sets no trash fields: the defaults apply.
  auto part = std::make_shared<CarPartData>("gone", 0.1f);
  WarehousePartInfo trash = Open()->config->GetTrashItem(part);
  EXPECT_EQ(trash.Title(), ".trashBag");
  EXPECT_EQ(trash.SellPrice(), Money::Cash(20));
  // The trash item counts as Broken even though its part was created with a damage of only 0.1.
  EXPECT_EQ(trash.Condition(), CarPartCondition::Type::Broken);
  EXPECT_EQ(trash.Data(), part);

  world.WriteAsset("Warehouse", R"({"trashItemId":"scrapPile","trashItemPreview":"Pics/Scrap",)"
                                R"("trashItemPrice":35})");
  // The config is looked up again after the asset is written, so that it carries the new fields.
  trash = WarehouseConfig::Find(world.Assets())->GetTrashItem(part);
  EXPECT_EQ(trash.Title(), ".scrapPile");
  EXPECT_EQ(trash.Preview(), "Pics/Scrap");
  EXPECT_EQ(trash.SellPrice(), Money::Cash(35));
}

TEST_F(WarehouseTest, ToolsAreSeparateRecordsEvenWithEqualIds) {
  auto w = Open();
  auto first = std::make_shared<ToolData>("engineKit");
  auto second = std::make_shared<ToolData>("engineKit");
  w->AddTool(first);
  w->AddTool(second);
  w->AddTool(first);
  w->RemoveTool(second);
  auto tools = w->GetTools();
  // AddTool has no duplicate test, unlike AddPart: the list was first, second, first, and removing
  // second leaves first twice.
  ASSERT_EQ(tools.size(), 2u);
  EXPECT_EQ(tools[0], first);
  EXPECT_EQ(tools[1], first);
  w->RemoveTool(std::make_shared<ToolData>("engineKit"));  // equal but not owned
  EXPECT_EQ(w->GetTools().size(), 2u);
}

TEST_F(WarehouseTest, CurrentCarChangesAreSavedOnTheCar) {
  auto w = Open();
  auto car = Car("hatch");
  w->SetCar(car);
  EXPECT_TRUE(w->HasCar());
  EXPECT_TRUE(w->NewCar());
  w->AddCost(150);
  w->AddTime(30);
  // Booking cost and time on the car ends its being new.
  EXPECT_FALSE(w->NewCar());
  w->RepairCar();
  w->DiagnoseCar();
  w->SetCarClearence(0.25f);
  w->SetCarTemplate("hatch_sport");
  CarPaint paint(2, {1, 0, 0, 1}, {0, 0, 1, 0.5f}, {0.5f, 0.5f, 0.5f, 1});
  w->PaintCar(paint);

  // The warehouse keeps the very record it was given, so the checks below can read the changes
  // through the local pointer.
  EXPECT_EQ(w->Car(), car);
  EXPECT_EQ(car->costs, 150);
  EXPECT_EQ(car->repairTime, 30);
  EXPECT_TRUE(car->repaired);
  EXPECT_TRUE(car->diagnosed);
  EXPECT_EQ(car->templateId, "hatch_sport");
  EXPECT_EQ(car->colorType, 2);
  EXPECT_EQ(car->windowsColor, (engine::Color{0, 0, 1, 0.5f}));

  Warehouse again(world.Store(), world.Assets());
  ASSERT_TRUE(again.HasCar());
  // Comparing the whole JSON covers all serialised fields, so a setter that changed the car
  // without saving it would show up as a difference.
  EXPECT_EQ(engine::json::ToJson(*again.Car()), engine::json::ToJson(*car));
}

TEST_F(WarehouseTest, CarChangesWithoutACarChangeNothing) {
  auto w = Open();
  world.Store().ClearWrites();
  w->AddTime(30);
  w->AddCost(10);
  w->RepairCar();
  w->PaintCar(CarPaint());
  w->SetCarClearence(1);
  w->SetCarTemplate("x");
  EXPECT_FALSE(w->HasCar());
  EXPECT_TRUE(world.Store().writes.empty());

  // A car record with an empty id is no car either.
  w->SetCar(Car(""));
  EXPECT_FALSE(w->HasCar());
  // SetCar itself saves, so the writes are cleared again before checking that AddTime adds none.
  world.Store().ClearWrites();
  w->AddTime(30);
  EXPECT_TRUE(world.Store().writes.empty());
}

TEST_F(WarehouseTest, RecordSurvivesARestartWithItsValues) {
  auto w = Open();
  auto car = Car("hatch");
  // One third has no exact decimal form, so the saved text needs enough digits to give back the
  // same float. The damage of 0.123456789f below tests the same, which is why the checks after the
  // restart use exact equality.
  car->color = {0.1f, 0.2f, 0.3f, 1.0f / 3.0f};
  car->clearence = 0.1f;
  car->parts.push_back(std::make_shared<CarPartData>("engine", 0.123456789f));
  w->SetCar(car);
  w->AddPart("hatch", std::make_shared<CarPartData>("door", 0.7f));
  w->AddTool(std::make_shared<ToolData>("engineKit"));
  w->Upgrade();
  const std::string before = world.Committed("Warehouse");

  Warehouse again(world.Store(), world.Assets());
  // Loading and writing again must reproduce the committed text exactly, so a restart alone
  // changes nothing in the record.
  EXPECT_EQ(engine::json::ToJson(*again.data), before);
  EXPECT_EQ(again.Car()->color, car->color);  // the very same floats
  EXPECT_EQ(again.Car()->parts[0]->damage, 0.123456789f);
}

TEST_F(WarehouseTest, UnreadableRecordStartsFromDefaultsAndKeepsTheText) {
  test::LogCapture log;
  // This is valid JSON with a value of the wrong type. Unlike a negative balance, which is
  // replaced on its own, it makes the whole record unreadable, and the original text is kept under
  // a separate key.
  world.Store().Set(Warehouse::KEY, R"({"money":"lots"})");
  world.Store().Flush();
  auto w = Open();
  EXPECT_EQ(w->Cash(), 5000);
  EXPECT_EQ(world.Committed("Warehouse.unreadable"), R"({"money":"lots"})");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Warehouse"));
}

}  // namespace
