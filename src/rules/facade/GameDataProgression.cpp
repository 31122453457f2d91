// The facade operations of experience, facilities, jobs, missions and advertising. Same rules as
// the economy operations in GameData.cpp: one store transaction each, the steps in a fixed order.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/KeyValueStore.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarInfo.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Ads.h"
#include "rules/services/Analytics.h"
#include "rules/services/Tutorial.h"

namespace {

// The unnamed namespace keeps this helper private to the file, so it does not clash with the one
// of the same name in GameData.cpp.
int32_t Paid(const Money& price) {
  return engine::ClampedSub(0, price.amount);
}

// Compares pointers, not contents: a copy of a parked car's record does not count as parked, and
// neither does null.
bool Parked(const CarDataPtr& data) {
  if (!data) return false;
  // Kept in a local so that begin and end belong to the same vector.
  const std::vector<CarDataPtr> cars = GameData::garage().GetCars();
  return std::find(cars.begin(), cars.end(), data) != cars.end();
}

}  // namespace

// ---- experience -----------------------------------------------------------------------------

void GameData::Levelup(Money cash, Money premium) {
  // Read before the level is raised, so the event names the level that was completed: going from 4
  // to 5 reports 4.
  const int32_t level = experience().Level();
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    warehouse().DepositMoney(cash);
    warehouse().DepositMoney(premium);
    progress().AddStat(Progress::StatType::OtherIncome, cash.amount);
    experience().Levelup();
  }
  // Events go out once the operation is durable.
  Analytics::Levelup(level);
}

void GameData::RepairCar(const CarInfo& carInfo) {
  {
    // The block ends the transaction before the event below, which then reports the level as it
    // stands after the experience was added.
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    warehouse().RepairCar();
    experience().AddExp(carInfo.Exp());
    experience().RepairCar(carInfo.Id());
  }
  Analytics::CarRepaired(carInfo.Id(), experience().Level(), carInfo.Condition());
}

bool GameData::TryUnlockCarTemplate(const std::string& id, Money price) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  warehouse().WithdrawMoney(price);
  experience().TemplateUnlock(id);
  return true;
}

// ---- garage and facilities ------------------------------------------------------------------

void GameData::SellCarFromGarage(const CarDataPtr& data, Money money, Money price) {
  // A car sold twice would pay twice.
  if (!Parked(data)) {
    engine::Log::Warning("SellCarFromGarage: the car is not parked in the garage; nothing sold");
    return;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  // Deposit before withdrawal, since a balance stops at 0: with nothing in hand, money 1000 and
  // price 50 leave 950, while the other order would leave 1000.
  warehouse().DepositMoney(money);
  warehouse().WithdrawMoney(price);
  garage().RemoveCar(data);
  progress().AddStat(Progress::StatType::Cars, money.amount);
}

void GameData::MoveCarToGarage(CarDataPtr carData) {
  // Only the workshop's own car: another record would leave the workshop's car nowhere.
  if (!carData || carData != warehouse().Car()) {
    engine::Log::Warning("MoveCarToGarage: the car is not the workshop's; nothing moved");
    return;
  }
  // Held by value: the caller's pointer is often the warehouse's own, which the first step
  // clears (and the workshop's car object, destroyed by its notification).
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  warehouse().SetCar(nullptr);
  // The parameter still owns the record here, although the workshop has let go of it. The shared
  // transaction keeps the moment without an owner out of the store.
  garage().AddCar(carData);
}

void GameData::MoveCarToWorkshop(CarDataPtr carData) {
  // The workshop's own car would be lost under it; a car not parked would be there twice.
  if (warehouse().HasCar() || !Parked(carData)) {
    engine::Log::Warning(warehouse().HasCar()
                             ? "MoveCarToWorkshop: the workshop holds a car; nothing moved"
                             : "MoveCarToWorkshop: the car is not parked in the garage");
    return;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  warehouse().SetCar(carData);
  garage().RemoveCar(carData);
}

// The price is withdrawn and booked as an expense in the same transaction as the upgrade. The
// event follows the block and reads the level again: an upgrade from 1 to 2 sends 2.
bool GameData::TryUpgradeWorkshop(Money price) {
  if (!Enough(price)) return false;
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    warehouse().WithdrawMoney(price);
    progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
    workshop().Upgrade();
  }
  Analytics::WorkshopUpgraded(workshop().Level(), experience().Level());
  return true;
}

// The same sequence as TryUpgradeWorkshop; a change to the order or the booking there belongs here
// and in TryUpgradePaintshop too.
bool GameData::TryUpgradeGarage(Money price) {
  if (!Enough(price)) return false;
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    warehouse().WithdrawMoney(price);
    progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
    garage().Upgrade();
  }
  Analytics::GarageUpgraded(garage().Level(), experience().Level());
  return true;
}

bool GameData::TryUpgradePaintshop(Money price) {
  if (!Enough(price)) return false;
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    warehouse().WithdrawMoney(price);
    progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
    paintshop().Upgrade();
  }
  Analytics::PaintshopUpgraded(paintshop().Level(), experience().Level());
  return true;
}

bool GameData::WaitUnlocked() {
  // The unlock level itself is enough: a limit of 5 opens at level 5, not 6. The three tests below
  // count the same way.
  return experience().Level() >= workshop().WaitUnlockLevel();
}

bool GameData::MapUnlocked() {
  return experience().Level() >= workshop().MapUnlockLevel();
}

bool GameData::PaintUnlocked() {
  return experience().Level() >= paintshop().UnlockLevel();
}

