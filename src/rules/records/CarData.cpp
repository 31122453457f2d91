#include "rules/records/CarData.h"

#include <algorithm>

#include "engine/core/Numbers.h"

int32_t CarPartData::GetRepairValue(int32_t value) const {
  return engine::CeilToInt(damage * static_cast<float>(value));
}

int32_t CarPartData::GerRepairTime(int32_t time) const {
  return engine::CeilToInt(damage * static_cast<float>(time));
}

void CarData::AddCost(int32_t amount) {
  costs = engine::ClampedAdd(costs, amount);
}

void CarData::AddTime(int32_t amount) {
  repairTime = engine::ClampedAdd(repairTime, amount);
}

void CarData::AddPart(CarPartDataPtr partData) {
  if (partData) parts.push_back(std::move(partData));
}

void CarData::RemovePart(const CarPartDataPtr& partData) {
  auto it = std::find(parts.begin(), parts.end(), partData);
  if (it != parts.end()) parts.erase(it);
}

CarPartDataPtr CarData::GetPartData(const std::string& partId) const {
  for (const auto& part : parts)
    if (part && part->id == partId) return part;
  return nullptr;
}
