// The garage controller's car card, sales, engine and upgrade: what the selected car can do,
// and what happens when a car leaves the garage.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/garage/GarageController.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/text/LocalizationValues.h"

void GarageController::ShowInfo(const std::string& title, const std::string& text) {
  if (infoScreen) infoScreen->Show(title, text, LocalizationValues::LabelOk(), {});
}

void GarageController::Info() {
  Car* car = GetCar();
  if (car == nullptr || carInfoScreen == nullptr) return;
  std::function<void()> sell;
  if (carSaleScreen) sell = [this] { SellCar(); };
  carInfoScreen->Show(
      car, {}, [this] { MoveCar(); }, std::move(sell));
}

void GarageController::Ignition(bool on) {
  if (Car* car = GetCar()) car->EngineRun(on);
}

void GarageController::MoveCar() {
  const CarDataPtr record = LotRecord(index);
  if (!HasCar() || !record) return;
  if (GameData::warehouse().HasCar()) {
    ShowInfo(LocalizationValues::LabelError(), LocalizationValues::MoveCarErrorWorkshopDescr());
    return;
  }
  // The car leaves its lot through the garage's notification (OnCarRemoved).
  GameData::MoveCarToWorkshop(record);
  ShowInfo(LocalizationValues::MoveCarTitle(), LocalizationValues::MoveCarWorkshopDescr());
}

void GarageController::SellCar() {
  if (!HasCar() || carSaleScreen == nullptr) return;
  carSaleScreen->Show(GetCarInfo(), this);
}

void GarageController::SellAt(Money money, Money price) {
  const CarDataPtr record = LotRecord(index);
  // The sale dialog may outlive the car's stay (a video played meanwhile): sold once only.
  if (!HasCar() || !Parked(record)) {
    engine::Log::Warning("Garage: the car to sell is no longer parked here");
    return;
  }
  GameData::SellCarFromGarage(record, money, price);
  SoundBox::PlayMoneySound();
}

void GarageController::Sale() {
  SellAt(GetCarInfo().SellPriceBase(), Money::Cash(0));
}

void GarageController::SaleVideo() {
  SellAt(GetCarInfo().SellPriceVideo(), Money::Cash(0));
}

void GarageController::SalePremium() {
  if (!HasCar()) return;
  const CarInfo info = GetCarInfo();
  const Money price = info.SellPricePremiumPrice();
  if (GameData::warehouse().GetMoney(price.type) < price.amount) {
    if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
    return;
  }
  SellAt(info.SellPricePremium(), price);
}

void GarageController::OnCarRemoved() {
  // The selected lot's car left (to the workshop, sold); any other car whose record is no
  // longer parked goes as well. The others keep their lots until the garage opens again.
  DestroyCar(index);
  if (index >= 0 && static_cast<size_t>(index) < records_.size())
    records_[static_cast<size_t>(index)] = nullptr;
  for (size_t i = 0; i < records_.size(); ++i)
    if (records_[i] && !Parked(records_[i])) {
      DestroyCar(static_cast<int32_t>(i));
      records_[i] = nullptr;
    }
  if (garageScreen && garageScreen->Visible()) garageScreen->UpdateViews();
}

void GarageController::Upgrade() {
  if (!GameData::Initialized() || confirmScreen == nullptr) return;
  Garage& garage = GameData::garage();
  if (!garage.CanUpgrade()) return;
  const Money price = garage.UpgradePrice();
  const std::string text =
      engine::FormatText(LocalizationValues::GarageUpgradeDescr(), {garage.LevelLots()});
  confirmScreen->Show(LocalizationValues::GarageUpgradeTitle(), text, price, [this, price] {
    if (!GameData::TryUpgradeGarage(price)) {
      if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
      return;
    }
    SoundBox::PlayMoneySound();
    // The new lots are there the next time the garage opens.
    if (garageScreen) garageScreen->Hide();
    Close();
  });
}
