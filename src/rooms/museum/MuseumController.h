#pragma once
// The museum room's controller: every car model and, within a model, each of its variants,
// shown one at a time as a clean new car on the stand; a variant the player does not have
// yet shows in the locked look (its model's factory variant never does). A variant unlocks
// for free once its level and completed-car conditions hold, or at once for its unlock price
// while its model's factory variant is owned. Back leaves for the map.
//
// The car of each variant is built the first time it is shown (its neighbours are built
// ahead, one a frame) and kept, hidden, for the next time: opening the museum or paging
// through it builds nothing twice. A kept car is built again only when its look changes (an
// unlock takes the locked look off).
//
// Entry point: GameController::ShowMuseum() (IGameController) calls Show() here.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "rooms/services/PlayerCameraSettings.h"
#include "rooms/services/ViewMode.h"
#include "rules/cars/CarTemplate.h"

namespace engine {
class Node;
}
class IGameController;
class Car;
class GarageLotNumber;
class MuseumScreen;
class ConfirmScreenPurchase;
class InfoScreen;
class NotEnoughMoneyScreen;
class WorkshopCamera;

class MuseumController : public engine::Component {
 public:
  // --- designer references ---
  WorkshopCamera* cam = nullptr;
  ViewMode carMode;
  glm::vec3 carOffset{0.0f, 0.6f, 0.0f};
  engine::Node* container = nullptr;
  GarageLotNumber* carInfoYear = nullptr;
  // The room's root (on while the museum is open). Built on the first opening by `buildRoom`
  // (BuildMuseum sets it, with the camera, the stand's container and the year on the wall) so
  // the start-up does not hold a gallery the player may never open.
  engine::Node* room = nullptr;
  std::function<void()> buildRoom;
  MuseumScreen* screen = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;

  // --- state ---
  // Model ids in first-appearance order, and each model's variants in order.
  std::vector<std::string> cars;
  std::map<std::string, std::vector<CarTemplatePtr>> templates;
  int32_t carIndex = 0;
  int32_t carModIndex = 0;

  void Init(IGameController* controller);
  // Opens the room on the first model's first variant.
  void Show();
  // The room and its camera on or off.
  void Show(bool on);
  void ChangeCar();
  void PrevCar();
  void NextCar();
  void PrevCarMod();
  void NextCarMod();
  void UnlockCar();
  void UnlockCarNow();
  void Close();
  PlayerCameraSettings GetCameraSettings() const;

  // --- read-only ---
  // The variant shown (none when the registry is empty).
  CarTemplatePtr Template() const;
  int32_t ModCount() const;
  bool PrevCarAvailable() const { return carIndex > 0; }
  bool NextCarAvailable() const { return carIndex < static_cast<int32_t>(cars.size()) - 1; }
  bool PrevCarModAvailable() const { return carModIndex > 0; }
  bool NextCarModAvailable() const { return carModIndex < ModCount() - 1; }
  bool FactoryUnlocked() const;
  bool TemplateLocked() const;
  // The car on the stand (none while it cannot be built).
  Car* GetCar() const { return car_; }
  bool Shown() const;
  IGameController* Controller() const { return controller_; }
  // How many variants' cars are kept built.
  size_t KeptCars() const { return kept_.size(); }

 protected:
  void Update() override;

 private:
  struct Kept {
    Car* car = nullptr;
    bool locked = false;
  };
  static bool Locked(const CarTemplate& t);
  // The kept car of the variant in the look it needs now, built when missing (hidden).
  Car* Prepare(const CarTemplatePtr& t);
  void Forget(const std::string& templateId);

  IGameController* controller_ = nullptr;
  Car* car_ = nullptr;
  std::map<std::string, Kept> kept_;
  // Variants whose model cannot be built: not tried again.
  std::vector<std::string> unbuildable_;
};
