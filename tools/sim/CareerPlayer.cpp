/*
 * Plays a career by calling the GameData rules and a SimWorkshop in turn. PlayDay makes sure there
 * is a car, lets WorkOnCar deal with one part at a time, and then completes the car, gives it up
 * or goes round again until the day ends; upgrades and the change of day follow. The game state is
 * held behind GameData, so the methods fetch the current car afresh: an attach may complete an
 * order and send the car away. RequiredParts decides what a finished car is, both for the player
 * and, through a callback, for the workshop.
 */
#include "sim/CareerPlayer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/storage/KeyValueStore.h"
#include "rooms/workshop/Car.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarInfo.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarPartInfoWorkshop.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "rules/progression/Workshop.h"
#include "sim/SimWorkshop.h"

namespace {

// Steps of work in one day before the player gives up on it (a guard, never reached in play).
constexpr int kMaxStepsPerDay = 400;
// Offers the player compares on the market.
constexpr int kMarketOffers = 4;

bool Contains(const std::vector<std::string>& list, const std::string& id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The callback keeps a pointer to this player and runs RequiredParts on each request, so the
// workshop gets the answer for the car and mission of that moment. The player must therefore stay
// at one address for as long as the workshop lives.
CareerPlayer::CareerPlayer(engine::Assets& assets, engine::Random& random)
    : assets_(assets),
      random_(random),
      workshop_(std::make_unique<SimWorkshop>(GameData::Platform(),
                                              [this] { return RequiredParts(); })) {}

// Defined here because the header only declares SimWorkshop, and the unique_ptr needs the full
// type to delete it.
CareerPlayer::~CareerPlayer() = default;

// Builds a model's index on the first request and returns the stored one afterwards. The reference
// stays good while other models are added, because an unordered_map does not move its elements
// when it grows. The id must have a config, as the pointer is used without a check.
const CareerPlayer::PartIndex& CareerPlayer::IndexOf(const std::string& carId) const {
  if (auto it = partIndex_.find(carId); it != partIndex_.end()) return it->second;
  PartIndex index;
  index.config = CarConfig::Find(assets_, carId);
  // The first part of an id wins, as the walk of the tree found it.
  for (const CarPart* part : index.config->carModel.Parts())
    index.byId.emplace(part->id, part);
  // The config moves into the map together with the raw part pointers, so its shared ownership
  // keeps them valid for the life of the player.
  return partIndex_.emplace(carId, std::move(index)).first->second;
}

const CarConfig& CareerPlayer::Config(const std::string& carId) const {
  return *IndexOf(carId).config;
}

// Gives null for an id the model does not have; callers leave such ids out instead of treating
// them as an error.
const CarPart* CareerPlayer::FindPart(const std::string& carId, const std::string& partId) const {
  const auto& byId = IndexOf(carId).byId;
  const auto it = byId.find(partId);
  return it == byId.end() ? nullptr : it->second;
}

int32_t CareerPlayer::RepairTime(const CarPart& part, float damage) const {
  return CarConditions::Find(assets_)->GetRepairTime(part.groupId, damage);
}

// Parts the model does not know add nothing. The sum runs in 64 bits and is capped on return, so a
// large total cannot wrap to a negative price.
int32_t CareerPlayer::CurrentPrice(const CarData& car) const {
  int64_t sum = 0;
  for (const CarPartDataPtr& data : car.parts)
    if (const CarPart* part = FindPart(car.id, data->id)) sum += data->GetCurrentValue(part->price);
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Predicts what it takes to bring the car up to its template: a missing part costs its full price,
// a repairable one its repair, and a broken one the new price less its sale value. A broken part
// priced 200 that sells for 50 adds 150; a sound part adds nothing.
int32_t CareerPlayer::EstimateCost(const CarData& car, const CarTemplate& carTemplate) const {
  int64_t cost = 0;
  for (const std::string& id : carTemplate.parts) {
    const CarPart* part = FindPart(car.id, id);
    if (!part) continue;
    CarPartDataPtr data = car.GetPartData(id);
    if (!data) {
      cost += part->price;
    } else if (data->damage > 0) {
      CarPartInfoWorkshop info(RepairTime(*part, data->damage), data, *part);
      cost += info.CanRepair() ? info.RepairPrice().amount : part->price - info.SellPrice().amount;
    }
  }
  return static_cast<int32_t>(std::min<int64_t>(cost, INT32_MAX));
}

// Starts from the template's parts and lets an active mission override them. With template parts a
// and b, and a mission part c of the same type and group as b, the result is a and c. Without a
// car the list is empty.
std::vector<std::string> CareerPlayer::RequiredParts() const {
  const CarDataPtr& car = GameData::warehouse().Car();
  std::vector<std::string> ids;
  if (!car) return ids;
  if (CarTemplatePtr carTemplate = CarTemplates::GetItem(car->templateId)) ids = carTemplate->parts;
  if (GameData::missions().Active()) {
    if (MissionPtr mission = GameData::missions().Mission()) {
      for (const std::string& id : mission->requiredParts) {
        // A required part takes the place of the template's part of its slot.
        const CarPart* required = FindPart(car->id, id);
        if (required)
          ids.erase(std::remove_if(ids.begin(), ids.end(),
                                   [&](const std::string& other) {
                                     const CarPart* p = FindPart(car->id, other);
                                     return p && p->type == required->type &&
                                            p->groupId == required->groupId;
                                   }),
                    ids.end());
        // A required part known to the model was itself removed by the erase above if it was
        // listed, so this test matters for ids the model does not know, which would otherwise be
        // added twice.
        if (!Contains(ids, id)) ids.push_back(id);
      }
    }
  }
  return ids;
}

// Detach records a part after whatever hung on it, so the list runs from the far end inwards.
// Going backwards fits each carrier before its load: a list of grandchild, child is put back as
// child, grandchild.
void CareerPlayer::PutBack(const std::vector<CarPartDataPtr>& taken) {
  for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    workshop_->Attach(*it);
}

// A part on the car that is worn: off, repaired or scrapped and replaced, back on.
bool CareerPlayer::FixPartOnCar(const CarPart& part, const CarPartDataPtr& data) {
  // Takes the part off together with what hangs on it, deals with it, then restores the rest.
  // WorkOnCar reads a false result as being stuck.
  Warehouse& warehouse = GameData::warehouse();
  CarPartInfoWorkshop info(RepairTime(part, data->damage), data, part);
  // The money is checked before anything comes off, so a part the player cannot pay for leaves the
  // car untouched.
  const Money needed = info.CanRepair() ? info.RepairPrice() : Money::Cash(part.price);
  if (!warehouse.EnoughMoney(needed)) return false;
  std::vector<CarPartDataPtr> taken;
  // A refusal can come after some of the mounted parts are already off, so they go back on even
  // though the part itself never moved.
  if (!workshop_->Detach(part.id, &taken)) {
    PutBack(taken);
    return false;
  }
  bool done = false;
  if (info.CanRepair()) {
    done = workshop_->Repair(data) && workshop_->Attach(data);
  } else {
    // The old record is scrapped before FitPart searches the warehouse, so that the search looks
    // for a replacement and not for the part just taken off.
    workshop_->Recycle(data);
    done = FitPart(part);
  }
  // Runs whether or not the fix worked, and after it, because the parts in the list hang on the
  // one just handled.
  PutBack(taken);
  return done;
}

// A part the car lacks: a sound one from the warehouse, a repaired one, or a new one.
bool CareerPlayer::FitPart(const CarPart& part) {
  // Tries the cheapest source first: the least damaged spare of this id, fitted as it is or after
  // a repair, and then a purchase.
  Warehouse& warehouse = GameData::warehouse();
  if (!warehouse.Car()) return false;
  const std::string carId = warehouse.Car()->id;
  CarPartDataPtr best;
  for (const CarPartDataPtr& stored : warehouse.GetParts(carId))
    if (stored->id == part.id && (!best || stored->damage < best->damage)) best = stored;
  if (best) {
    CarPartInfoWorkshop info(RepairTime(part, best->damage), best, part);
    if (best->damage <= 0) return workshop_->Attach(best);
    // A spare is repaired only when that costs less than a new part. A repair of 80 against a
    // price of 100 goes ahead; one of 100 does not, and the spare stays in stock while a new part
    // is bought.
    if (info.CanRepair() && info.RepairPrice().amount < part.price &&
        warehouse.EnoughMoney(info.RepairPrice()) && workshop_->Repair(best))
      return workshop_->Attach(best);
    if (!info.CanRepair()) workshop_->Recycle(best);
  }
  // Bought as the catalogue buys it.
  if (!GameData::TryPurchasePart(part.id, carId, Money::Cash(part.price))) return false;
  // The purchase reports success but hands back no record, so the new part is found by searching
  // the stock for a sound one with this id.
  for (const CarPartDataPtr& stored : warehouse.GetParts(carId))
    if (stored->id == part.id && stored->damage <= 0) return workshop_->Attach(stored);
  return false;
}

// Climbs from the part to whatever lists it as a child within the same type, and keeps the longest
// chain. If a carries b and b carries c, then a has depth 0, b has 1 and c has 2. The guard ends
// the climb if the child lists form a loop.
int CareerPlayer::Depth(const std::string& carId, const std::string& partId, int guard) const {
  const CarPart* part = FindPart(carId, partId);
  if (!part || guard > 16) return 0;
  int depth = 0;
  for (const CarPart* other : Config(carId).carModel.Parts())
    if (other->type == part->type &&
        std::find(other->childs.begin(), other->childs.end(), partId) != other->childs.end())
      depth = std::max(depth, 1 + Depth(carId, other->id, guard + 1));
  return depth;
}

CareerPlayer::Step CareerPlayer::WorkOnCar() {
  const CarDataPtr car = GameData::warehouse().Car();
  // An order completed at the last attach has left with its client.
  if (!car) return Step::Complete;
  // Carrying parts before what they carry: the workshop fits nothing on a missing part.
  std::vector<std::string> required = RequiredParts();
  // Depths are worked out once per part and then sorted, since each one walks the whole model. The
  // stable sort keeps parts of equal depth in the order RequiredParts gave them.
  std::vector<std::pair<int, std::string>> ordered;
  ordered.reserve(required.size());
  for (const std::string& id : required)
    ordered.emplace_back(Depth(car->id, id), id);
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  // Handles the first part that is missing or worn and returns, so PlayDay can check the clock
  // between parts. Complete is reached when the loop finds nothing left to do; ids the model does
  // not know are skipped and do not hold the car back.
  for (const auto& [depth, id] : ordered) {
    const CarPart* part = FindPart(car->id, id);
    if (!part) continue;
    CarPartDataPtr data = car->GetPartData(id);
    if (data && data->damage <= 0) continue;
    const bool done = data ? FixPartOnCar(*part, data) : FitPart(*part);
    return done ? Step::Worked : Step::Stuck;
  }
  return Step::Complete;
}

void CareerPlayer::TakeLevelups() {
  Experience& experience = GameData::experience();
  // The level-up flow takes one level per completed car; a player who completes several at
  // once catches up on the next ones, so the headless player simply takes them all.
  while (experience.CanLevelup()) {
    // The rewards are read again on each pass, so several levels taken in a row are each paid at
    // the amounts valid then.
    GameData::Levelup(experience.LevelupCash(), experience.LevelupPremium());
    GameData::UnlockReadyCarTemplates();
  }
}

// Every part the rules ask for is on the car undamaged. The workshop completes a car at the
// attach that makes it so; a car that arrived complete gets one part taken off and put back.
void CareerPlayer::CompleteCar() {
  Warehouse& warehouse = GameData::warehouse();
  CarDataPtr car = warehouse.Car();
  if (car && !car->repaired) {
    for (const std::string& id : RequiredParts()) {
      CarPartObject* part = workshop_->Part(id);
      // Picks an attached part that carries nothing, so the detach takes off that one part and
      // there is no list of others to put back.
      if (!part || !part->Attached() || !part->childs.empty()) continue;
      // The record is fetched while the part is still on the car, because Attach needs it
      // afterwards.
      const CarPartDataPtr data = part->Data();
      if (workshop_->Detach(id)) {
        workshop_->Attach(data);
        break;
      }
    }
  }
  // An own car is sold once restored; an order was paid by its rule set at completion.
  car = warehouse.Car();
  // The car is fetched again above because the attach may have paid an order and sent it away. An
  // active mission or job means the car is a client's and must not be sold.
  if (car && car->repaired && !GameData::missions().Active() && !GameData::jobs().Active())
    workshop_->Sell();
  TakeLevelups();
}

// Out of money with a car that cannot be finished: hand a client's car back, cancel a
// mission, or sell an own car as it stands, so the career never stalls.
void CareerPlayer::GiveUpCar() {
  if (GameData::missions().Active()) {
    GameData::MissionCancel();
  } else if (GameData::jobs().Active()) {
    GameData::JobReject();
  } else {
    workshop_->Sell();
  }
}

bool CareerPlayer::BuyMarketCar() {
  // Draws a few random offers from the unlocked templates and buys the one with the best expected
  // profit, if there is one. False means no car was bought, and PlayDay then ends the day's work.
  if (!GameData::MapUnlocked()) return false;
  std::vector<std::string> unlocked = GameData::experience().GetUnlockedTemplates();
  if (unlocked.empty()) return false;
  auto conditions = CarConditions::Find(assets_);
  Warehouse& warehouse = GameData::warehouse();
  CarDataPtr best;
  int32_t bestProfit = 0;
  for (int n = 0; n < kMarketOffers; ++n) {
    // The result is used directly as an index, so this relies on Range leaving out its upper
    // bound.
    const auto index = static_cast<size_t>(random_.Range(0, static_cast<int32_t>(unlocked.size())));
    CarTemplatePtr carTemplate = CarTemplates::GetItem(unlocked[index]);
    if (!carTemplate) continue;
    CarDataPtr car = Config(carTemplate->carId)
                         .CreateCarData(*carTemplate, random_.Value() * 5.0f, *conditions, random_);
    if (!car) continue;
    const int32_t cost = EstimateCost(*car, *carTemplate);
    const int64_t needed = int64_t{car->price} + cost;
    // Experience counts as much as cash here. A car priced 1000 that needs 300 of work, sells for
    // 1600 and gives 50 experience has a profit of 1600 - 1300 + 50 = 350.
    const int64_t profit =
        CarInfo(car, carTemplate->price).SellPrice() - needed + CarInfo(car, 0).Exp();
    // The cash must cover the work as well as the price, or the car would be bought and then get
    // stuck. As the best profit starts at 0, an offer that just breaks even is refused.
    if (needed > warehouse.Cash() || profit <= bestProfit) continue;
    best = car;
    bestProfit = static_cast<int32_t>(std::min<int64_t>(profit, INT32_MAX));
  }
  return best && GameData::TryPurchaseCar(best, Money::Cash(best->price));
}

bool CareerPlayer::TakeCar() {
  // Looks for work in a fixed order: the story mission, then the best-paid job, then the market. A
  // mission that yields no car falls through to the jobs.
  if (GameData::HaveMission() && !GameData::missions().Active()) {
    MissionPtr mission = GameData::missions().Mission();
    if (CarDataPtr car = mission->CreateCarData(assets_, random_)) {
      GameData::MissionStart(car);
      return true;
    }
  }
  if (GameData::HaveJobs()) {
    // The best-paying offer.
    JobDataPtr best;
    for (const JobDataPtr& job : GameData::jobs().Items())
      if (!best || job->fee > best->fee) best = job;
    // HaveJobs has to mean that the list holds at least one job, since the pick is passed on
    // without a check.
    GameData::JobAccept(best);
    return true;
  }
  return BuyMarketCar();
}

void CareerPlayer::Upgrade() {
  Warehouse& warehouse = GameData::warehouse();
  // The multiple applies to cash prices alone: at 500 cash and a factor of 4 the player waits for
  // 2000, while a premium price just has to be covered.
  auto rich = [&](const Money& price, int times) {
    return price.type == Money::Type::Cash
               ? int64_t{warehouse.Cash()} >= int64_t{price.amount} * times
               : warehouse.Premium() >= price.amount;
  };
  // Tests for four fifths in whole numbers: 16 slots of 20 give 80 >= 80 and pass, 15 give 75 and
  // do not.
  if (warehouse.CanUpgrade() && warehouse.Slots() * 5 >= warehouse.MaxSlots() * 4 &&
      rich(warehouse.UpgradePrice(), 2))
    GameData::TryUpgradeWarehouse(warehouse.UpgradePrice());
  Workshop& workshop = GameData::workshop();
  if (workshop.CanUpgrade() && GameData::CanUpgradeWorkshop() && rich(workshop.UpgradePrice(), 4))
    GameData::TryUpgradeWorkshop(workshop.UpgradePrice());
}

void CareerPlayer::EndDay(DayReport& report) {
  Progress& progress = GameData::progress();
  // The day number and statistics are copied before ChangeDay moves the game on. The balances
  // further down are read after the new jobs and the event, so they include what the event did.
  report.day = progress.Day();
  for (const Progress::StatData& stat : progress.data->stats) {
    // A statistic whose type lies beyond the array is left out of the report.
    const auto index = static_cast<size_t>(stat.type);
    if (index < report.stats.size()) report.stats[index] = stat.value;
  }
  GameData::ChangeDay();
  GameData::FillJobs();
  // Every event runs: the player says yes to a question.
  if (ProgressEventPtr event = progress.GetEvent()) event->Apply();
  report.cash = GameData::warehouse().Cash();
  report.premium = GameData::warehouse().Premium();
  report.level = GameData::experience().Level();
  report.exp = GameData::experience().Exp();
  report.carsCompleted = CarsCompleted();
}

CareerPlayer::DayReport CareerPlayer::PlayDay() {
  DayReport report;
  Progress& progress = GameData::progress();
  // The end of the day is tested between steps, so a step that has begun runs to its end even if
  // it passes closing time.
  for (int step = 0; step < kMaxStepsPerDay && !progress.DayEnded(); ++step) {
    // An order paid at its last attach leaves its experience to be taken.
    TakeLevelups();
    // With no car and nothing to take on, the rest of the day is skipped.
    if (!GameData::warehouse().HasCar() && !TakeCar()) break;
    const Step result = WorkOnCar();
    if (result == Step::Complete) {
      CompleteCar();
    } else if (result == Step::Stuck) {
      // Giving up also ends the day's work, so no new car is taken on until tomorrow.
      GiveUpCar();
      break;
    }
  }
  Upgrade();
  EndDay(report);
  // Reading the minutes sets them back to zero, so this must happen once per report.
  report.handsOnMinutes = workshop_->TakeHandsOnMinutes();
  return report;
}

int32_t CareerPlayer::CarsCompleted() {
  int64_t sum = 0;
  for (const auto& entry : GameData::experience().data->repairedCars)
    sum += entry.count;
  return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

std::string CareerPlayer::CsvHeader() {
  return "day,cash,premium,level,exp,cars,missions,carsTrade,parts,workshop,garage,otherIncome,"
         "otherExpenses,handsOnMinutes";
}

// Writes six fixed values, the seven statistics and the minutes, 14 fields that must keep the
// order of CsvHeader.
std::string CareerPlayer::CsvLine(const DayReport& r) {
  std::string line = std::to_string(r.day) + "," + std::to_string(r.cash) + "," +
                     std::to_string(r.premium) + "," + std::to_string(r.level) + "," +
                     std::to_string(r.exp) + "," + std::to_string(r.carsCompleted);
  for (int32_t value : r.stats) {
    line += ',';
    line += std::to_string(value);
  }
  line += ',';
  line += std::to_string(r.handsOnMinutes);
  return line;
}

// Compares the live game with the earlier report and changes nothing. A default report is all
// zeros, so it serves as the day before the first.
std::vector<std::string> CareerPlayer::CheckInvariants(const DayReport& previous,
                                                       engine::KeyValueStore& store) {
  std::vector<std::string> faults;
  Warehouse& warehouse = GameData::warehouse();
  if (warehouse.Cash() < 0) faults.push_back("negative cash " + std::to_string(warehouse.Cash()));
  if (warehouse.Premium() < 0)
    faults.push_back("negative premium " + std::to_string(warehouse.Premium()));
  if (const CarDataPtr& car = warehouse.Car()) {
    // Looks for the same record in both places, not the same id: a spare of a fitted part is
    // allowed.
    for (const CarPartDataPtr& part : car->parts)
      for (const auto& entry : warehouse.GetParts())
        if (entry &&
            std::find(entry->parts.begin(), entry->parts.end(), part) != entry->parts.end())
          faults.push_back("part \"" + part->id + "\" is both on the car and in the warehouse");
  }
  Experience& experience = GameData::experience();
  if (experience.Exp() < previous.exp)
    faults.push_back("experience fell from " + std::to_string(previous.exp) + " to " +
                     std::to_string(experience.Exp()));
  if (experience.Level() < previous.level)
    faults.push_back("level fell from " + std::to_string(previous.level) + " to " +
                     std::to_string(experience.Level()));
  for (const char* key : {"Warehouse", "Garage", "Workshop", "Paintshop", "Missions", "Jobs",
                          "Experience", "Progress", "Tutorial", "Settings", "Ads"}) {
    auto text = store.Get(key);
    // A key that is absent or empty passes. The accept call checks syntax without throwing, so one
    // bad key does not stop the others from being checked.
    if (text && !text->empty() && !nlohmann::json::accept(*text))
      faults.push_back(std::string("saved key \"") + key + "\" does not parse");
  }
  return faults;
}
