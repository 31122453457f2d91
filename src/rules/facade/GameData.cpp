/*
 * Builds the game models from the platform's store and assets, hands them out through static
 * accessors and runs the money operations on parts, cars, tools, paint and rent. Init fills a
 * Models object, publishes it in the static models_ and then registers its day event host; until
 * that is done, and again after Reset, an accessor logs an error and aborts. A paid operation
 * first asks Enough, then opens a store transaction and calls the models inside it. The
 * transaction object ends with its scope, so the place where it is declared decides which steps
 * are committed together.
 */
#include "rules/facade/GameData.h"

#include <cstdlib>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/storage/KeyValueStore.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/core/Tools.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Garage.h"
#include "rules/progression/History.h"
#include "rules/progression/Paintshop.h"
#include "rules/progression/Progress.h"
#include "rules/progression/ProgressEvent.h"
#include "rules/progression/Workshop.h"
#include "rules/services/Ads.h"
#include "rules/services/Analytics.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"

// The day events reach the player's level, the rent and the device through the facade.
class GameDataDayEventHost : public IDayEventHost {
 public:
  // Looks the model up on each call instead of keeping a pointer. A call made while models_ is
  // still empty would therefore abort in Get, which is why Init registers the host last.
  int32_t Level() const override { return GameData::experience().Level(); }
  void Rent(Money price) override { GameData::Rent(price); }
  engine::Device* Device() const override { return GameData::Platform().device; }
};

// Declared in the order Init creates them; destroyed in the reverse order.
struct GameData::Models {
  engine::Platform platform;
  // ProgressEvent holds the address of this member, so the host must be unregistered before a
  // Models object is destroyed.
  GameDataDayEventHost dayEventHost;
  std::unique_ptr<Workshop> workshop;
  std::unique_ptr<Warehouse> warehouse;
  std::unique_ptr<Garage> garage;
  std::unique_ptr<Paintshop> paintshop;
  std::unique_ptr<Missions> missions;
  std::unique_ptr<Jobs> jobs;
  std::unique_ptr<Experience> experience;
  std::unique_ptr<Progress> progress;
  // The leading colons are needed: inside GameData the plain name Tutorial finds the static
  // method, not the class.
  std::unique_ptr<::Tutorial> tutorial;
  std::unique_ptr<Settings> settings;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<::History> history;
};

std::unique_ptr<GameData::Models> GameData::models_;

namespace {

// The statistic of a price paid: its amount negated, without overflow.
int32_t Paid(const Money& price) {
  // A price of 250 gives -250. The lowest int32_t has no positive counterpart in range, which is
  // why a plain minus is not used here.
  return engine::ClampedSub(0, price.amount);
}

// The device's language; English without a device, Unknown for a name we do not know (the
// texts then come in the default language).
LanguageId DeviceLanguage(const engine::Device* device) {
  if (device == nullptr) return LanguageId::English;
  return LanguageFromName(device->SystemLanguage()).value_or(LanguageId::Unknown);
}

}  // namespace

void GameData::Init(const engine::Platform& platform) {
  // Tested before anything is touched: after a failed call the models of an earlier Init are still
  // in place and still registered. The lines below dereference both pointers without another test.
  if (platform.store == nullptr || platform.assets == nullptr) {
    engine::Log::Error("GameData.Init needs the platform's store and assets");
    return;
  }
  // The old host lives inside the old models, so it is unregistered before they are destroyed; the
  // other order would leave ProgressEvent with a dangling pointer.
  ProgressEvent::SetHost(nullptr);
  models_.reset();
  // Built in a local and published only when complete. Until then models_ is empty, so a model
  // constructor must use the arguments it is given and not the GameData accessors.
  auto models = std::make_unique<Models>();
  models->platform = platform;
  // The car variants and paint materials are read from the same assets; jobs, missions and
  // the worn-car generator use them.
  CarTemplates::Init(platform.assets);
  MaterialManager::Init(*platform.assets);
  Tools::Init(platform.assets);
  engine::KeyValueStore& store = *platform.store;
  engine::Assets& assets = *platform.assets;
  {
    // A new game writes its starting balances and its first car variant; they are durable
    // together or not at all.
    engine::KeyValueStore::Transaction transaction(store);
    models->workshop = std::make_unique<Workshop>(store, assets);
    models->warehouse = std::make_unique<Warehouse>(store, assets);
    models->garage = std::make_unique<Garage>(store, assets);
    models->paintshop = std::make_unique<Paintshop>(store, assets);
    models->missions = std::make_unique<Missions>(store, &assets);
    models->jobs = std::make_unique<Jobs>(store, assets);
    models->experience = std::make_unique<Experience>(store, assets);
    models->progress = std::make_unique<Progress>(store, assets);
    models->tutorial = std::make_unique<::Tutorial>(store, assets);
    models->settings = std::make_unique<Settings>(store, DeviceLanguage(platform.device));
    models->ads = std::make_unique<Ads>(store, assets, platform.clock);
    // Needs progress to exist already, because the history is created with the current day.
    models->history = std::make_unique<::History>(store, models->progress->Day());
    // A new game (or a save without any car variant) starts with the default variant.
    if (models->experience->UnlockedTemplatesCount() == 0) models->experience->Init();
  }
  // The move hands over the pointer and leaves the Models object where it is on the heap, so
  // references the models took to each other stay valid.
  models_ = std::move(models);
  ProgressEvent::SetHost(&models_->dayEventHost);
}

const engine::Platform& GameData::Platform() {
  return Get().platform;
}

