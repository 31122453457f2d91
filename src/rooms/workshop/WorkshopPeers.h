#pragma once
// The controllers and screens the workshop hands work to that live in other rooms' code: the
// job and mission rule sets, the level-up flow, the day flow, the catalogue, the tool store,
// diagnosis, tuning, the car-info and sale dialogs. Each is a small contract here; the workshop
// holds a pointer to one per field, and a field left null is a feature not in the game yet: its
// button says so instead of leading nowhere. Whoever brings the feature sets the field where the
// workshop is built (BuildWorkshop).
#include <functional>
#include <string>
#include <vector>

#include "rooms/ui/ICarSaleLogic.h"
#include "rooms/workshop/IWorkshopLogic.h"
#include "rules/cars/CarInfo.h"
#include "rules/core/CatalogueItemInfo.h"

class WorkshopController;
class Car;

// A client job or a story mission: the rule set while it runs, and the task button's dialogs.
class IOrderController : public IWorkshopLogic {
 public:
  virtual void Init(WorkshopController* workshop) = 0;
  // The order in progress (the task button while it runs).
  virtual void Info() = 0;
  // The offer of a new order (the task button with an empty workshop).
  virtual void New() = 0;
};

class ILevelupController {
 public:
  virtual ~ILevelupController() = default;
  // What runs after the completion dialog: the level-up flow, then `next`.
  virtual std::function<void()> CheckLevelup(std::function<void()> next) = 0;
};

class IProgressController {
 public:
  virtual ~IProgressController() = default;
  // Asks whether to end the day, or shows the day's end at once when it is over.
  virtual void Show() = 0;
};

class ICatalogueScreen {
 public:
  virtual ~ICatalogueScreen() = default;
  virtual void Init(WorkshopController* controller) = 0;
  virtual void Setup(const std::vector<CatalogueItemInfo>& items) = 0;
  virtual void Show() = 0;
};

class ICarConditionScreen {
 public:
  virtual ~ICarConditionScreen() = default;
  virtual void Init(WorkshopController* controller) = 0;
  virtual void Setup(const std::vector<std::string>& templates) = 0;
  virtual void Show() = 0;
};

// The tool store; it closes back to the whole car.
class IStoreScreen {
 public:
  virtual ~IStoreScreen() = default;
  virtual void Init(WorkshopController* controller) = 0;
  virtual void Show() = 0;
};

class ITuningScreen {
 public:
  virtual ~ITuningScreen() = default;
  virtual void Init(WorkshopController* controller) = 0;
  virtual void Show() = 0;
};

// The car card: what the car is, what it cost, and the ways it can leave.
class ICarInfoScreen {
 public:
  virtual ~ICarInfoScreen() = default;
  virtual void Show(Car* car, std::function<void()> moveGarage, std::function<void()> moveWorkshop,
                    std::function<void()> sellCar) = 0;
};

class ICarSaleScreen {
 public:
  virtual ~ICarSaleScreen() = default;
  virtual void Show(const CarInfo& info, ICarSaleLogic* controller) = 0;
};

// The two ways a car card lets an owned car go (the three ways to sell it: ICarSaleLogic).
class ICarInfoLogic {
 public:
  virtual ~ICarInfoLogic() = default;
  virtual void MoveCar() = 0;
  virtual void SellCar() = 0;
};
