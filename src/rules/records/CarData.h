#pragma once
// The stored records of a car, of one of its parts and of an owned tool. They are shared
// between owners (the warehouse, the garage, a job, the 3D car) and held by shared_ptr; "the
// same record" means the same object.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "rules/records/CarPartCondition.h"

struct CarPartData {
  std::string id;
  float damage = 0;

  CarPartData() = default;
  explicit CarPartData(std::string partId, float partDamage = 0) : id(std::move(partId)) {
    SetDamage(partDamage);
  }

  // Damage is kept within [0, 1]; not-a-number counts as 0.
  void SetDamage(float value) { damage = value > 0 ? (value < 1 ? value : 1.0f) : 0.0f; }
  void Repair() { SetDamage(0); }
  void Recycle() { SetDamage(1); }
  CarPartCondition::Type Condition() const { return CarPartCondition::GetCondition(damage); }

  // The value lost to damage, rounded up.
  int32_t GetRepairValue(int32_t value) const;
  int32_t GetCurrentValue(int32_t value) const { return value - GetRepairValue(value); }
  // Repair time of a part needing `time` minutes from scrap to perfect, rounded up.
  int32_t GerRepairTime(int32_t time) const;

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("damage", damage);
  }
  // A stored damage outside [0, 1] is brought back into it.
  void AfterRead();
};
using CarPartDataPtr = std::shared_ptr<CarPartData>;

struct ToolData {
  std::string id;

  ToolData() = default;
  explicit ToolData(std::string toolId) : id(std::move(toolId)) {}

  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
};
using ToolDataPtr = std::shared_ptr<ToolData>;

struct CarData {
  std::string id;
  std::string templateId;
  int32_t condition = 0;
  int32_t mileage = 0;
  int32_t price = 0;
  int32_t time = 0;
  int32_t costs = 0;
  int32_t repairTime = 0;
  bool repaired = false;
  bool diagnosed = false;
  engine::Color color;
  engine::Color windowsColor;
  engine::Color wheelsColor;
  int32_t colorType = 0;
  float clearence = 0;
  std::vector<CarPartDataPtr> parts;

  // Sums saturate at the int32 range instead of wrapping.
  void AddCost(int32_t amount);
  void AddTime(int32_t amount);
  void AddPart(CarPartDataPtr partData);
  // Removes the first occurrence of that very record.
  void RemovePart(const CarPartDataPtr& partData);
  CarPartDataPtr GetPartData(const std::string& partId) const;

  // Stored counts below 0, a condition class or paint type out of range, and colour channels
  // outside [0, 1] are brought back into range.
  void AfterRead();

  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("templateId", templateId);
    v("condition", condition);
    v("mileage", mileage);
    v("price", price);
    v("time", time);
    v("costs", costs);
    v("repairTime", repairTime);
    v("repaired", repaired);
    v("diagnosed", diagnosed);
    v("color", color);
    v("windowsColor", windowsColor);
    v("wheelsColor", wheelsColor);
    v("colorType", colorType);
    v("clearence", clearence);
    v("parts", parts);
  }
};
using CarDataPtr = std::shared_ptr<CarData>;