void GameData::Reset() {
  // Same order as at the start of Init: the host goes first, since it is part of what is destroyed
  // next. Calling this without models is harmless, as both steps accept the empty state.
  ProgressEvent::SetHost(nullptr);
  models_.reset();
}

bool GameData::Initialized() {
  return models_ != nullptr;
}

GameData::Models& GameData::Get() {
  if (!models_) {
    // Reaching the models before Init is a programming error with no way to go on.
    engine::Log::Error("GameData used before GameData.Init");
    std::abort();
  }
  return *models_;
}

Workshop& GameData::workshop() {
  return *Get().workshop;
}
Warehouse& GameData::warehouse() {
  return *Get().warehouse;
}
Garage& GameData::garage() {
  return *Get().garage;
}
Paintshop& GameData::paintshop() {
  return *Get().paintshop;
}
Missions& GameData::missions() {
  return *Get().missions;
}
Jobs& GameData::jobs() {
  return *Get().jobs;
}
Experience& GameData::experience() {
  return *Get().experience;
}
Progress& GameData::progress() {
  return *Get().progress;
}
::Tutorial& GameData::tutorial() {
  return *Get().tutorial;
}
Settings& GameData::settings() {
  return *Get().settings;
}
Ads& GameData::ads() {
  return *Get().ads;
}
::History& GameData::history() {
  return *Get().history;
}

bool GameData::Tutorial() {
  return progress().Day() == 0;
}

// Each Try... operation asks this before it opens its transaction, so a refusal returns with no
// model changed and nothing to commit.
bool GameData::Enough(const Money& price) {
  return warehouse().EnoughMoney(price);
}

bool GameData::TryPurchasePart(const std::string& id, const std::string& carId, Money price) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  Warehouse& w = warehouse();
  w.WithdrawMoney(price);
  // The car's cost grows by the positive price while the day's statistic takes it negated: a part
  // for 300 adds 300 to the cost and books -300 under Parts.
  w.AddCost(price.amount);
  w.AddPart(carId, std::make_shared<CarPartData>(id, 0.0f));
  progress().AddStat(Progress::StatType::Parts, Paid(price));
  return true;
}

bool GameData::TryRepairPart(const CarPartDataPtr& data, Money price, int32_t repairTime) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  Warehouse& w = warehouse();
  w.RepairPart(data);
  w.WithdrawMoney(price);
  w.AddCost(price.amount);
  // The same minutes go to two places, the car being worked on and the day clock on the next line.
  // Both calls are needed to keep them in step.
  w.AddTime(repairTime);
  progress().ChangeTime(repairTime);
  progress().AddStat(Progress::StatType::Parts, Paid(price));
  return true;
}

void GameData::RecyclePart(const std::string& carId, const CarPartDataPtr& data, Money price) {
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().DepositMoney(price);
  warehouse().RecyclePart(carId, data);
  // Income is booked with its own sign and in the same statistic as purchases and repairs, so
  // Parts shows the net: 300 spent and 80 recovered make -220.
  progress().AddStat(Progress::StatType::Parts, price.amount);
}

bool GameData::TryPurchaseCar(const CarDataPtr& data, Money price) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().WithdrawMoney(price);
  warehouse().SetCar(data);
  progress().AddStat(Progress::StatType::Cars, Paid(price));
  return true;
}

void GameData::SellCarFromWarehouse(Money money, Money price) {
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  // The deposit comes first so that the sale can cover the price. With a balance of 100, money 500
  // and price 200 the result is 400; withdrawing first would stop at 0 and end at 500.
  warehouse().DepositMoney(money);
  warehouse().WithdrawMoney(price);
  warehouse().SetCar(nullptr);
  progress().AddStat(Progress::StatType::Cars, money.amount);
}

bool GameData::TryPaintCar(const CarPaint& paint, Money price) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().WithdrawMoney(price);
  warehouse().PaintCar(paint);
  progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
  return true;
}

bool GameData::TrySetClearence(float value, Money price) {
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().WithdrawMoney(price);
  warehouse().SetCarClearence(value);
  progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
  return true;
}

bool GameData::TryUpgradeWarehouse(Money price) {
  if (!Enough(price)) return false;
  {
    // The inner block closes the transaction before the analytics event is sent. The level is read
    // after the block, so the event carries the level reached by the upgrade.
    engine::KeyValueStore::Transaction transaction(*Get().platform.store);
    warehouse().WithdrawMoney(price);
    progress().AddStat(Progress::StatType::OtherExpenses, Paid(price));
    warehouse().Upgrade();
  }
  Analytics::WarehouseUpgraded(warehouse().Level(), experience().Level());
  return true;
}

void GameData::MoneyBonus(Money money) {
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().DepositMoney(money);
  progress().AddStat(Progress::StatType::OtherIncome, money.amount);
}

void GameData::Rent(Money price) {
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().WithdrawMoney(price);
  progress().AddStat(Progress::StatType::Workshop, Paid(price));
}

bool GameData::TryPurchaseTool(const ToolDataPtr& tool, Money price) {
  // Comes before the affordability test, so a negative price never reaches the withdrawal. A price
  // of 0 passes, which lets a tool be given for free.
  if (tool == nullptr || price.amount < 0) {
    engine::Log::Warning("GameData.TryPurchaseTool: no tool, or a price below zero");
    return false;
  }
  if (!Enough(price)) return false;
  engine::KeyValueStore::Transaction transaction(*Get().platform.store);
  warehouse().WithdrawMoney(price);
  warehouse().AddTool(tool);
  return true;
}
