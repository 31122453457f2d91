/*
 * Walks the part list of the car's variant, compares it with the parts the car has, and sums up
 * what restoring it costs. Each listed part is priced from the model and falls into one case:
 * absent, good, broken or worn. The totals, the car's repair time and the expected sale then give
 * the two profit figures. Sums saturate or run in 64 bits, so extreme prices cannot wrap around.
 */
#include "rules/business/OfferEstimate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Numbers.h"
#include "rules/cars/CarInfo.h"
#include "rules/cars/CarNode.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarTemplate.h"
#include "rules/records/CarPartCondition.h"

namespace {

// The shop pays and asks half of a value, rounded up (the repair and scrap prices).
int32_t Half(int32_t value) {
  // Half of 5 is 2.5 and becomes 3.
  return engine::CeilToInt(static_cast<float>(value) * 0.5f);
}

int32_t Clamp(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

OfferEstimate EstimateOffer(const CarData& car, const CarTemplate& carTemplate,
                            const CarNode& model, int32_t dayMinutes, int32_t dailyCost) {
  OfferEstimate e;
  std::map<std::string, const CarPart*> prices;
  for (const CarPart* part : model.Parts())
    prices.emplace(part->id, part);
  std::map<std::string, CarPartDataPtr> present;
  for (const CarPartDataPtr& part : car.parts)
    if (part) present.emplace(part->id, part);

  for (const std::string& id : carTemplate.parts) {
    auto it = prices.find(id);
    // A part id that the model does not have carries no price, so it is neither counted nor
    // charged.
    if (it == prices.end()) continue;
    const int32_t price = it->second->price;
    auto found = present.find(id);
    if (found == present.end()) {
      ++e.missingParts;
      e.newPartsCost = engine::ClampedAdd(e.newPartsCost, price);
      continue;
    }
    const CarPartData& data = *found->second;
    switch (data.Condition()) {
      case CarPartCondition::Type::Good:
        break;
      case CarPartCondition::Type::Broken:
      // A part that has a record but is classed as missing counts as broken, not as missing.
      case CarPartCondition::Type::Missing:
        ++e.brokenParts;
        e.newPartsCost = engine::ClampedAdd(e.newPartsCost, price);
        e.scrapValue = engine::ClampedAdd(e.scrapValue, Half(data.GetCurrentValue(price)));
        break;
      default:
        // Repairing costs half the lost value; replacing costs the price less half the
        // remaining value, always more: a worn part is repaired.
        ++e.wornParts;
        e.repairCost = engine::ClampedAdd(e.repairCost, Half(data.GetRepairValue(price)));
        break;
    }
  }

  e.repairMinutes = std::max(car.time, 0);
  e.workingDays =
      dayMinutes > 0 ? static_cast<float>(e.repairMinutes) / static_cast<float>(dayMinutes) : 0.0f;
  e.buyPrice = car.price;
  // The sale is worked out on a copy marked as repaired, so the offered car itself stays
  // unchanged.
  CarData done = car;
  done.repaired = true;
  e.saleWhenDone = CarInfo(std::make_shared<CarData>(done), carTemplate.price).SellPrice();

  // With 480 minutes a day, 600 minutes of work are 1.25 days and count as 2.
  const int64_t days = static_cast<int64_t>(std::ceil(e.workingDays));
  const int64_t partsCosts = int64_t{e.repairCost} + e.newPartsCost - e.scrapValue;
  // A sale at 10000, bought for 6000 with part costs of 1900, gives a high end of 2100; two days
  // at 300 lower it to 1500.
  e.profitHigh = Clamp(int64_t{e.saleWhenDone} - e.buyPrice - partsCosts);
  e.profitLow = Clamp(int64_t{e.profitHigh} - days * std::max(dailyCost, 0));
  return e;
}
