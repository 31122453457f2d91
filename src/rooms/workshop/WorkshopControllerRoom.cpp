// The workshop controller's room shell: showing and leaving the room, the decoration by
// workshop level and its paid upgrade with the fade, the way to the other rooms, the task
// button, the end of the day, and the car card with its move to the garage and the sales.
#include "engine/scene/Node.h"
#include "engine/scene/Sequence.h"
#include "rooms/services/IGameController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/FadeScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Workshop.h"
#include "rules/text/LocalizationValues.h"

namespace {
// Each half of the room change: to black, then back.
constexpr float kFadeSeconds = 2.0f;
}  // namespace

void WorkshopController::Show(bool arg) {
  // Leaving mid-upgrade would stop the room change with the black still up: it ends at once.
  if (!arg && Fading()) {
    StopSequence(roomSequence_);
    roomSequence_ = 0;
    if (fadeInScreen) fadeInScreen->Hide();
    if (fadeOutScreen) fadeOutScreen->Hide();
    ChangeRoom();
  }
  GetNode()->SetActive(arg);
  if (cam) cam->Show(arg);
  if (arg) {
    // Listening follows the room: a hidden workshop ignores the warehouse.
    subscription_ = GameData::warehouse().Listen(this);
    if (workshopScreen) workshopScreen->ShowTitle();
  } else {
    subscription_.Reset();
  }
}

void WorkshopController::ChangeRoom() {
  ChangeRoom(GameData::workshop().Level());
  if (workshopScreen) workshopScreen->RoomChanged();
}

void WorkshopController::ChangeRoom(int32_t index) {
  if (room) room->ChangeRoom(index);
}

bool WorkshopController::Fading() const {
  return roomSequence_ != 0 && SequenceRunning(roomSequence_);
}

void WorkshopController::Upgrade() {
  if (!confirmScreen || Fading()) return;
  const Money price = GameData::workshop().UpgradePrice();
  confirmScreen->Show(LocalizationValues::WorkshopUpgradeTitle(),
                      LocalizationValues::WorkshopUpgradeDescr(), price, [this, price] {
                        if (!GameData::TryUpgradeWorkshop(price)) {
                          if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
                          return;
                        }
                        SoundBox::PlayMoneySound();
                        // Paid and saved; the new room shows behind the black.
                        roomSequence_ = StartSequence(engine::Sequence()
                                                          .Do([this] {
                                                            if (fadeInScreen) fadeInScreen->Show();
                                                          })
                                                          .Wait(kFadeSeconds)
                                                          .Do([this] {
                                                            if (fadeInScreen) fadeInScreen->Hide();
                                                            ChangeRoom();
                                                            if (fadeOutScreen)
                                                              fadeOutScreen->Show();
                                                          })
                                                          .Wait(kFadeSeconds)
                                                          .Do([this] {
                                                            if (fadeOutScreen)
                                                              fadeOutScreen->Hide();
                                                          }));
                      });
}

// ---- leaving for other rooms --------------------------------------------------------------

void WorkshopController::ShowMap() {
  if (!controller_ || !controller_->HasRoom(GameRoom::Map)) return ShowNotAvailable();
  Show(false);
  controller_->ShowMap();
}

void WorkshopController::ShowWarehouse() {
  if (!controller_ || !controller_->HasRoom(GameRoom::Warehouse)) return ShowNotAvailable();
  Show(false);
  controller_->ShowWarehouse();
}

void WorkshopController::ShowCarPaint() {
  if (!controller_ || !controller_->HasRoom(GameRoom::Paintshop)) return ShowNotAvailable();
  Show(false);
  controller_->ShowPaintshop();
}

void WorkshopController::ShowCarTuning() {
  if (!tuningScreen || !car_) return ShowNotAvailable();
  if (workshopScreen) workshopScreen->Hide();
  tuningScreen->Show();
}

void WorkshopController::ShowCarCondition() {
  if (!carConditionScreen || !car_) return ShowNotAvailable();
  if (workshopScreen) workshopScreen->Hide();
  carConditionScreen->Show();
}

void WorkshopController::ShowStore() {
  if (!storeScreen) return ShowNotAvailable();
  if (workshopScreen) workshopScreen->Hide();
  storeScreen->Show();
}

// ---- the car card -------------------------------------------------------------------------

void WorkshopController::ShowCarInfo() {
  if (!car_) return;
  if (!carInfoScreen) return ShowNotAvailable();
  // The car may go to the garage only once the garage is in the game.
  std::function<void()> moveGarage;
  if (controller_ && controller_->HasRoom(GameRoom::Garage)) moveGarage = [this] { MoveCar(); };
  std::function<void()> sell;
  if (carSaleScreen) sell = [this] { SellCar(); };
  carInfoScreen->Show(car_, std::move(moveGarage), {}, std::move(sell));
}

void WorkshopController::MoveCar() {
  if (!car_) return;
  if (!GameData::garage().CanMoveCar()) {
    ShowError(LocalizationValues::MoveCarErrorGarageDescr());
    return;
  }
  // The workshop empties through the warehouse's notification, which destroys the car object:
  // its record is held here.
  const CarDataPtr data = car_->Data();
  GameData::MoveCarToGarage(data);
  if (infoScreen)
    infoScreen->Show(LocalizationValues::MoveCarTitle(), LocalizationValues::MoveCarGarageDescr(),
                     LocalizationValues::LabelOk(), {});
}

void WorkshopController::SellCar() {
  if (!car_ || !carSaleScreen) return;
  carSaleScreen->Show(GetCarInfo(), this);
}

void WorkshopController::Sale() {
  if (!car_) return;
  GameData::SellCarFromWarehouse(GetCarInfo().SellPriceBase(), Money::Cash(0));
  SoundBox::PlayMoneySound();
}

void WorkshopController::SaleVideo() {
  if (!car_) return;
  GameData::SellCarFromWarehouse(GetCarInfo().SellPriceVideo(), Money::Cash(0));
  SoundBox::PlayMoneySound();
}

void WorkshopController::SalePremium() {
  if (!car_) return;
  const CarInfo info = GetCarInfo();
  const Money price = info.SellPricePremiumPrice();
  if (GameData::warehouse().GetMoney(price.type) < price.amount) {
    if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
    return;
  }
  GameData::SellCarFromWarehouse(info.SellPricePremium(), price);
  SoundBox::PlayMoneySound();
}

// ---- orders and the day -------------------------------------------------------------------

void WorkshopController::ShowTask() {
  Missions& missions = GameData::missions();
  Jobs& jobs = GameData::jobs();
  // A mission first, then a job.
  if (missions.Active()) return missionController ? missionController->Info() : ShowNotAvailable();
  if (jobs.Active()) return jobController ? jobController->Info() : ShowNotAvailable();
  if (GameData::warehouse().HasCar()) {
    ShowError(LocalizationValues::MoveCarErrorWorkshopDescr());
    return;
  }
  if (GameData::HaveMission())
    return missionController ? missionController->New() : ShowNotAvailable();
  if (GameData::HaveJobs()) return jobController ? jobController->New() : ShowNotAvailable();
  if (infoScreen)
    infoScreen->Show(LocalizationValues::MissionEmptyTitle(),
                     LocalizationValues::MissionEmptyDescr(), LocalizationValues::LabelOk(), {});
}

void WorkshopController::WaitTime() {
  if (!progressController) return ShowNotAvailable();
  progressController->Show();
}
