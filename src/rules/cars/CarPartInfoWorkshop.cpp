/*
 * Works out a part's workshop prices and condition once, at construction, so later changes to the
 * record do not show here.
 */
#include "rules/cars/CarPartInfoWorkshop.h"

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/cars/CarPart.h"
#include "rules/text/DurationText.h"
#include "rules/text/Localization.h"

CarPartInfoWorkshop::CarPartInfoWorkshop(int32_t repairTime, CarPartDataPtr data,
                                         const CarPart& part)
    : data_(std::move(data)),
      title_(Localization::GetText(part.id)),
      preview_(part.preview),
      repairTime_(repairTime) {
  // Reads data_ because `data` has been moved from; without a record the part counts as undamaged.
  float damage = data_ ? data_->damage : 0.0f;
  // Each step rounds up: price 101 at damage 0.25 loses 26, leaving 75, with repair at 13 and sale
  // at 38.
  int32_t lost = engine::CeilToInt(damage * static_cast<float>(part.price));
  condition_ = CarPartCondition::GetCondition(damage);
  currentPrice_ = engine::ClampedSub(part.price, lost);
  repairPrice_ = engine::CeilToInt(static_cast<float>(lost) * 0.5f);
  sellPrice_ = engine::CeilToInt(static_cast<float>(currentPrice_) * 0.5f);
}

bool CarPartInfoWorkshop::CanRepair() const {
  // Only the conditions between these two can be repaired.
  return condition_ != CarPartCondition::Type::Good && condition_ != CarPartCondition::Type::Broken;
}

std::string CarPartInfoWorkshop::CarPartRepairDescr() const {
  return engine::FormatText(Localization::GetText("CarPartRepair_descr"),
                            {title_, DurationText(repairTime_)});
}

std::string CarPartInfoWorkshop::CarPartRecycleDescr() const {
  return engine::FormatText(Localization::GetText("CarPartRecycle_descr"), {title_});
}
