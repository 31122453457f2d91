// The facade operations of experience, facilities, jobs and missions: the order of their steps,
// what they book and what a cancel puts back.
#include <gtest/gtest.h>

#include <functional>

#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarInfo.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Ads.h"
#include "support/TestCars.h"

namespace {

using test::TestWorld;
using Stat = Progress::StatType;

// Runs whole facade operations of GameData against a small game built from test assets, then reads
// warehouse, garage, progress, experience, missions and jobs to see what each operation left
// behind. The fixture sets up a new game for each test, and GameData is the shared state that the
// steps of a test act on. Money is checked twice where it matters: in the warehouse balance and in
// the statistic it is booked under, which StatOf looks up by type, giving 0 when there is no
// entry. Where order or silence matters, the tests look at listener calls and at the writes
// recorded by the store.
int32_t StatOf(Stat type) {
  for (const auto& s : GameData::progress().data->stats)
    if (s.type == type) return s.value;
  return 0;
}

// Implements both listener interfaces in one object, so calls from the warehouse and the garage
// land in a single list and their order relative to each other can be compared. Events the tests
// don't order are ignored.
class OrderListener : public IWarehouseListener, public IGarageListener {
 public:
  std::vector<std::string> calls;
  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override {}
  void OnToolsChanged() override {}
  void OnPartRepaired() override {}
  void OnCarChanged() override { calls.push_back("car changed"); }
  void OnCarRemoved() override { calls.push_back("car removed"); }
};

class FacadeTest : public ::testing::Test {
 protected:
  // The assets have to be in place before Init, because the models take their configuration from
  // them. A test that needs other assets must write them before the models are set up again.
  void SetUp() override {
    world.WriteAsset("Experience", R"({"defalutCarTemplate":"testcar_a","levels":[
      {"exp":100,"moneyReward":500,"premiumReward":5},{"exp":300},{"exp":600}]})");
    world.WriteAsset("Workshop", R"({"levels":[{"minLevel":0,"price":{"type":0,"amount":1000}}]})");
    // The only mission in this world. Its fee of 1500 and exp of 150 are the numbers the finishing
    // test expects, and having no second one is what ends the mission chain there.
    world.WriteAsset("Missions/Mission001", R"({"template":"testcar_a","fee":1500,"exp":150,
      "damagedParts":[{"id":"hood","damage":0.5}]})");
    // A new game starts at level 0, so an unlock level of 0 opens jobs at once.
    world.WriteAsset("Jobs", R"({"unlockLevel":0})");
    test::WriteTestCars(world);
    world.Init();
  }
  // Declared before world and so destroyed after it: members go in reverse order.
  test::CarRegistryGuard guard;
  TestWorld world;
};

// After the restart the count must be exactly 2, the starting variant and testcar_b. A start that
// granted the default variant again as a second entry would give 3, and an unlock that was not
// stored would give 1.
TEST_F(FacadeTest, ANewGameUnlocksTheStartingVariantOnce) {
  EXPECT_EQ(GameData::experience().GetUnlockedTemplates(), (std::vector<std::string>{"testcar_a"}));
  GameData::experience().TemplateUnlock("testcar_b");
  world.Restart();
  EXPECT_EQ(GameData::experience().UnlockedTemplatesCount(), 2);
}

