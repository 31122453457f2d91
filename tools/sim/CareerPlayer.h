#pragma once
// A headless player for balancing: plays a career day by day the way a sensible player would.
// It takes the story missions, accepts jobs, buys cars it can afford and expects to profit
// from, and works on them in the game's own workshop (SimWorkshop: WorkshopController and its
// screens in a headless scene): it takes worn parts off bolt by bolt (and what is mounted on
// them first), repairs what pays, scraps and replaces what is broken or missing, puts the parts
// back, and lets the workshop complete the car by the 3D car's assembly rules; then it sells
// the car, takes its level-ups, upgrades when it is rich enough and ends the day. Hands-on work
// costs play time, which runs the clock as the day flow does.
//
// GameData must be initialised (with the car registry) before a player is made.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
class SimWorkshop;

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
    // Minutes the day's hands-on work (finding parts, bolts, dragging cards) took.
    int32_t handsOnMinutes = 0;
  };

  CareerPlayer(engine::Assets& assets, engine::Random& random);
  ~CareerPlayer();
  CareerPlayer(const CareerPlayer&) = delete;
  CareerPlayer& operator=(const CareerPlayer&) = delete;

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
  // Puts back what was taken off to reach a part, innermost last.
  void PutBack(const std::vector<CarPartDataPtr>& taken);
  void CompleteCar();
  void GiveUpCar();
  void TakeLevelups();
  void Upgrade();
  void EndDay(DayReport& report);
  int32_t EstimateCost(const CarData& car, const CarTemplate& carTemplate) const;
  int32_t RepairTime(const CarPart& part, float damage) const;
  int32_t CurrentPrice(const CarData& car) const;
  const CarPart* FindPart(const std::string& carId, const std::string& partId) const;
  // How many carrying parts lie above the part in its model (0: carried by none).
  int Depth(const std::string& carId, const std::string& partId, int guard = 0) const;
  const CarConfig& Config(const std::string& carId) const;

  engine::Assets& assets_;
  engine::Random& random_;
  std::unique_ptr<SimWorkshop> workshop_;
  // Each car model's parts by id, made on first use: the player looks parts up all day and a
  // walk of the model's tree for each lookup was a fifth of its time.
  struct PartIndex {
    std::shared_ptr<const CarConfig> config;  // keeps the parts alive
    std::unordered_map<std::string, const CarPart*> byId;
  };
  mutable std::unordered_map<std::string, PartIndex> partIndex_;
  const PartIndex& IndexOf(const std::string& carId) const;
};
