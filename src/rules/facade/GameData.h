#pragma once
// The one way in to the game state: the eleven models, created once by Init, and the economy
// operations. Each operation is a fixed sequence of model calls, so the balances, the cost and
// time booked on the current car, the day clock and the day's statistics always move together.
//
// Every operation is one store transaction: the models save their records as they go, but the
// flush that makes them durable comes once, at the end, so a crash leaves the state before or
// after an operation, never half of it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Platform.h"
#include "rules/records/CarData.h"
#include "rules/records/CarPaint.h"
#include "rules/records/Money.h"
#include "rules/services/AdPlacement.h"

class CarInfo;
struct CarTemplate;
struct JobData;
struct JobInfoResult;
class Mission;

class Workshop;
class Warehouse;
class Garage;
class Paintshop;
class Missions;
class Jobs;
class Experience;
class Progress;
class Tutorial;
class Settings;
class Ads;
class History;

class GameData {
 public:
  GameData() = delete;

  // Creates the models from their stored records, in a fixed order. The store and the assets
  // of the platform must be set and must outlive the models. A second Init replaces the models
  // (a scene reload starts the game again from the store).
  static void Init(const engine::Platform& platform);
  // Drops the models, so a test can start from a clean state.
  static void Reset();
  static bool Initialized();

  // The models; only valid between Init and Reset.
  static Workshop& workshop();
  static Warehouse& warehouse();
  static Garage& garage();
  static Paintshop& paintshop();
  static Missions& missions();
  static Jobs& jobs();
  static Experience& experience();
  static Progress& progress();
  static ::Tutorial& tutorial();
  static Settings& settings();
  static Ads& ads();
  // Not one of the eleven: the days gone by, kept under a key of its own.
  static ::History& history();

  // The first day (day 0) is the tutorial day.
  static bool Tutorial();

  // A price is paid by the player, money is received. Try... operations change nothing and
  // return false when the price cannot be afforded.
  static bool TryPurchasePart(const std::string& id, const std::string& carId, Money price);
  static bool TryRepairPart(const CarPartDataPtr& data, Money price, int32_t repairTime);
  static void RecyclePart(const std::string& carId, const CarPartDataPtr& data, Money price);
  static bool TryPurchaseCar(const CarDataPtr& data, Money price);
  static void SellCarFromWarehouse(Money money, Money price);
  static bool TryPaintCar(const CarPaint& paint, Money price);
  static bool TrySetClearence(float value, Money price);
  static bool TryUpgradeWarehouse(Money price);
  static void MoneyBonus(Money money);
  // Charges without a test: the balance stops at 0 and no debt remains.
  static void Rent(Money price);
  static bool TryPurchaseTool(const ToolDataPtr& tool, Money price);

  // The services the models were created with (for controllers and day events).
  static const engine::Platform& Platform();

  // Experience. Levelup pays the rewards (only the cash is booked) and raises the level;
  // RepairCar marks the workshop car completed and adds its experience.
  static void Levelup(Money cash, Money premium);
  static void RepairCar(const CarInfo& carInfo);
  static bool TryUnlockCarTemplate(const std::string& id, Money price);

  // Garage and facilities. A car that is not where the operation takes it from (a garage car
  // no longer parked, a record that is not the workshop's car, a workshop already holding a
  // car) changes nothing and is logged: it would be paid twice, or a car would be lost.
  static void SellCarFromGarage(const CarDataPtr& data, Money money, Money price);
  // The car records are taken by value: the caller's is often the model's own, which the
  // operation clears.
  static void MoveCarToGarage(CarDataPtr carData);
  // The car becomes the workshop's before it leaves the garage list.
  static void MoveCarToWorkshop(CarDataPtr carData);
  static bool TryUpgradeWorkshop(Money price);
  static bool TryUpgradeGarage(Money price);
  static bool TryUpgradePaintshop(Money price);
  static bool WaitUnlocked();
  static bool MapUnlocked();
  static bool PaintUnlocked();
  static bool CanUpgradeWorkshop();

  // Client jobs.
  static void JobAccept(const std::shared_ptr<JobData>& jobData);
  static void JobReject();
  static void JobFinish(const JobInfoResult& result);
  static bool JobsUnlocked();
  static bool HaveJobs();
  // The share of the job's time budget left: 1 with nothing booked, below 0 past the budget.
  static float JobProgress();

  // Story missions. A cancel puts back the cash and the model's stored parts of the start.
  // The start remembers copies of the stored parts of the car's model, so that what the player
  // does with them during the mission (repair, scrap) is undone by a cancel as well.
  static void MissionStart(const CarDataPtr& car);
  static void MissionCancel();
  static void MissionFinish(const std::shared_ptr<const Mission>& mission);
  static bool HaveMission();

  // The tutorial step has been shown (recorded once; saved also when it was recorded already).
  static void TutorialStepShown(const std::string& stepId);

  // Videos may be offered from the configured day on.
  static bool CanShowAds();
  // A video is about to be shown at the placement: its cooldown starts now (nothing for a
  // placement without a configuration entry).
  static void StartAdCooldown(AdPlacement placement);
  // No interstitial video is ever offered again.
  static void DisableIntestital();

  // The workshop and the day flow. A part moves between the current car and the warehouse
  // (false, with a warning, when there is no car or the part is not where it should be).
  static bool DetachPart(CarPartDataPtr data);
  static bool AttachPart(CarPartDataPtr data);
  // A car whose record does not fit its model (an older save, changed content): the records in
  // `store` leave the car for the warehouse, those in `drop` leave it for good; one commit.
  // Records that are not on the car are ignored; false when nothing changed.
  static bool MendCar(std::vector<CarPartDataPtr> store, std::vector<CarPartDataPtr> drop);
  // A tool has been used on the car in the workshop (the car record already holds what it did):
  // the tool leaves the warehouse, which saves the car with it. False when it was not owned.
  static bool UseTool(const ToolDataPtr& tool);
  // The car in the workshop has been diagnosed (a video watched to the end); false without a
  // car or when it already was.
  static bool DiagnoseCar();
  // The car in the workshop is rebuilt as the variant `templateId` of its model (tuning): the
  // records in `takeOff` leave the car for the warehouse, the stored records in `fit` go on it,
  // and the record names the variant; one commit, no money. False (nothing changed, a warning)
  // without a car, for a variant of another model, a record of `takeOff` not on the car or one
  // of `fit` not stored for the car's model.
  static bool SetCarTemplate(const std::string& templateId, std::vector<CarPartDataPtr> takeOff,
                             std::vector<CarPartDataPtr> fit);
  // Minutes pass on the clock and on the car in the workshop (none for 0 or less). The clock
  // stops at the day's end, and the car is booked only the minutes that passed.
  static void PassTime(int32_t minutes);
  // The day that ends goes into the history (its cash and profit), then the next day begins
  // (today's statistics are cleared); one commit.
  static void ChangeDay();
  // Today's job offers are made anew when jobs are unlocked.
  static void FillJobs();
  // A variant unlocked for free (the level-up flow, a free unlock in the museum); false when
  // it already was.
  static bool UnlockCarTemplate(const std::string& id);
  // Every variant whose level and completed-car conditions now hold is unlocked; returns them
  // in template order.
  static std::vector<std::shared_ptr<const CarTemplate>> UnlockReadyCarTemplates();

 private:
  struct Models;
  static Models& Get();
  static bool Enough(const Money& price);

  static std::unique_ptr<Models> models_;
};
