#pragma once
// Shared pieces of the workshop's play tests: the saved records by name, bolts tapped by name,
// a rule set of an order that refuses what the test says, and a repair kit of the test's own.
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/core/ToolInfo.h"
#include "rules/core/Tools.h"
#include "rules/records/CarData.h"
#include "support/PlayDriver.h"

namespace test {

inline const nlohmann::json* PartIn(const nlohmann::json& parts, const std::string& id) {
  for (const nlohmann::json& p : parts)
    if (p.value("id", "") == id) return &p;
  return nullptr;
}

inline nlohmann::json SavedCar(PlayDriver& play) {
  return play.Saved("Warehouse")["car"];
}

// Every part record stored in the warehouse, over all car ids.
inline nlohmann::json SavedStored(PlayDriver& play) {
  nlohmann::json all = nlohmann::json::array();
  const nlohmann::json warehouse = play.Saved("Warehouse");
  for (const nlohmann::json& entry : warehouse["carParts"])
    for (const nlohmann::json& p : entry["parts"])
      all.push_back(p);
  return all;
}

// Taps the bolts of a part, "<part>_bolt0" on; false when one is not on the screen.
inline bool TapBolts(PlayDriver& play, const std::string& part, int count) {
  for (int i = 0; i < count; ++i)
    if (!play.TapObject(part + "_bolt" + std::to_string(i))) return false;
  return true;
}

// The repair screen of the group, opened from the whole car.
inline bool OpenGroup(PlayDriver& play, int group) {
  if (!play.Tap("RepairButton")) return false;
  return group == 0 || play.Tap("GroupTab" + std::to_string(group));
}

// An order's rule set (a job or a mission) that the test steers: it may refuse taking parts
// off, with its own dialog, and limit the part groups.
class TestOrder : public IOrderController {
 public:
  WorkshopController* workshop = nullptr;
  bool refuseMove = false;
  bool refuseRecycle = false;
  std::vector<int32_t> modes{0, 1, 2};
  int completions = 0;
  int infos = 0;
  int offers = 0;

  void Init(WorkshopController* w) override { workshop = w; }
  void Info() override { ++infos; }
  void New() override { ++offers; }
  std::vector<CatalogueItemInfo> GetCatalogueItems() override { return {}; }
  std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& t, CarPart::Type type) override {
    return workshop->GetCar()->GetAssemblyParts(t, type);
  }
  CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) override {
    return workshop->GetCar()->GetAssemblyInfo(type);
  }
  std::vector<std::string> GetAvailableTemplates() override { return {}; }
  void RepairComplete(std::function<void()> callback) override {
    ++completions;
    if (callback) callback();
  }
  bool ModeAvaialble(int32_t index) override {
    return std::find(modes.begin(), modes.end(), index) != modes.end();
  }
  bool CanMovePart(const std::string&) override {
    if (refuseMove) workshop->ShowError("TutorialCarPart_descr");
    return !refuseMove;
  }
  bool CanRecyclePart(const std::string&) override {
    if (refuseRecycle) workshop->ShowError("TutorialCarPart_descr");
    return !refuseRecycle;
  }
};

// A kit for the engine group of any car: it repairs the engine parts on the car.
class TestKit : public Tool {
 public:
  TestKit() {
    id = "testKit";
    type = CarPart::Type::Engine;
  }
  ToolDataPtr Create() const override { return std::make_shared<ToolData>(id); }
  bool CanApply(const ToolCar&, int32_t group) const override {
    return group == static_cast<int32_t>(type);
  }
  void Apply(const ToolInfo&, ToolCar& car) const override {
    for (const CarPart* p : car.GetParts(CarPart::Type::Engine))
      if (CarPartDataPtr d = car.PartData(p->id); d && d->damage > 0) car.RepairPart(p->id);
  }
};

}  // namespace test