// Cash and parts return to their state at MissionStart, whatever happened in between: 2000 - 500
// for the hood + 300 bonus is 1800, and the cancel sets it to 2000 again. The bought hood
// disappears and the removed wheel returns with its damage. Premium is outside the rollback, so
// the 7 deposited during the mission stay.
TEST_F(FacadeTest, CancellingAMissionPutsBackTheCashAndTheStoredParts) {
  Warehouse& warehouse = GameData::warehouse();
  warehouse.SetMoney(Money::Type::Cash, 2000);
  auto spare = std::make_shared<CarPartData>("wheel", 0.3f);
  warehouse.AddPart("testcar", spare);
  const int32_t premium = warehouse.Premium();

  MissionPtr mission = GameData::missions().Mission();
  CarDataPtr car = mission->CreateCarData(world.Assets(), world.random);
  GameData::MissionStart(car);
  EXPECT_EQ(warehouse.Car(), car);
  EXPECT_TRUE(GameData::missions().Active());

  ASSERT_TRUE(GameData::TryPurchasePart("hood", "testcar", Money::Cash(500)));
  warehouse.RemovePart("testcar", spare);
  GameData::MoneyBonus(Money::Cash(300));  // earned meanwhile: undone as well
  warehouse.DepositMoney(Money::Premium(7));
  GameData::MissionCancel();

  EXPECT_EQ(warehouse.Cash(), 2000);
  EXPECT_EQ(warehouse.Premium(), premium + 7);
  ASSERT_EQ(warehouse.GetParts("testcar").size(), 1u);
  EXPECT_EQ(warehouse.GetParts("testcar")[0]->id, "wheel");
  EXPECT_FLOAT_EQ(warehouse.GetParts("testcar")[0]->damage, 0.3f);
  EXPECT_FALSE(warehouse.HasCar());
  EXPECT_FALSE(GameData::missions().Active());
  EXPECT_EQ(GameData::missions().Id(), 0);
}

// Starting from zero cash makes the balance equal the fee. The index moves from 0, which stands
// for Mission001, to 1, for which there is no asset, so no mission is on offer afterwards.
TEST_F(FacadeTest, FinishingAMissionPaysAndMovesOn) {
  GameData::warehouse().SetMoney(Money::Type::Cash, 0);
  MissionPtr mission = GameData::missions().Mission();
  GameData::MissionStart(mission->CreateCarData(world.Assets(), world.random));
  GameData::MissionFinish(mission);
  EXPECT_EQ(GameData::warehouse().Cash(), 1500);
  EXPECT_EQ(StatOf(Stat::Missions), 1500);
  EXPECT_EQ(GameData::experience().Exp(), 150);
  EXPECT_EQ(GameData::experience().CarRepairedCount("testcar"), 1);
  EXPECT_EQ(GameData::missions().Id(), 1);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_FALSE(GameData::HaveMission());  // no Mission002
}

// The pay is the fee raised by the share of time left. With 120 allowed and 30 used, progress is
// 90 / 120 = 0.75, and the payment is 1000 * 1.75 = 1750. The whole sum, bonus included, is booked
// under Missions.
TEST_F(FacadeTest, AJobIsPaidByItsSpeedAndItsCarLeaves) {
  engine::Random random(4);
  GameData::jobs().Fill(GameData::experience().GetUnlockedTemplates(), random);
  ASSERT_TRUE(GameData::HaveJobs());
  JobDataPtr job = GameData::jobs().Items()[0];
  // Time and fee are overwritten so the sums below don't depend on what the generator drew.
  job->time = 120;
  job->fee = 1000;
  GameData::JobAccept(job);
  EXPECT_EQ(GameData::warehouse().Car(), job->carData);
  EXPECT_FLOAT_EQ(GameData::JobProgress(), 1.0f);
  GameData::warehouse().AddTime(30);
  EXPECT_FLOAT_EQ(GameData::JobProgress(), 0.75f);

  const int32_t cash = GameData::warehouse().Cash();
  GameData::JobFinish(JobInfoResult{job, 30, GameData::JobProgress()});
  EXPECT_EQ(GameData::warehouse().Cash(), cash + 1750);
  EXPECT_EQ(StatOf(Stat::Missions), 1750);
  EXPECT_EQ(GameData::experience().Exp(), job->exp);
  EXPECT_FALSE(GameData::jobs().Active());
  EXPECT_FALSE(GameData::warehouse().HasCar());

  // A job without a time budget has none left, and never divides by zero.
  job->time = 0;
  // The same job can be accepted again because finishing it cleared the active state and emptied
  // the workshop.
  GameData::JobAccept(job);
  EXPECT_FLOAT_EQ(GameData::JobProgress(), 0.0f);
  GameData::JobReject();
}

