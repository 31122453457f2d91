/*
 * Loads the car variants into one static state, indexes them by id and by car model, and answers
 * lookups from it. Init sets the asset source; the first query after it runs the load and its
 * checks through Check. A template that fails a check against its model is reported but stays
 * available.
 */
#include "rules/cars/CarTemplates.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarModel.h"

// An empty `templates` optional means "not loaded yet", which differs from a loaded registry
// without entries. Both maps point to the same template objects.
struct CarTemplates::State {
  engine::Assets* assets = nullptr;
  std::optional<std::map<std::string, CarTemplatePtr>> templates;
  std::map<std::string, std::vector<CarTemplatePtr>> carTemplates;
  std::vector<std::string> errors;
};

CarTemplates::State& CarTemplates::Get() {
  static State state;
  return state;
}

// Reset must come first: it replaces the whole state, the asset pointer included.
void CarTemplates::Init(engine::Assets* assets) {
  Reset();
  Get().assets = assets;
}

void CarTemplates::Reset() {
  Get() = State{};
}

namespace {

void Report(std::vector<std::string>& errors, std::string message) {
  // Logged before the move below, which gives the text away.
  engine::Log::Error("CarTemplates: " + message);
  errors.push_back(std::move(message));
}

}  // namespace

void CarTemplates::Check() {
  State& s = Get();
  if (s.templates) return;
  // Marks the registry as loaded before any work is done, so a load that lacks assets or meets
  // errors is not repeated by every query.
  s.templates.emplace();
  if (!s.assets) {
    Report(s.errors, "no assets to load the templates from");
    return;
  }
  for (const std::string& name : s.assets->ListFolder(FOLDER)) {
    std::string loadError;
    CarTemplatePtr item = s.assets->Config<CarTemplate>(name, &loadError);
    if (!loadError.empty()) {
      s.errors.push_back(loadError);  // logged by the loader
      continue;
    }
    if (!s.templates->emplace(item->id, item).second) {
      Report(s.errors, "asset \"" + name + "\": template id \"" + item->id +
                           "\" is used twice; the first one is kept");
      // Leaves before the index by model is filled, so a duplicate is in neither map.
      continue;
    }
    s.carTemplates[item->carId].push_back(item);
  }
  // Every template against its model, and every model has at least one template.
  std::set<std::string> models;
  // Cuts off the folder and the one separator character after it, leaving the bare car id that
  // `carId` is compared with.
  for (const std::string& name : s.assets->ListFolder(CarConfig::FOLDER))
    models.insert(name.substr(std::string(CarConfig::FOLDER).size() + 1));
  for (const auto& [carId, list] : s.carTemplates) {
    if (!models.count(carId)) {
      Report(s.errors,
             "car model \"" + carId + "\" of template \"" + list.front()->id + "\" does not exist");
      continue;
    }
    CarConfigPtr config = CarConfig::Find(*s.assets, carId);
    for (const std::string& error : config->Errors())
      s.errors.push_back("asset \"" + CarConfig::PathOf(carId) + "\": " + error);
    for (const CarTemplatePtr& item : list)
      for (std::string& error : CarModel::CheckTemplate(config->carModel, *item))
        Report(s.errors, std::move(error));
  }
  for (const std::string& carId : models)
    if (!s.carTemplates.count(carId))
      Report(s.errors, "car model \"" + carId + "\" has no templates");
}

const std::vector<std::string>& CarTemplates::Errors() {
  Check();
  return Get().errors;
}

CarTemplatePtr CarTemplates::GetItem(const std::string& id) {
  Check();
  // Check has filled the optional by now, even when nothing could be loaded.
  const auto& templates = *Get().templates;
  auto it = templates.find(id);
  return it == templates.end() ? nullptr : it->second;
}

std::vector<CarTemplatePtr> CarTemplates::GetItems() {
  Check();
  std::vector<CarTemplatePtr> out;
  // In load order first, so templates of equal order keep a stable relative order.
  for (const auto& [carId, list] : Get().carTemplates)
    out.insert(out.end(), list.begin(), list.end());
  // The map above runs by car id, so templates of equal `order` end up by car id, then in load
  // order within one car.
  GetOrderedTemplates(out);
  return out;
}

std::vector<CarTemplatePtr> CarTemplates::GetItemsByCar(const std::string& carId) {
  Check();
  const auto& byCar = Get().carTemplates;
  auto it = byCar.find(carId);
  std::vector<CarTemplatePtr> out;
  if (it != byCar.end()) out = it->second;
  GetOrderedTemplates(out);
  return out;
}

std::vector<CarTemplatePtr>& CarTemplates::GetOrderedTemplates(std::vector<CarTemplatePtr>& list) {
  // A list built from stored template ids may hold a null for a variant that no longer exists:
  // such entries go to the end instead of being dereferenced.
  std::stable_sort(list.begin(), list.end(), [](const CarTemplatePtr& a, const CarTemplatePtr& b) {
    // Two nulls give false both ways and so count as equal, which keeps this a valid ordering for
    // the sort.
    if (!a || !b) return a != nullptr && b == nullptr;
    return a->order < b->order;
  });
  return list;
}
