#pragma once
// The root component of the main scene. At its creation the game starts, in this order:
//   1. vertical sync off and the frame rate capped at 60 frames per second;
//   2. GameData.Init: the models from their stored records;
//   3. the texts in the language of the settings;
//   4. Init of the room controllers, each given this controller, in the order workshop,
//      garage, paintshop, map, museum, progress, warehouse (in Start: they are built after
//      this controller).
// Loading the main scene again (a language change) runs all of it again with fresh models.
//
// Rooms: ShowPaintshop and ShowWarehouse open those rooms from the workshop (one call each
// from the workshop's buttons); both close back through ShowWorkshop.
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class ProgressController;
class PaintshopController;
class WarehouseController;

class GameController : public engine::Component {
 public:
  // The room controllers, set when the main scene is built; each gets its Init before its
  // first frame.
  ProgressController* progressController = nullptr;
  PaintshopController* paintshopController = nullptr;
  WarehouseController* warehouseController = nullptr;
  // The workshop room and its touch area, switched off while another room is open; and the
  // hub's buttons that lead to the other rooms.
  engine::Node* workshop = nullptr;
  engine::Node* workshopTouch = nullptr;
  engine::Node* roomButtons = nullptr;

  // Whether the start-up ran to the end (false when the platform lacked a store or assets).
  bool StartupDone() const { return startupDone_; }

  // Opens the paintshop for the workshop's car (an information dialog when there is none).
  void ShowPaintshop();
  // Opens the warehouse browser.
  void ShowWarehouse();
  // Back from a room to the workshop.
  void ShowWorkshop();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowHub(bool visible);
  bool startupDone_ = false;
};