// The statistic grows by 500, not 505: premium is paid out but is no part of the income figure.
TEST_F(FacadeTest, LevelupPaysBothRewardsAndBooksOnlyTheCash) {
  Warehouse& warehouse = GameData::warehouse();
  const int32_t cash = warehouse.Cash();
  const int32_t premium = warehouse.Premium();
  GameData::Levelup(Money::Cash(500), Money::Premium(5));
  EXPECT_EQ(warehouse.Cash(), cash + 500);
  EXPECT_EQ(warehouse.Premium(), premium + 5);
  EXPECT_EQ(StatOf(Stat::OtherIncome), 500);
  EXPECT_EQ(GameData::experience().Level(), 1);

  auto car = std::make_shared<CarData>();
  car->id = "testcar";
  car->condition = 3;
  // At a price of 0 this only serves to bring the car in, so that RepairCar has a car to work on
  // and the cash stays as it was.
  GameData::TryPurchaseCar(car, Money::Cash(0));
  GameData::RepairCar(CarInfo(car, 0));
  EXPECT_TRUE(car->repaired);
  EXPECT_EQ(GameData::experience().Exp(), CarInfo(car, 0).Exp());
  EXPECT_EQ(GameData::experience().CarRepairedCount("testcar"), 1);

  // The balance is premium + 5 after the level up. A price one higher must be refused without
  // unlocking the variant, and a price equal to the balance must pass and leave 0.
  EXPECT_FALSE(GameData::TryUnlockCarTemplate("testcar_b", Money::Premium(premium + 6)));
  EXPECT_FALSE(GameData::experience().TemplateUnlocked("testcar_b"));
  EXPECT_TRUE(GameData::TryUnlockCarTemplate("testcar_b", Money::Premium(premium + 5)));
  EXPECT_TRUE(GameData::experience().TemplateUnlocked("testcar_b"));
  EXPECT_EQ(warehouse.Premium(), 0);
}

TEST_F(FacadeTest, GarageMovesTellTheWarehouseFirstAndSalesClampThePremium) {
  OrderListener listener;
  GameData::warehouse().Subscribe(&listener);
  GameData::garage().Subscribe(&listener);
  auto car = std::make_shared<CarData>();
  car->id = "testcar";
  GameData::warehouse().SetCar(car);
  GameData::MoveCarToGarage(car);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::garage().GetCars(), (std::vector<CarDataPtr>{car}));
  // Drops the calls from SetCar and the move to the garage, leaving only those of the move under
  // test.
  listener.calls.clear();
  // The warehouse must report its new car before the garage reports the removal. A listener
  // reacting to the removal then already finds the car in the workshop.
  GameData::MoveCarToWorkshop(car);
  EXPECT_EQ(listener.calls, (std::vector<std::string>{"car changed", "car removed"}));

  GameData::MoveCarToGarage(car);
  // With 4 premium and a premium charge of 10 the balance stops at 0 instead of going to -6, and
  // the sale still goes through with its full 900 cash.
  GameData::warehouse().SetMoney(Money::Type::Premium, 4);
  const int32_t cash = GameData::warehouse().Cash();
  GameData::SellCarFromGarage(car, Money::Cash(900), Money::Premium(10));
  EXPECT_EQ(GameData::warehouse().Premium(), 0);
  EXPECT_EQ(GameData::warehouse().Cash(), cash + 900);
  EXPECT_EQ(GameData::garage().Cars(), 0);
  EXPECT_EQ(StatOf(Stat::Cars), 900);
  // The listener is a local that dies before the fixture's world, so both models must let go of
  // its pointer here.
  GameData::warehouse().Unsubscribe(&listener);
  GameData::garage().Unsubscribe(&listener);
}

