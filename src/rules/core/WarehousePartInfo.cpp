/*
 * Works out what the warehouse shows and pays for a stored part. Condition and scrap price are
 * fixed at construction, from the part's price and damage or from the trash item's settings;
 * replacing the data or condition later does not recompute the price.
 */
#include "rules/core/WarehousePartInfo.h"

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/cars/CarPart.h"
#include "rules/core/WarehouseConfig.h"
#include "rules/text/Localization.h"

WarehousePartInfo::WarehousePartInfo(const CarPart& part, CarPartDataPtr data)
    : data_(std::move(data)), title_(Localization::GetText(part.id)), preview_(part.preview) {
  // Without a record the part counts as undamaged.
  float damage = data_ ? data_->damage : 0.0f;
  int32_t lost = engine::CeilToInt(damage * static_cast<float>(part.price));
  condition_ = CarPartCondition::GetCondition(damage);
  // Rounds up twice: price 101 with damage 0.25 loses 25.25, taken as 26, and half of the
  // remaining 75 is 37.5, paid as 38.
  sellPrice_ = engine::CeilToInt(static_cast<float>(engine::ClampedSub(part.price, lost)) * 0.5f);
}

WarehousePartInfo::WarehousePartInfo(std::string title, std::string preview, int32_t price,
                                     CarPartDataPtr data)
    : data_(std::move(data)),
      title_(std::move(title)),
      preview_(std::move(preview)),
      condition_(CarPartCondition::Type::Broken),
      sellPrice_(price) {}

WarehousePartInfo WarehousePartInfo::GetTrashItem(const WarehouseConfig& config,
                                                  CarPartDataPtr data) {
  return WarehousePartInfo(Localization::GetText(config.trashItemId), config.trashItemPreview,
                           config.trashItemPrice, std::move(data));
}

bool WarehousePartInfo::CanRepair() const {
  // Only the conditions between the two ends qualify, so a trash item, built as Broken, does not.
  return condition_ != CarPartCondition::Type::Good && condition_ != CarPartCondition::Type::Broken;
}

std::string WarehousePartInfo::CarPartRecycleDescr() const {
  return engine::FormatText(Localization::GetText("CarPartRecycle_descr"), {title_});
}
