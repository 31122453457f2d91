#pragma once
// The designer's settings of the warehouse: starting balances, slots per level, upgrade prices
// and the trash item shown for stored parts that match no part of their car model.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/records/CarData.h"
#include "rules/records/Facility.h"
#include "rules/records/Money.h"

namespace engine {
class Assets;
}
class WarehousePartInfo;

struct WarehouseConfig {
  static constexpr const char* PATH = "Warehouse";

  int32_t defaultCash = 5000;
  int32_t defaultPremium = 100;
  int32_t slotsPerLevel = 100;
  // levels[i] is the cash price of the upgrade from level i to i + 1.
  std::vector<int32_t> levels;
  std::string trashItemId = "trashBag";
  // Name of the picture asset of the trash item.
  std::string trashItemPreview;
  int32_t trashItemPrice = 20;

  static std::shared_ptr<const WarehouseConfig> Find(engine::Assets& assets);

  int32_t UpgradeSlotsCount() const { return slotsPerLevel; }
  bool CanUpgrade(int32_t level) const { return FacilityLevels::CanUpgrade(level, levels.size()); }
  // Only meaningful while CanUpgrade(level); otherwise zero cash.
  Money UpgradePrice(int32_t level) const {
    return Money::Cash(FacilityLevels::Within(levels, level, 0));
  }
  // What the warehouse shows for a stored part that matches no part of its car model: the
  // localised trashItemId with its picture, scrapping for trashItemPrice (include
  // cars/WarehousePartInfo.h to use it).
  WarehousePartInfo GetTrashItem(CarPartDataPtr data) const;

  template <class V>
  void Fields(V& v) {
    v("defaultCash", defaultCash);
    v("defaultPremium", defaultPremium);
    v("slotsPerLevel", slotsPerLevel);
    v("levels", levels);
    v("trashItemId", trashItemId);
    v("trashItemPreview", trashItemPreview);
    v("trashItemPrice", trashItemPrice);
  }
};
