#pragma once
// The workshop's way to sell its car (ICarSaleLogic): the amounts come from the 3D car in the
// workshop (its CarInfo: the value of the parts fitted now plus the completion bonus), worked out
// again at the moment of sale, and the sale is GameData::SellCarFromWarehouse. The premium way
// needs 10 premium; without them the not-enough-money dialog opens and nothing changes.
#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "rooms/ui/ICarSaleLogic.h"
#include "rules/cars/CarInfo.h"

class Car;
class NotEnoughMoneyScreen;

class WorkshopCarSale : public engine::Component, public ICarSaleLogic {
 public:
  // The car standing in the workshop (null when there is none).
  std::function<Car*()> workshopCar;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;

  // The CarInfo of the workshop's car, or none when the workshop holds no car of the player's
  // (an empty workshop, or a car on show that is not the warehouse's).
  std::optional<CarInfo> CurrentInfo() const;

  void Sale() override;
  void SaleVideo() override;
  void SalePremium() override;
};
