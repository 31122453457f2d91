/*
 * Keeps one process-wide registry of tools, filled from the asset folder on the first lookup.
 * GetItem, GetItems, Register and Errors each call Check first, which loads once: Load picks the
 * kind, Read fills the fields, and CheckTool and CheckKit then test the values. The first failing
 * step supplies the error text, and that asset is skipped. Init has to run before the first
 * lookup, and before Register, because it discards whatever the registry holds.
 */
#include "rules/core/Tools.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "rules/cars/CarConfig.h"
#include "rules/core/ToolRepairKitEngine.h"

namespace {

struct State {
  engine::Assets* assets = nullptr;
  // No value means not loaded yet, which differs from a loaded registry that holds no tools.
  std::optional<std::map<std::string, ToolPtr>> tools;
  std::vector<std::string> errors;
};

State& Get() {
  static State state;
  return state;
}

// Reads the kind's fields from the asset and checks what the reader cannot: "" when sound.
template <class T>
std::string Read(const nlohmann::json& j, T& tool) {
  engine::json::ReadError error;
  if (!engine::json::FromJsonValue(j, tool, &error)) return "field " + error.Text();
  return {};
}

// What every tool needs, whatever its kind.
std::string CheckTool(const Tool& tool, const std::string& name, engine::Assets& assets) {
  // Cuts off the folder and the slash after it: "Tools/engineKitMinnow" loses 6 characters and
  // leaves "engineKitMinnow".
  const std::string expected = name.substr(std::string(Tools::PATH).size() + 1);
  if (tool.id != expected)
    return "id \"" + tool.id + "\" differs from the asset's name \"" + expected + "\"";
  // The reader can store a number outside the enum, so the range is tested on the plain integer.
  const auto type = static_cast<int32_t>(tool.type);
  if (type < 0 || type >= CarPart::TypesCount)
    return "type " + std::to_string(type) + " is no part group (0 body, 1 chassis, 2 engine)";
  const auto currency = static_cast<int32_t>(tool.price.type);
  if (currency != static_cast<int32_t>(Money::Type::Cash) &&
      currency != static_cast<int32_t>(Money::Type::Premium))
    return "price has currency " + std::to_string(currency) + " (0 cash or 1 premium)";
  if (tool.price.amount <= 0)
    return "price amount " + std::to_string(tool.price.amount) + " is not above zero";
  if (tool.icon.empty() || !assets.Exists(tool.icon))
    return "icon \"" + tool.icon + "\" is no picture asset";
  return {};
}

std::string CheckKit(const ToolRepairKitEngine& kit, engine::Assets& assets) {
  if (kit.carsIds.empty()) return "carsIds is empty: the kit fits no car";
  for (const std::string& carId : kit.carsIds)
    if (carId.empty() || !assets.Exists(CarConfig::PathOf(carId)))
      return "carsIds names the car \"" + carId + "\", which does not exist";
  return {};
}

// The tool of one asset, or null with the reason in `error`.
ToolPtr Load(const std::string& name, engine::Assets& assets, std::string& error) {
  auto j = assets.FindJson(name);
  if (!j || !j->is_object()) {
    error = "not a JSON object";
    return nullptr;
  }
  auto kind = j->find("kind");
  // A missing kind and one that is not a string both give "", which matches no known kind and
  // falls through to the errors below.
  const std::string kindName =
      kind != j->end() && kind->is_string() ? kind->get<std::string>() : "";
  if (kindName == "ToolRepairKitEngine") {
    auto kit = std::make_shared<ToolRepairKitEngine>();
    error = Read(*j, *kit);
    // Each check runs only while `error` is empty, so the first problem found is the one reported,
    // and the checks see only fields that were read completely.
    if (error.empty()) error = CheckTool(*kit, name, assets);
    if (error.empty()) error = CheckKit(*kit, assets);
    return error.empty() ? kit : nullptr;
  }
  error = kind == j->end() ? "has no \"kind\"" : "has the unknown kind " + kind->dump();
  error += " (known: \"ToolRepairKitEngine\")";
  return nullptr;
}

void Check() {
  State& s = Get();
  if (s.tools) return;
  // Set before loading, so later calls return at once even when there are no assets or some failed
  // to load; only Reset or Init allows another load.
  s.tools.emplace();
  // Without assets (a test's own tools) the registry starts empty.
  if (!s.assets) return;
  for (const std::string& name : s.assets->ListFolder(Tools::PATH)) {
    std::string error;
    ToolPtr tool = Load(name, *s.assets, error);
    if (!tool) {
      s.errors.push_back("asset \"" + name + "\": " + error + "; the tool is left out");
      engine::Log::Error(s.errors.back());
      continue;
    }
    (*s.tools)[tool->id] = std::move(tool);
  }
}

}  // namespace

void Tools::Init(engine::Assets* assets) {
  Reset();
  Get().assets = assets;
}

void Tools::Reset() {
  // Drops the assets pointer too, so a lookup after this starts an empty registry until Init is
  // called again.
  Get() = State{};
}

ToolPtr Tools::GetItem(const std::string& id) {
  Check();
  const auto& tools = *Get().tools;
  auto it = tools.find(id);
  return it == tools.end() ? nullptr : it->second;
}

std::vector<ToolPtr> Tools::GetItems() {
  Check();
  std::vector<ToolPtr> out;
  for (const auto& [id, tool] : *Get().tools)
    out.push_back(tool);
  // The map is by id, so equal orders keep their id order.
  std::stable_sort(out.begin(), out.end(),
                   [](const ToolPtr& a, const ToolPtr& b) { return a->order < b->order; });
  return out;
}

void Tools::Register(ToolPtr tool) {
  // Loading first lets the new tool replace an asset's tool of the same id; loading afterwards
  // would overwrite the new one.
  Check();
  // std::move is only a cast here: the pointer is emptied by the assignment itself, after
  // `tool->id` has chosen the entry.
  if (tool) (*Get().tools)[tool->id] = std::move(tool);
}

const std::vector<std::string>& Tools::Errors() {
  Check();
  return Get().errors;
}
