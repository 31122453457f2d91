#pragma once
// The root component of the main scene. At its creation the game starts, in this order:
//   1. vertical sync off and the frame rate capped at 60 frames per second;
//   2. GameData.Init: the models from their stored records;
//   3. the texts in the language of the settings;
//   4. Init of the room controllers, each given this controller, in the order workshop,
//      garage, paintshop, map, museum, progress, warehouse (InitRooms, once the scene holds
//      them).
// Loading the main scene again (a language change) runs all of it again with fresh models.
// Rooms pass from one to another through the Show… operations; a room whose controller is not
// set is not in the game yet (HasRoom false).
#include "engine/scene/Component.h"
#include "rooms/services/IGameController.h"

class GarageController;
class MapController;
class PaintshopController;
class MuseumController;
class ProgressController;
class WarehouseController;
class WorkshopController;

class GameController : public engine::Component, public IGameController {
 public:
  // The room controllers, set where the main scene is built. Each room's issue adds its own
  // field here, and a line to HasRoom, InitRooms and its Show….
  WorkshopController* workshopController = nullptr;
  PaintshopController* paintshopController = nullptr;
  ProgressController* progressController = nullptr;
  MapController* mapController = nullptr;
  WarehouseController* warehouseController = nullptr;
  GarageController* garageController = nullptr;
  MuseumController* museumController = nullptr;

  // Whether the start-up ran to the end (false when the platform lacked a store or assets).
  bool StartupDone() const { return startupDone_; }
  // Step 4 of the start-up.
  void InitRooms();

  bool HasRoom(GameRoom room) const override;
  void ShowMap() override;
  void ShowWorkshop() override;
  void ShowGarage() override;
  void ShowPaintshop() override;
  void ShowMuseum() override;
  void ShowWarehouse() override;

 protected:
  void Awake() override;

 private:
  bool startupDone_ = false;
};
