// A process killed in the middle of a facade operation: whatever write it dies at, the store
// holds the game as it was before the operation or as it is after it, never a mix.
#include <gtest/gtest.h>

#include <functional>

#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"
#include "rules/services/Ads.h"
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
  // Stored records the game in progress starts from instead (written before a restart).
  std::function<void(test::TestWorld&)> prepare = {};
};

// Two variants that become ready together: both unlock in one operation.
void ReadyVariants(test::TestWorld& world) {
  for (const char* id : {"hatch_sport", "hatch_van"})
    world.WriteAsset(
        std::string("CarTemplates/") + id,
        std::string(R"({"id":")") + id + R"(","carId":"hatch","unlockCondition":{"minLevel":0}})");
}

// A client's job and a story mission in progress (the workshop's car was sold first).
JobDataPtr ClientJob() {
  auto job = std::make_shared<JobData>();
  job->templateId = "coupe_base";
  job->carData = std::make_shared<CarData>();
  job->carData->id = "coupe";
  job->carData->parts.push_back(std::make_shared<CarPartData>("bonnet", 0.5f));
  job->fee = 800;
  job->exp = 70;
  job->time = 120;
  return job;
}
void JobInProgress(test::TestWorld&) {
  GameData::SellCarFromWarehouse(Money::Cash(100), Money::Cash(0));
  GameData::JobAccept(ClientJob());
}
CarDataPtr MissionCar() {
  auto car = std::make_shared<CarData>();
  car->id = "hatch";
  car->parts.push_back(std::make_shared<CarPartData>("hood", 0.7f));
  return car;
}
void MissionAsset(test::TestWorld& w) {
  w.WriteAsset("Missions/Mission001", R"({"template":"hatch_base","fee":900,"exp":100})");
  w.WriteAsset("Missions/Mission002", R"({"template":"hatch_base","minDay":1})");
}
void MissionInProgress(test::TestWorld& w) {
  MissionAsset(w);
  GameData::SellCarFromWarehouse(Money::Cash(100), Money::Cash(0));
  GameData::MissionStart(MissionCar());
  // Meanwhile: the stored part repaired, a part bought.
  GameData::TryRepairPart(StoredPart(), Money::Cash(50), 10);
  GameData::TryPurchasePart("trunk", "hatch", Money::Cash(200));
}

// The workshop's car parked in the garage, the workshop empty.
void ParkTheCar(test::TestWorld&) {
  GameData::MoveCarToGarage(GameData::warehouse().Car());
}

CarDataPtr ParkedCar() {
  return GameData::garage().GetCars().at(0);
}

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
    {"TryUpgradePaintshop", false,
     [](test::TestWorld&) { GameData::TryUpgradePaintshop(Money::Cash(1000)); }},
    {"MoneyBonus", false, [](test::TestWorld&) { GameData::MoneyBonus(Money::Cash(250)); }},
    {"Rent", false, [](test::TestWorld&) { GameData::Rent(Money::Cash(800)); }},
    {"TryPurchaseTool", false,
     [](test::TestWorld&) {
       GameData::TryPurchaseTool(std::make_shared<ToolData>("kit"), Money::Premium(5));
     }},
    {"DetachPart", false, [](test::TestWorld&) { GameData::DetachPart(CarPart()); }},
    {"AttachPart", false, [](test::TestWorld&) { GameData::AttachPart(StoredPart()); }},
    {"MendCar", false, [](test::TestWorld&) { GameData::MendCar({CarPart()}, {}); }},
    {"UseTool", false,
     [](test::TestWorld&) { GameData::UseTool(GameData::warehouse().GetTools().at(0)); }},
    {"DiagnoseCar", false, [](test::TestWorld&) { GameData::DiagnoseCar(); }},
    // The door comes off for the warehouse, the stored hood goes on; the record names the variant.
    {"SetCarTemplate", false,
     [](test::TestWorld&) { GameData::SetCarTemplate("hatchSport", {CarPart()}, {StoredPart()}); },
     [](test::TestWorld& w) {
       w.WriteAsset("CarTemplates/hatchSport",
                    R"({"id":"hatchSport","carId":"hatch","parts":["hood"]})");
     }},
    {"PassTime", false, [](test::TestWorld&) { GameData::PassTime(25); }},
    {"ChangeDay", false, [](test::TestWorld&) { GameData::ChangeDay(); }},
    // The history is full: the oldest day goes as the new one comes, still in the one commit.
    {"ChangeDay with a full history", false, [](test::TestWorld&) { GameData::ChangeDay(); },
     [](test::TestWorld& w) {
       std::string days;
       for (size_t d = 0; d < History::kCapacity; ++d)
         days += (d ? ",{\"day\":" : "{\"day\":") + std::to_string(d) + ",\"cash\":900}";
       w.Store().Set(History::KEY, "{\"days\":[" + days + "]}");
       std::string progress = w.Committed(Progress::KEY);
       w.Store().Set(Progress::KEY, progress.replace(0, 8, "{\"day\":400"));
       w.Store().Flush();
     }},
    {"Levelup", false,
     [](test::TestWorld&) { GameData::Levelup(Money::Cash(500), Money::Premium(5)); }},
    {"UnlockCarTemplate", false,
     [](test::TestWorld&) { GameData::UnlockCarTemplate("brand-new-variant"); }},
    {"UnlockReadyCarTemplates", false,
     [](test::TestWorld&) { GameData::UnlockReadyCarTemplates(); }, ReadyVariants},
    {"TryUnlockCarTemplate", false,
     [](test::TestWorld&) { GameData::TryUnlockCarTemplate("hatch_sport", Money::Cash(100)); }},
    {"MoveCarToGarage", false,
     [](test::TestWorld&) { GameData::MoveCarToGarage(GameData::warehouse().Car()); }},
    {"MoveCarToWorkshop", false, [](test::TestWorld&) { GameData::MoveCarToWorkshop(ParkedCar()); },
     ParkTheCar},
    {"SellCarFromGarage", false,
     [](test::TestWorld&) {
       GameData::SellCarFromGarage(ParkedCar(), Money::Cash(4000), Money::Premium(10));
     },
     ParkTheCar},
    {"TryUpgradeGarage", false,
     [](test::TestWorld&) { GameData::TryUpgradeGarage(Money::Cash(100)); }},
    {"StartAdCooldown", false,
     [](test::TestWorld&) {
       // The test world's "Ads" asset has no entries; this game's has one for the sale.
       auto config = std::make_shared<AdsConfig>(*GameData::ads().config);
       config->items.push_back({AdPlacement::CarSale, AdType::Rewarded, 120});
       GameData::ads().config = config;
       GameData::ads().Ready(AdPlacement::CarSale);
       GameData::StartAdCooldown(AdPlacement::CarSale);
     }},
    {"DisableIntestital", false, [](test::TestWorld&) { GameData::DisableIntestital(); }},
    {"TutorialStepShown", false, [](test::TestWorld&) { GameData::TutorialStepShown("welcome"); }},
    {"JobAccept", false, [](test::TestWorld&) { GameData::JobAccept(ClientJob()); },
     [](test::TestWorld&) { GameData::SellCarFromWarehouse(Money::Cash(100), Money::Cash(0)); }},
    {"JobReject", false, [](test::TestWorld&) { GameData::JobReject(); }, JobInProgress},
    {"JobFinish", false,
     [](test::TestWorld&) {
       GameData::JobFinish(JobInfoResult{GameData::jobs().Current(), 30, 0.75f});
     },
     JobInProgress},
    {"MissionStart", false, [](test::TestWorld&) { GameData::MissionStart(MissionCar()); },
     [](test::TestWorld& w) {
       MissionAsset(w);
       GameData::SellCarFromWarehouse(Money::Cash(100), Money::Cash(0));
     }},
    {"MissionCancel", false, [](test::TestWorld&) { GameData::MissionCancel(); },
     MissionInProgress},
    {"MissionFinish", false,
     [](test::TestWorld&) { GameData::MissionFinish(GameData::missions().Mission()); },
     MissionInProgress},
};

