// The facade operations the rooms need besides the economy: moving a part between the car and
// the warehouse, a used tool, the diagnosis, the rebuild as another variant, the running clock,
// the day change, the job refill and free variant unlocks.
// Same rules as the others: one store transaction each, the steps in a fixed order.
#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "rules/business/Jobs.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/History.h"
#include "rules/progression/Progress.h"

namespace {

// The current car when it holds (or, for an attach, may take) the part; null with a warning.
CarDataPtr CarFor(const char* operation, const CarPartDataPtr& data) {
  const CarDataPtr& car = GameData::warehouse().Car();
  if (car == nullptr || data == nullptr) {
    engine::Log::Warning(std::string("GameData.") + operation + ": no car or no part");
    return nullptr;
  }
  return car;
}

}  // namespace

bool GameData::DetachPart(CarPartDataPtr data) {
  // Held by value: the caller's pointer may be an element of the very list it leaves.
  CarDataPtr car = CarFor("DetachPart", data);
  if (car == nullptr) return false;
  if (std::find(car->parts.begin(), car->parts.end(), data) == car->parts.end()) {
    engine::Log::Warning("GameData.DetachPart: the part \"" + data->id + "\" is not on the car");
    return false;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  car->RemovePart(data);
  // Saves the car and the stored parts together.
  warehouse().AddPart(car->id, data);
  return true;
}

bool GameData::AttachPart(CarPartDataPtr data) {
  CarDataPtr car = CarFor("AttachPart", data);
  if (car == nullptr) return false;
  if (std::find(car->parts.begin(), car->parts.end(), data) != car->parts.end()) {
    engine::Log::Warning("GameData.AttachPart: the part \"" + data->id +
                         "\" is already on the car");
    return false;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  car->AddPart(data);
  warehouse().RemovePart(car->id, data);
  return true;
}

bool GameData::MendCar(std::vector<CarPartDataPtr> store, std::vector<CarPartDataPtr> drop) {
  const CarDataPtr& car = warehouse().Car();
  if (car == nullptr) return false;
  auto onCar = [&car](const CarPartDataPtr& d) {
    return d && std::find(car->parts.begin(), car->parts.end(), d) != car->parts.end();
  };
  std::vector<CarPartDataPtr> stored;
  for (const CarPartDataPtr& d : store)
    if (onCar(d)) stored.push_back(d);
  bool dropped = false;
  for (const CarPartDataPtr& d : drop)
    dropped = dropped || onCar(d);
  if (stored.empty() && !dropped) return false;
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  for (const CarPartDataPtr& d : drop)
    car->RemovePart(d);
  for (const CarPartDataPtr& d : stored)
    car->RemovePart(d);
  // Saves the mended car and the stored parts together (the warehouse saves whole), without
  // telling the listeners: the workshop mends while it builds the car.
  warehouse().AddParts(car->id, stored);
  return true;
}

bool GameData::UseTool(const ToolDataPtr& tool) {
  const std::vector<ToolDataPtr>& tools = warehouse().data->tools;
  if (tool == nullptr || std::find(tools.begin(), tools.end(), tool) == tools.end()) {
    engine::Log::Warning("GameData.UseTool: the tool is not in the warehouse");
    return false;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  warehouse().RemoveTool(tool);
  return true;
}

bool GameData::DiagnoseCar() {
  const CarDataPtr& car = warehouse().Car();
  if (car == nullptr || car->diagnosed) {
    engine::Log::Warning("GameData.DiagnoseCar: no car, or it is diagnosed already");
    return false;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  warehouse().DiagnoseCar();
  return true;
}

bool GameData::SetCarTemplate(const std::string& templateId, std::vector<CarPartDataPtr> takeOff,
                              std::vector<CarPartDataPtr> fit) {
  // Held by value: the caller's lists may be built from the very lists that change.
  const CarDataPtr car = warehouse().Car();
  const CarTemplatePtr variant = CarTemplates::GetItem(templateId);
  auto refuse = [](const std::string& why) {
    engine::Log::Warning("GameData.SetCarTemplate: " + why);
    return false;
  };
  if (car == nullptr) return refuse("no car in the workshop");
  if (!variant || variant->carId != car->id)
    return refuse("\"" + templateId + "\" is no variant of \"" + car->id + "\"");
  for (const CarPartDataPtr& d : takeOff)
    if (!d || std::find(car->parts.begin(), car->parts.end(), d) == car->parts.end())
      return refuse("a part to take off is not on the car");
  const std::vector<CarPartDataPtr> stored = warehouse().GetParts(car->id);
  for (const CarPartDataPtr& d : fit)
    if (!d || std::find(stored.begin(), stored.end(), d) == stored.end())
      return refuse("a part to fit is not in the warehouse");
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  for (const CarPartDataPtr& d : takeOff)
    car->RemovePart(d);
  for (const CarPartDataPtr& d : fit)
    car->AddPart(d);
  Warehouse& w = warehouse();
  w.RemoveParts(car->id, fit);
  w.AddParts(car->id, takeOff);
  w.SetCarTemplate(templateId);
  return true;
}

void GameData::PassTime(int32_t minutes) {
  // No more than the day has left: a clock run fast stops at the day's end, and the car in
  // the workshop is not booked minutes the clock never showed.
  Progress& p = progress();
  minutes = std::min(minutes, std::max(p.config->time - p.TimeRaw(), 0));
  if (minutes <= 0) return;
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  p.ChangeTime(minutes);
  // Booked on the car in the workshop, if there is one.
  if (warehouse().Car()) warehouse().AddTime(minutes);
}

void GameData::ChangeDay() {
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  Progress& p = progress();
  // The day that ends, as the history keeps it: the cash now and the sum of its statistics
  // (the Total line, the last of GetStats).
  history().Record(History::Entry{p.Day(), warehouse().Cash(), p.GetStats().back().value});
  // The listeners hear the time go back to the day's start, then the new day; a job refill
  // they start belongs to the same commit.
  p.ChangeDay();
}

void GameData::FillJobs() {
  if (!JobsUnlocked()) return;
  engine::Random* random = Platform().random;
  if (random == nullptr) {
    engine::Log::Warning("GameData.FillJobs: the platform has no random source");
    return;
  }
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  jobs().Fill(experience().GetUnlockedTemplates(), *random);
}

bool GameData::UnlockCarTemplate(const std::string& id) {
  if (experience().TemplateUnlocked(id)) return false;
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  experience().TemplateUnlock(id);
  return true;
}

std::vector<CarTemplatePtr> GameData::UnlockReadyCarTemplates() {
  std::vector<CarTemplatePtr> unlocked;
  Experience& exp = experience();
  engine::KeyValueStore::Transaction transaction(*Platform().store);
  for (const CarTemplatePtr& item : CarTemplates::GetItems()) {
    if (!item || exp.TemplateUnlocked(item->id)) continue;
    if (!item->LevelReady(exp.Level()) || !item->CarsReady(exp.CarRepairedCount(item->carId)))
      continue;
    exp.TemplateUnlock(item->id);
    unlocked.push_back(item);
  }
  return unlocked;
}
