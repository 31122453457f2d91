#pragma once
// The title, picture and scrap price of one part stored in the warehouse; also the "trash
// item" shown for a stored part that matches no part of its car model.
#include <cstdint>
#include <string>

#include "rules/records/CarData.h"
#include "rules/records/CarPartCondition.h"
#include "rules/records/Money.h"

struct CarPart;
struct WarehouseConfig;

class WarehousePartInfo {
 public:
  // A stored part of a model: scraps for half its current value, rounded up.
  WarehousePartInfo(const CarPart& part, CarPartDataPtr data);
  // A fixed item (the trash item): always Broken, scraps for `price`.
  WarehousePartInfo(std::string title, std::string preview, int32_t price, CarPartDataPtr data);

  // The warehouse's trash item for that record: the localised trashItemId, its picture and
  // its fixed price.
  static WarehousePartInfo GetTrashItem(const WarehouseConfig& config, CarPartDataPtr data);

  const CarPartDataPtr& Data() const { return data_; }
  void SetData(CarPartDataPtr data) { data_ = std::move(data); }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  const std::string& Preview() const { return preview_; }
  void SetPreview(std::string preview) { preview_ = std::move(preview); }
  CarPartCondition::Type Condition() const { return condition_; }
  void SetCondition(CarPartCondition::Type condition) { condition_ = condition; }

  Money SellPrice() const { return Money::Cash(sellPrice_); }
  bool CanRepair() const;
  std::string CarPartRecycleDescr() const;

 private:
  CarPartDataPtr data_;
  std::string title_;
  std::string preview_;
  CarPartCondition::Type condition_ = CarPartCondition::Type::Good;
  int32_t sellPrice_ = 0;
};
