#pragma once
// The prices, time and texts of one part in the workshop's repair list.
#include <cstdint>
#include <string>

#include "rules/records/CarData.h"
#include "rules/records/CarPartCondition.h"
#include "rules/records/Money.h"

struct CarPart;

class CarPartInfoWorkshop {
 public:
  // `repairTime` is the group's repair time at the part's damage. A null record reads as a
  // perfect part.
  CarPartInfoWorkshop(int32_t repairTime, CarPartDataPtr data, const CarPart& part);

  const CarPartDataPtr& Data() const { return data_; }
  void SetData(CarPartDataPtr data) { data_ = std::move(data); }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title) { title_ = std::move(title); }
  // Name of the preview picture asset.
  const std::string& Preview() const { return preview_; }
  void SetPreview(std::string preview) { preview_ = std::move(preview); }
  CarPartCondition::Type Condition() const { return condition_; }
  void SetCondition(CarPartCondition::Type condition) { condition_ = condition; }
  int32_t RepairTime() const { return repairTime_; }
  void SetRepairTime(int32_t repairTime) { repairTime_ = repairTime; }

  // Half of the value lost to damage, rounded up.
  Money RepairPrice() const { return Money::Cash(repairPrice_); }
  // Half of the current value, rounded up.
  Money SellPrice() const { return Money::Cash(sellPrice_); }
  // Neither a perfect nor a broken part can be repaired.
  bool CanRepair() const;
  std::string CarPartRepairDescr() const;
  std::string CarPartRecycleDescr() const;

 private:
  CarPartDataPtr data_;
  std::string title_;
  std::string preview_;
  CarPartCondition::Type condition_ = CarPartCondition::Type::Good;
  int32_t repairTime_ = 0;
  int32_t currentPrice_ = 0;
  int32_t repairPrice_ = 0;
  int32_t sellPrice_ = 0;
};
