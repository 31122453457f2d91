/*
 * Turns one variant's data into what callers use: localised titles, the text for a locked variant,
 * a lookup of part difficulties and a new car record. The template itself stays unchanged. A new
 * car takes its window and wheel colours from the current MaterialManager.
 */
#include "rules/cars/CarTemplate.h"

#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "rules/cars/MaterialManager.h"
#include "rules/text/Localization.h"

std::string CarTemplate::Title() const {
  return Localization::GetText(factory ? carId : id);
}

std::string CarTemplate::CarTitle() const {
  return Localization::GetText(carId);
}

// The level is tested first, so the car count is named only once the level is met. With minLevel 4
// and level 2 the text names level 5.
std::string CarTemplate::GetLockedTitle(int32_t level, int32_t repairedCars) const {
  if (level < unlockCondition.minLevel)
    return engine::FormatText(Localization::GetText("CarUnlockCondition_level"),
                              {engine::ClampedAdd(unlockCondition.minLevel, 1)});
  return engine::FormatText(Localization::GetText("CarUnlockCondition_count"),
                            {CarTitle(), repairedCars, unlockCondition.repairedCarsCount});
}

std::map<std::string, int32_t> CarTemplate::GetPartsDifficulty() const {
  std::map<std::string, int32_t> out;
  for (const PartDifficulty& entry : partsDifficulty)
    out.emplace(entry.partId, entry.difficulty);
  return out;
}

CarDataPtr CarTemplate::CreateCarData() const {
  const MaterialManager& materials = MaterialManager::Instance();
  auto car = std::make_shared<CarData>();
  car->id = carId;
  car->templateId = id;
  car->color = color;
  car->windowsColor = materials.GetWindowsColor();
  car->wheelsColor = materials.GetWheelsColor();
  car->clearence = clearence;
  car->parts.reserve(parts.size());
  // Every car gets part records of its own, so damage to one car does not reach another.
  for (const std::string& partId : parts)
    car->parts.push_back(std::make_shared<CarPartData>(partId));
  return car;
}
