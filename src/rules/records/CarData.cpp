/*
 * Works out repair figures from a part's damage, brings loaded car and part records back into
 * range, and keeps a car's running totals and part list.
 */
#include "rules/records/CarData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Numbers.h"
#include "engine/storage/LoadClamp.h"

// With damage 0.25 and value 10, 2.5 is rounded up to 3, which leaves GetCurrentValue at 7.
int32_t CarPartData::GetRepairValue(int32_t value) const {
  return engine::CeilToInt(damage * static_cast<float>(value));
}

int32_t CarPartData::GerRepairTime(int32_t time) const {
  return engine::CeilToInt(damage * static_cast<float>(time));
}

void CarPartData::AfterRead() {
  engine::ClampLoaded(damage, 0.0f, 1.0f, "part damage");
}

void CarData::AfterRead() {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  // Car condition classes run from Perfect (0) to Junk (5).
  constexpr int32_t kJunk = 5;
  engine::ClampLoaded(condition, 0, kJunk, "car condition");
  engine::ClampLoaded(mileage, 0, kMax, "car mileage");
  engine::ClampLoaded(price, 0, kMax, "car price");
  engine::ClampLoaded(time, 0, kMax, "car repair time");
  engine::ClampLoaded(costs, 0, kMax, "car costs");
  engine::ClampLoaded(repairTime, 0, kMax, "car work time");
  engine::ClampLoaded(colorType, 0, kMax, "car paint type");
  for (engine::Color* c : {&color, &windowsColor, &wheelsColor})
    for (float* channel : {&c->r, &c->g, &c->b, &c->a})
      engine::ClampLoaded(*channel, 0.0f, 1.0f, "car colour channel");
}

void CarData::AddCost(int32_t amount) {
  costs = engine::ClampedAdd(costs, amount);
}

void CarData::AddTime(int32_t amount) {
  repairTime = engine::ClampedAdd(repairTime, amount);
}

void CarData::AddPart(CarPartDataPtr partData) {
  // A null record is dropped, so AddPart adds no empty entry.
  if (partData) parts.push_back(std::move(partData));
}

void CarData::RemovePart(const CarPartDataPtr& partData) {
  // Compares pointers, not ids: another record with the same id stays in the list, and a record
  // that is not found changes nothing.
  auto it = std::find(parts.begin(), parts.end(), partData);
  if (it != parts.end()) parts.erase(it);
}

CarPartDataPtr CarData::GetPartData(const std::string& partId) const {
  // The first match wins if two parts share an id. The null test matters because the list is
  // public and can be filled without AddPart.
  for (const auto& part : parts)
    if (part && part->id == partId) return part;
  return nullptr;
}