// Writes the operation's own starting records and starts the game again from them.
void Prepare(test::TestWorld& world, const std::function<void(test::TestWorld&)>& prepare) {
  prepare(world);
  world.Restart();
}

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
      if (op.prepare) Prepare(world, op.prepare);
      before = world.Store().Committed();
      const int start = world.Store().WriteCount();
      op.run(world);
      writes = world.Store().WriteCount() - start;
      after = world.Store().Committed();
    }
    ASSERT_GE(writes, 1);
    ASSERT_NE(before, after);

    // Dies at each write of the commit, then in the commit itself, then not at all.
    for (int n = 0; n <= writes + 1; ++n) {
      const bool dies = n <= writes;
      SCOPED_TRACE(n < writes ? "dies at write " + std::to_string(n + 1)
                              : (dies ? std::string("dies in the commit") : std::string("lives")));
      test::TestWorld world;
      if (!op.newGame) StartGame(world);
      if (op.prepare) Prepare(world, op.prepare);
      if (n < writes) world.Store().FailAfterWrites(n);
      if (n == writes) world.Store().FailCommits(engine::SaveFault::Failed);
      op.run(world);
      world.Store().Crash();
      EXPECT_EQ(world.Store().Committed(), dies ? before : after);

      // The next start finds a consistent game.
      world.Restart();
      const int32_t cash = GameData::warehouse().Cash();
      EXPECT_GE(cash, 0);
      EXPECT_EQ(world.Store().Committed(), dies ? (op.newGame ? after : before) : after);
    }
  }
}

}  // namespace
