#pragma once
// The rule set of the car in the workshop: what may be bought for it, which parts make up a
// variant, when a part group counts as done, which variants diagnosis may browse, what happens
// when the car is complete, which part groups may be worked on, and whether a part may be taken
// off or scrapped now (the last two may explain a refusal in a dialog). The workshop's own rules
// govern the player's own car; a job or a story mission brings its own.
#include <functional>
#include <string>
#include <vector>

#include "rooms/workshop/CarAssemblyInfo.h"
#include "rules/cars/CarPart.h"
#include "rules/cars/CarTemplate.h"
#include "rules/core/CatalogueItemInfo.h"

class CarPartObject;

class IWorkshopLogic {
 public:
  virtual ~IWorkshopLogic() = default;

  virtual std::vector<CatalogueItemInfo> GetCatalogueItems() = 0;
  virtual std::vector<CarPartObject*> GetAssemblyParts(const CarTemplate& carTemplate,
                                                       CarPart::Type type) = 0;
  virtual CarAssemblyInfo GetAssemblyInfo(CarPart::Type type) = 0;
  virtual std::vector<std::string> GetAvailableTemplates() = 0;
  // The car is complete: book it, show the result, then call `callback` (may be empty).
  virtual void RepairComplete(std::function<void()> callback) = 0;
  virtual bool ModeAvaialble(int32_t index) = 0;
  virtual bool CanMovePart(const std::string& partId) = 0;
  virtual bool CanRecyclePart(const std::string& partId) = 0;
};
