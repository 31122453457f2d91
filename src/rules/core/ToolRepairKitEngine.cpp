#include "rules/core/ToolRepairKitEngine.h"

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

std::string ToolRepairKitEngine::Descr() const {
  std::string names;
  for (size_t i = 0; i < carsIds.size(); ++i)
    names += (i ? ", " : "") + Localization::GetText(carsIds[i]);
  return engine::FormatText(LocalizationValues::StoreItemDescrEngineKit(), {names});
}

std::string ToolRepairKitEngine::InfoDescr() const {
  return LocalizationValues::StoreItemInfoEngineKit();
}

ToolDataPtr ToolRepairKitEngine::Create() const {
  return std::make_shared<ToolData>(id);
}

bool ToolRepairKitEngine::CanApply(const ToolCar& car, int32_t group) const {
  return group == static_cast<int32_t>(type) &&
         std::find(carsIds.begin(), carsIds.end(), car.Id()) != carsIds.end();
}

void ToolRepairKitEngine::Apply(const ToolInfo&, ToolCar& car) const {
  const CarTemplatePtr variant = car.Template();
  if (!variant) {
    engine::Log::Warning("ToolRepairKitEngine \"" + id + "\": the car \"" + car.Id() +
                         "\" has no variant; nothing done");
    return;
  }
  const std::map<std::string, int32_t> wanted = variant->GetPartsDifficulty();
  const std::vector<const CarPart*> parts = car.GetParts(CarPart::Type::Engine);
  auto attached = [&car](const CarPart* p) { return car.PartData(p->id) != nullptr; };
  // A slot holds one part: a missing part whose slot another part fills is not fitted (two
  // parts would show in one place).
  auto slotTaken = [&](const CarPart* p) {
    return std::any_of(parts.begin(), parts.end(),
                       [&](const CarPart* q) { return q->groupId == p->groupId && attached(q); });
  };
  // Something must carry it: a part listed as a child only hangs on an attached parent.
  auto carried = [&](const CarPart* p) {
    bool hasParent = false;
    for (const CarPart* q : parts)
      if (std::find(q->childs.begin(), q->childs.end(), p->id) != q->childs.end()) {
        if (attached(q)) return true;
        hasParent = true;
      }
    return !hasParent;
  };
  // Fitted in passes, so a carrier fitted now lets its children follow in the next pass.
  for (bool changed = true; changed;) {
    changed = false;
    for (const CarPart* p : parts) {
      if (!wanted.count(p->id) || attached(p) || slotTaken(p) || !carried(p)) continue;
      car.AddPart(p->id, std::make_shared<CarPartData>(p->id, 0.0f));
      changed = true;
    }
  }
  for (const CarPart* p : parts) {
    if (!wanted.count(p->id)) continue;
    const CarPartDataPtr data = car.PartData(p->id);
    if (data && data->damage > 0) car.RepairPart(p->id);
  }
}