// A car not where the operation takes it from: paid twice, or lost, unless refused.
TEST_F(FacadeTest, GarageOperationsOnACarThatIsNotThereChangeNothing) {
  // Three cars with the same id: one in the garage, one in the workshop and one in neither.
  // Telling them apart by id would take the stranger for either of the others, so the operations
  // have to go by the object itself.
  auto parked = std::make_shared<CarData>();
  parked->id = "testcar";
  GameData::warehouse().SetCar(parked);
  GameData::MoveCarToGarage(parked);
  auto inWorkshop = std::make_shared<CarData>();
  inWorkshop->id = "testcar";
  GameData::warehouse().SetCar(inWorkshop);
  auto stranger = std::make_shared<CarData>();
  stranger->id = "testcar";

  struct Case {
    const char* what;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"a sale of a car that is not parked",
       [&] { GameData::SellCarFromGarage(stranger, Money::Cash(900), Money::Cash(0)); }},
      {"a sale of no car", [&] { GameData::SellCarFromGarage(nullptr, Money::Cash(900), {}); }},
      {"a parked car into a busy workshop", [&] { GameData::MoveCarToWorkshop(parked); }},
      {"a car that is not the workshop's to the garage",
       [&] { GameData::MoveCarToGarage(stranger); }},
      {"no car to the garage", [&] { GameData::MoveCarToGarage(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A copy, so later commits can't change it. Comparing contents alone would miss an operation
    // that saved the same record again, hence the check for no writes as well.
    const auto before = world.Store().Committed();
    world.Store().ClearWrites();
    c.run();
    EXPECT_TRUE(world.Store().writes.empty());
    EXPECT_EQ(world.Store().Committed(), before);
    EXPECT_EQ(GameData::warehouse().Car(), inWorkshop);
    EXPECT_EQ(GameData::garage().GetCars(), (std::vector<CarDataPtr>{parked}));
  }
  // With the workshop free, a car that is not parked still stays out of it.
  GameData::SellCarFromWarehouse(Money::Cash(0), Money::Cash(0));
  // The workshop is empty now, so the only reason left to refuse is that the car is not in the
  // garage. The parked car right after shows that the same move works when it is.
  GameData::MoveCarToWorkshop(stranger);
  EXPECT_FALSE(GameData::warehouse().HasCar());
  GameData::MoveCarToWorkshop(parked);
  EXPECT_EQ(GameData::warehouse().Car(), parked);
  EXPECT_EQ(GameData::garage().Cars(), 0);
}

// One short of the price is refused without a write, and the exact price is accepted. The expense
// is booked as a negative amount, -1000.
TEST_F(FacadeTest, UpgradesBookTheirPriceAndRefuseWhatCannotBePaid) {
  GameData::warehouse().SetMoney(Money::Type::Cash, 999);
  world.Store().ClearWrites();
  EXPECT_FALSE(GameData::TryUpgradeWorkshop(Money::Cash(1000)));
  EXPECT_TRUE(world.Store().writes.empty());
  GameData::warehouse().SetMoney(Money::Type::Cash, 1000);
  // SetMoney saves the warehouse too, so its write is cleared to leave just the three made by the
  // upgrade.
  world.Store().ClearWrites();
  EXPECT_TRUE(GameData::TryUpgradeWorkshop(Money::Cash(1000)));
  // The statistic is booked before the level rises.
  EXPECT_EQ(world.Store().WrittenKeys(),
            (std::vector<std::string>{"Warehouse", "Progress", "Workshop"}));
  EXPECT_EQ(StatOf(Stat::OtherExpenses), -1000);
  // The workshop took the last 1000 cash, so these upgrades are tried at a price of 0, which an
  // empty purse can still pay.
  EXPECT_TRUE(GameData::TryUpgradeGarage(Money::Cash(0)));
  EXPECT_TRUE(GameData::TryUpgradePaintshop(Money::Cash(0)));
  EXPECT_EQ(GameData::garage().Level(), 1);
}

TEST_F(FacadeTest, FeatureGatesFollowTheLevelAndAdsTheDay) {
  EXPECT_FALSE(GameData::WaitUnlocked());
  EXPECT_FALSE(GameData::MapUnlocked());
  EXPECT_FALSE(GameData::PaintUnlocked());
  EXPECT_TRUE(GameData::CanUpgradeWorkshop());
  // 599 exp passes the thresholds 100 and 300 but stays one short of 600, which matches the two
  // level ups that follow. At level 2 waiting and the map are open while painting is still closed.
  GameData::experience().AddExp(599);
  for (int i = 0; i < 2; ++i)
    GameData::experience().Levelup();
  EXPECT_TRUE(GameData::WaitUnlocked());
  EXPECT_TRUE(GameData::MapUnlocked());
  EXPECT_FALSE(GameData::PaintUnlocked());

  EXPECT_FALSE(GameData::CanShowAds());
  // Ads depend on the days played and not on the level: level 2 alone did not open them, three day
  // changes do.
  for (int i = 0; i < 3; ++i)
    GameData::progress().ChangeDay();
  EXPECT_TRUE(GameData::CanShowAds());
}

}  // namespace
