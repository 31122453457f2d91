/*
 * Sells the warehouse's car in one of three ways. Each sale method asks CurrentInfo for fresh
 * figures, returns silently when there are none, then hands GameData the amount gained and the
 * price paid, and plays the money sound last. The plain and video sales pass a price of zero cash,
 * so the premium sale alone checks the player's money first.
 */
#include "rooms/business/WorkshopCarSale.h"

#include "engine/core/Log.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"

std::optional<CarInfo> WorkshopCarSale::CurrentInfo() const {
  if (!GameData::Initialized() || !GameData::warehouse().HasCar()) return std::nullopt;
  Car* car = workshopCar ? workshopCar() : nullptr;
  // The records must match, or the car on show would set the amount for a different car being
  // sold.
  if (car == nullptr || car->Data() != GameData::warehouse().Car()) {
    engine::Log::Warning("Car sale: the workshop shows no car of the player's to sell");
    return std::nullopt;
  }
  return car->GetCarInfo();
}

void WorkshopCarSale::Sale() {
  const std::optional<CarInfo> info = CurrentInfo();
  if (!info) return;
  GameData::SellCarFromWarehouse(info->SellPriceBase(), Money::Cash(0));
  SoundBox::PlayMoneySound();
}

void WorkshopCarSale::SaleVideo() {
  const std::optional<CarInfo> info = CurrentInfo();
  if (!info) return;
  GameData::SellCarFromWarehouse(info->SellPriceVideo(), Money::Cash(0));
  SoundBox::PlayMoneySound();
}

void WorkshopCarSale::SalePremium() {
  const std::optional<CarInfo> info = CurrentInfo();
  if (!info) return;
  const Money price = info->SellPricePremiumPrice();
  if (!GameData::warehouse().EnoughMoney(price)) {
    if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
    return;
  }
  GameData::SellCarFromWarehouse(info->SellPricePremium(), price);
  SoundBox::PlayMoneySound();
}
