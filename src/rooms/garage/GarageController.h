#pragma once
// The garage room's controller: the parked cars on their numbered lots, one browsed at a time
// with the orbit camera (previous, next), the car card (to the workshop, sold through the sale
// dialog) and the upgrade that adds lots. Back (and the upgrade) leave for the map.
//
// Opening lays the stored cars out from the first lot on, in parking order, adding the lots a
// bigger garage has. Only the selected lot's car is visible. A parked record never changes
// while it is parked, so the car built for it is kept from one opening to the next (built
// when its lot is first selected, or its neighbour's, one a frame); the car of a record that
// leaves the garage goes with it.
//
// Bad input: a record list longer than the lots (a content change) shows the first cars and
// keeps the rest parked until lots are free; a car whose model is missing shows as an empty lot
// whose buttons stay off. Both are logged; nothing is deleted.
//
// Entry point: GameController::ShowGarage() (IGameController) calls Show() here.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "rooms/services/PlayerCameraSettings.h"
#include "rooms/services/ViewMode.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/progression/IGarageListener.h"
#include "rules/records/CarData.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}
class IGameController;
class Car;
class GarageLot;
class GarageRoom;
class GarageScreen;
class ConfirmScreenPurchase;
class InfoScreen;
class NotEnoughMoneyScreen;
class WorkshopCamera;

class GarageController : public engine::Component,
                         public ICarInfoLogic,
                         public ICarSaleLogic,
                         public IGarageListener {
 public:
  // --- designer references ---
  WorkshopCamera* cam = nullptr;
  GarageScreen* garageScreen = nullptr;
  ICarInfoScreen* carInfoScreen = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  ICarSaleScreen* carSaleScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  // The room: its looks by level, where lots go. Built on the first opening by `buildRoom`
  // (BuildGarage sets it, with the camera, the lot template and the end wall) so the start-up
  // does not hold a hall the player may never open.
  GarageRoom* room = nullptr;
  std::function<void()> buildRoom;
  glm::vec3 carOffset{7.0f, 0.0f, 0.0f};
  ViewMode carMode;
  glm::vec3 carRotation{0.0f, 180.0f, 0.0f};
  GarageLot* garageLotTemplate = nullptr;
  engine::Node* garageEnd = nullptr;

  // --- state ---
  std::vector<GarageLot*> lots;
  // The car shown on each lot (none: an empty lot, or one whose car is not built yet).
  std::vector<Car*> cars;
  int32_t index = 0;

  void Init(IGameController* controller);
  void Show();
  void Close();
  void PrevCar();
  void NextCar();
  void ChangeCar();
  void CarChanged();
  void Info();
  void Upgrade();
  void Ignition(bool on);
  PlayerCameraSettings GetCameraSettings() const;

  // --- read-only ---
  int32_t Lots() const;
  Car* GetCar() const;
  bool HasCar() const { return GetCar() != nullptr; }
  bool PrevAvailable() const { return index > 0; }
  bool NextAvailable() const { return index < Lots() - 1; }
  CarInfo GetCarInfo() const;
  // The parked record on lot i (none for an empty lot).
  CarDataPtr LotRecord(int32_t i) const;
  // The room is open.
  bool Shown() const;
  IGameController* Controller() const { return controller_; }

  // --- the car card (ICarInfoLogic) and the sale (ICarSaleLogic) ---
  void MoveCar() override;
  void SellCar() override;
  void Sale() override;
  void SaleVideo() override;
  void SalePremium() override;

  // --- IGarageListener ---
  void OnCarRemoved() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowRoom(bool on);
  // The lots the room holds, in scene order, and the camera's layers.
  void TakeLots();
  void AddLot();
  // Lays the stored records out on the lots; keeps the cars built for records still parked.
  void LayOut();
  // Builds the car of lot i when it has a record and no car yet (a model missing: logged once).
  Car* EnsureCar(int32_t i);
  void DestroyCar(int32_t i);
  // Whether the record is still in the garage's list.
  static bool Parked(const CarDataPtr& record);
  // A sale of the selected car at `money` for `price`, when it is still parked.
  void SellAt(Money money, Money price);
  void ShowInfo(const std::string& title, const std::string& text);

  IGameController* controller_ = nullptr;
  // The record each lot holds, and those whose model could not be built (not tried again).
  std::vector<CarDataPtr> records_;
  std::vector<CarDataPtr> unbuildable_;
  // What stands in for a car that cannot be built, per lot (none: nothing there).
  std::vector<engine::Node*> covers_;
  Subscription subscription_;
};
