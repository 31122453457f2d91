/*
 * Brings up the game's models and texts when the component awakes, then connects the rooms and
 * switches between them. Awake has to succeed before InitRooms has any effect; startupDone_
 * carries that result from one to the other. Most rooms receive this object as their
 * IGameController and can come back through it to show another room.
 */
#include "app/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/business/MapController.h"
#include "rooms/garage/GarageController.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

void GameController::Awake() {
  engine::Time& time = GetScene()->GetTime();
  time.SetVSync(false);
  time.SetTargetFrameRate(60);

  const engine::Platform* platform = Services().platform;
  // Tested before the pointers are dereferenced below. Returning here leaves startupDone_ false,
  // so InitRooms later touches no room.
  if (platform == nullptr || platform->store == nullptr || platform->assets == nullptr) {
    engine::Log::Error("GameController: the scene has no platform store and assets to start from");
    return;
  }
  GameData::Init(*platform);
  // The language is read from the settings model next, so the texts can't be loaded until the
  // models exist.
  if (!GameData::Initialized()) return;

  Localization::Init(*platform->assets, GameData::settings().Language());

  startupDone_ = true;
}

// Call it after the controller fields are set: a field that is still null is passed over and not
// retried. The progress controller gets a callback holding this, so this object must outlive any
// call to it.
void GameController::InitRooms() {
  if (!startupDone_) return;
  // In the game's order: workshop, garage, paintshop, map, museum, progress, warehouse.
  if (workshopController) workshopController->Init(this);
  if (garageController) garageController->Init(this);
  if (paintshopController) paintshopController->Init(this);
  if (mapController) mapController->Init(this);
  if (museumController) museumController->Init(this);
  // The day flow opens the workshop when it first runs; the day-end video comes from the ads
  // of the scene.
  if (progressController) progressController->Init([this] { ShowWorkshop(); }, nullptr);
  if (warehouseController) warehouseController->Init(this);
}

bool GameController::HasRoom(GameRoom room) const {
  switch (room) {
    case GameRoom::Workshop:
      return workshopController != nullptr;
    case GameRoom::Map:
      return mapController != nullptr;
    case GameRoom::Paintshop:
      return paintshopController != nullptr;
    case GameRoom::Garage:
      return garageController != nullptr;
    case GameRoom::Museum:
      return museumController != nullptr;
    case GameRoom::Warehouse:
      return warehouseController != nullptr;
  }
  // Reached only by a value outside the cases above. With no default in the switch, compilers can
  // warn when a new GameRoom has no case.
  return false;
}

// Also the target of the progress controller's callback. As in the other Show functions, a null
// controller makes the call do nothing and report nothing; HasRoom tells a caller beforehand.
void GameController::ShowWorkshop() {
  if (workshopController) workshopController->Show();
}

void GameController::ShowMap() {
  if (mapController) mapController->Show();
}

void GameController::ShowGarage() {
  if (garageController) garageController->Show();
}

void GameController::ShowMuseum() {
  if (museumController) museumController->Show();
}

void GameController::ShowPaintshop() {
  if (paintshopController) paintshopController->Show();
}

void GameController::ShowWarehouse() {
  if (warehouseController) warehouseController->Show();
}