bool GameData::CanUpgradeWorkshop() {
  // Tests the level only. The price is tested by TryUpgradeWorkshop, which in turn does not look
  // at the level, so a caller has to ask both.
  return experience().Level() >= workshop().UpgradeLevel();
}

// ---- jobs -----------------------------------------------------------------------------------

void GameData::JobAccept(const JobDataPtr& jobData) {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  jobs().Accept(jobData);
  // A null job still runs both steps and leaves the workshop without a car.
  warehouse().SetCar(jobData ? jobData->carData : nullptr);
}

void GameData::JobReject() {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  jobs().Finish();
  warehouse().SetCar(nullptr);
}

void GameData::JobFinish(const JobInfoResult& result) {
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    // Taken once, before JobReject ends the job, so the statistic and the balance receive the same
    // amount.
    const Money fee = result.Fee();
    experience().AddExp(result.Exp());
    experience().RepairCar(result.CarId());
    progress().AddStat(Progress::StatType::Missions, fee.amount);
    warehouse().DepositMoney(fee);
    // Ends the job and empties the workshop, as a rejection does. It is called inside the open
    // block so that the reward and the end of the job belong together.
    JobReject();
  }
  // The job comes from the result, because the model's current job has ended by now. Without one
  // the reward is still paid and only the event is left out.
  if (result.job) {
    Analytics::JobFinished(result.job->templateId, experience().Level(),
                           static_cast<int32_t>(result.job->difficulty), result.Speed());
  }
}

bool GameData::JobsUnlocked() {
  return jobs().Unlocked(experience().Level());
}

bool GameData::HaveJobs() {
  // The offers are looked at only once jobs are unlocked, so offers stored earlier do not count
  // before that level.
  return JobsUnlocked() && !jobs().Items().empty();
}

float GameData::JobProgress() {
  const JobDataPtr& job = jobs().Current();
  const float total = job ? static_cast<float>(job->time) : 0.0f;
  const CarDataPtr& car = warehouse().Car();
  // Without a car nothing is booked, so a job with a budget gives 1.
  const float booked = car ? static_cast<float>(car->repairTime) : 0.0f;
  // A job without a time budget has nothing left of it.
  if (!(total > 0)) return 0;
  // With a budget of 120 minutes, 30 booked give 0.75 and 150 booked give -0.25. The result is not
  // clamped, so callers must expect values below 0.
  return (total - booked) / total;
}

// ---- missions -------------------------------------------------------------------------------

void GameData::MissionStart(const CarDataPtr& car) {
  if (!car) return;
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    std::vector<CarPartDataPtr> parts;
    for (const CarPartDataPtr& part : warehouse().GetParts(car->id))
      if (part) parts.push_back(std::make_shared<CarPartData>(*part));
    // Cash and parts are remembered before the mission car enters the workshop, so a cancel
    // returns to the state before the start.
    missions().Accept(warehouse().Cash(), parts);
    warehouse().SetCar(car);
  }
  Analytics::MissionStart(missions().Id());
}

void GameData::MissionCancel() {
  // Read before Reject, as the event is sent only after the mission has been dropped.
  const int32_t index = missions().Id();
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    // The car's id tells which model's parts to put back. Without a car the stored parts stay as
    // they are, and only the cash is restored.
    if (warehouse().HasCar()) {
      const std::string carId = warehouse().Car()->id;
      // The whole list is replaced, not compared: if three parts were stored at the start, one was
      // scrapped and two were bought since, exactly the first three are there again.
      warehouse().RemoveParts(carId);
      // Fresh copies: the remembered records stay as they were, should the list be needed again.
      std::vector<CarPartDataPtr> parts;
      for (const CarPartDataPtr& part : missions().Parts())
        if (part) parts.push_back(std::make_shared<CarPartData>(*part));
      warehouse().AddParts(carId, parts);
    }
    // Sets the amount instead of adding a difference: 5000 at the start is 5000 again, whatever
    // was spent or earned. It must precede Reject, since the amount comes from the missions model.
    warehouse().SetMoney(Money::Type::Cash, missions().Money());
    missions().Reject();
    warehouse().SetCar(nullptr);
  }
  Analytics::MissionCancel(index);
}

void GameData::MissionFinish(const MissionPtr& mission) {
  if (!mission) return;
  // The index of the mission completed, before it moves on to the next.
  const int32_t index = missions().Id();
  {
    engine::KeyValueStore::Transaction transaction(*Platform().store);
    const Money fee = mission->Fee();
    experience().AddExp(mission->exp);
    // Must come before SetCar(nullptr) below, which takes away the car whose id is read here.
    if (warehouse().HasCar()) experience().RepairCar(warehouse().Car()->id);
    progress().AddStat(Progress::StatType::Missions, fee.amount);
    warehouse().DepositMoney(fee);
    missions().Finish();
    warehouse().SetCar(nullptr);
  }
  Analytics::MissionFinish(index);
}

bool GameData::HaveMission() {
  return missions().Available(progress().Day());
}

// ---- tutorial -------------------------------------------------------------------------------

void GameData::TutorialStepShown(const std::string& stepId) {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  tutorial().AddStep(stepId);
}

// ---- advertising ----------------------------------------------------------------------------

bool GameData::CanShowAds() {
  // Only the day is passed on, so the answer is the same for every placement.
  return ads().CanShow(progress().Day());
}

void GameData::StartAdCooldown(AdPlacement placement) {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  ads().Show(placement);
}

void GameData::DisableIntestital() {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  ads().DisableIntestital();
}
