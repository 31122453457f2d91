/*
 * Answers questions about one mission from its own lists and the car variant it names, and builds
 * the car the player works on. Methods that need the variant look it up by templateId on each
 * call, so an unknown id ends in a null or false result. CreateCarData merges the variant's part
 * list with damagedParts and adds the mileage from the model's configuration and the glass and
 * wheel colours from the material manager.
 */
#include "rules/business/Mission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/text/Localization.h"

const char* Mission::DifficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::Easy:
      return "Easy";
    case Difficulty::Normal:
      return "Normal";
    case Difficulty::Hard:
      return "Hard";
    case Difficulty::Expert:
      return "Expert";
  }
  return "Easy";
}

Mission::Difficulty Mission::ClampDifficulty(Difficulty difficulty, const char* where) {
  const auto raw = static_cast<int32_t>(difficulty);
  // Compared as a plain number because a loaded enum can hold any integer: 3 passes as Expert,
  // while 4 and -1 become Easy.
  if (raw >= 0 && raw <= static_cast<int32_t>(Difficulty::Expert)) return difficulty;
  engine::Log::Warning(std::string(where) + ": difficulty " + std::to_string(raw) +
                       " is outside Easy..Expert; Easy is used");
  return Difficulty::Easy;
}

CarTemplatePtr Mission::Template() const {
  CarTemplatePtr item = CarTemplates::GetItem(templateId);
  if (!item)
    engine::Log::Warning("Mission " + name + ": car variant \"" + templateId + "\" does not exist");
  return item;
}

std::string Mission::StartMessage() const {
  return Localization::GetText(name + "_start");
}

std::string Mission::FinishMessage() const {
  return Localization::GetText(name + "_finish");
}

bool Mission::IsPartAvailable(const std::string& partId) const {
  // Required parts are tested first, so they count as available even when the variant does not
  // exist.
  if (std::find(requiredParts.begin(), requiredParts.end(), partId) != requiredParts.end())
    return true;
  CarTemplatePtr item = CarTemplates::GetItem(templateId);
  return item && std::find(item->parts.begin(), item->parts.end(), partId) != item->parts.end();
}

bool Mission::PartIsDamaged(const std::string& partId) const {
  return std::any_of(damagedParts.begin(), damagedParts.end(),
                     [&](const PartDamage& d) { return d.id == partId; });
}

bool Mission::ViewModeAvailable(int32_t index) const {
  if (types.empty()) return true;
  return std::any_of(types.begin(), types.end(),
                     [index](CarPart::Type t) { return static_cast<int32_t>(t) == index; });
}

CarDataPtr Mission::CreateCarData(engine::Assets& assets, engine::Random& random) const {
  CarTemplatePtr item = Template();
  if (!item) return nullptr;
  auto car = std::make_shared<CarData>();
  for (const std::string& partId : item->parts) {
    auto damaged = std::find_if(damagedParts.begin(), damagedParts.end(),
                                [&](const PartDamage& d) { return d.id == partId; });
    // An unlisted part starts at damage 0, one listed with 0.4 keeps 0.4, and one listed with 1
    // gets no record at all. If an id is listed twice, its first entry decides.
    if (damaged == damagedParts.end()) {
      car->parts.push_back(std::make_shared<CarPartData>(partId, 0.0f));
    } else if (damaged->damage < 1) {
      car->parts.push_back(std::make_shared<CarPartData>(partId, damaged->damage));
    }
  }
  car->id = item->carId;
  car->templateId = item->id;
  car->condition = 0;
  // The random draw takes the place of the damage on the mileage curve, so the mileage does not
  // depend on damagedParts.
  car->mileage = CarConfig::Find(assets, item->carId)->GetMileage(random.Value());
  car->price = item->price;
  car->color = carColor;
  const MaterialManager& materials = MaterialManager::Instance();
  car->windowsColor = materials.GetWindowsColor();
  car->wheelsColor = materials.GetWheelsColor();
  car->clearence = item->clearence;
  return car;
}
