/*
 * Estimates what a tool saves by pricing the same car twice, before and after the tool is applied
 * to a copy. Both passes use PlainWay, so the two results are directly comparable, and the
 * caller's car stays untouched.
 */
#include "rules/core/ToolEstimate.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Numbers.h"
#include "rules/cars/CarConditions.h"
#include "rules/core/RecordToolCar.h"
#include "rules/core/Tool.h"
#include "rules/core/ToolInfo.h"

namespace {

// Rounds up: 5 gives 2.5 and then 3.
int32_t Half(int32_t value) {
  return engine::CeilToInt(static_cast<float>(value) * 0.5f);
}

// The plain way's cash and minutes for the variant's parts of a car.
void PlainWay(const RecordToolCar& car, const CarNode& model, const CarConditions& conditions,
              int32_t& cash, int32_t& minutes) {
  cash = 0;
  minutes = 0;
  const CarTemplatePtr variant = car.Template();
  // Without a variant no parts are wanted, so both totals stay 0.
  if (!variant) return;
  const std::set<std::string> wanted(variant->parts.begin(), variant->parts.end());
  for (const CarPart* part : model.Parts()) {
    if (!wanted.count(part->id)) continue;
    const CarPartDataPtr data = car.PartData(part->id);
    if (!data) {
      // A missing part costs its full price and adds no repair minutes.
      cash = engine::ClampedAdd(cash, part->price);
      continue;
    }
    switch (data->Condition()) {
      case CarPartCondition::Type::Good:
        break;
      case CarPartCondition::Type::Broken:
      case CarPartCondition::Type::Missing:
        // A new part is paid for, less half the old one's current value. With price 1000 and
        // current value 200 that adds 900.
        cash = engine::ClampedAdd(cash, part->price - Half(data->GetCurrentValue(part->price)));
        break;
      default:
        // Other conditions are repaired: half the repair value in cash, plus the group's repair
        // time at this damage.
        cash = engine::ClampedAdd(cash, Half(data->GetRepairValue(part->price)));
        minutes =
            engine::ClampedAdd(minutes, conditions.GetRepairTime(part->groupId, data->damage));
        break;
    }
  }
}

}  // namespace

ToolEstimate EstimateTool(const Tool& tool, const CarData& car, const CarNode& model,
                          const CarConditions& conditions) {
  // A deep copy: the tool changes part records.
  auto copy = std::make_shared<CarData>(car);
  // Copying CarData copies only the pointers to its parts, so each record needs its own copy here.
  for (CarPartDataPtr& p : copy->parts)
    if (p) p = std::make_shared<CarPartData>(*p);
  RecordToolCar target(copy, model);
  ToolEstimate e;
  PlainWay(target, model, conditions, e.costWithout, e.minutesWithout);
  // If the tool does not fit, the copy stays unchanged and both estimates come out equal.
  if (tool.CanApply(target, static_cast<int32_t>(tool.type))) {
    ToolInfo info;
    tool.Apply(info, target);
  }
  PlainWay(target, model, conditions, e.costWith, e.minutesWith);
  return e;
}
