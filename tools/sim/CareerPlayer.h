#pragma once
// A headless player for balancing: plays a career day by day through the GameData facade and
// the models' own operations, the way a sensible player would. It takes the story missions,
// accepts jobs, buys cars it can afford and expects to profit from, takes worn parts off,
// repairs what pays and replaces what is broken or missing, puts the parts back, completes and
// sells the cars, takes its level-ups, upgrades when it is rich enough and ends the day.
//
// Until the 3D car exists, a car counts as complete when every part its rules ask for (the
// template's parts, and a mission's required parts) is on it undamaged.
//
// GameData must be initialised (with the car registry) before a player is made.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rules/cars/CarTemplate.h"
#include "rules/records/CarData.h"

namespace engine {
class Assets;
class KeyValueStore;
class Random;
}  // namespace engine
struct CarPart;
class CarConfig;

class CareerPlayer {
 public:
  // One line of the career's ledger: the state at the end of a day and that day's statistics,
  // indexed by Progress::StatType (Missions to OtherExpenses).
  struct DayReport {
    int32_t day = 0;
    int32_t cash = 0;
    int32_t premium = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t carsCompleted = 0;
    std::array<int32_t, 7> stats{};
  };

  CareerPlayer(engine::Assets& assets, engine::Random& random);

  // Plays the current day to its end, then starts the next one (and runs its event).
  DayReport PlayDay();

  // Cars completed over the whole career (cars, missions and jobs).
  static int32_t CarsCompleted();
  // What must hold after every day, given the report of the day before: no negative balance,
  // no part record both on the car and in the warehouse, experience and level never lower,
  // every saved key readable. Returns the faults found (empty when all holds).
  static std::vector<std::string> CheckInvariants(const DayReport& previous,
                                                  engine::KeyValueStore& store);
  // The ledger's header and one line, as CSV.
  static std::string CsvHeader();
  static std::string CsvLine(const DayReport& report);

 private:
  enum class Step { Worked, Complete, Stuck };

  bool TakeCar();
  bool BuyMarketCar();
  Step WorkOnCar();
  // The part ids the current car must carry undamaged.
  std::vector<std::string> RequiredParts() const;
  bool FitPart(const CarPart& part);
  bool FixPartOnCar(const CarPart& part, const CarPartDataPtr& data);
  void Detach(const CarPartDataPtr& data);
  void Attach(const CarPartDataPtr& data);
  // The workshop's hands-on time for taking a part off or putting it on.
  void Handle();
  void CompleteCar();
  void GiveUpCar();
  void TakeLevelups();
  void Upgrade();
  void EndDay(DayReport& report);
  int32_t EstimateCost(const CarData& car, const CarTemplate& carTemplate) const;
  int32_t RepairTime(const CarPart& part, float damage) const;
  int32_t CurrentPrice(const CarData& car) const;
  const CarPart* FindPart(const std::string& carId, const std::string& partId) const;
  const CarConfig& Config(const std::string& carId) const;

  engine::Assets& assets_;
  engine::Random& random_;
};
