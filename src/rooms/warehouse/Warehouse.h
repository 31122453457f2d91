#pragma once
// Builds the warehouse browser into a scene that has the interface shell: the controller and
// the list screen. The store room is built on the first opening (the controller's buildRoom)
// and kept, switched off while closed.
//
// Entry point: WarehouseController::Show() opens it (the app's GameController::ShowWarehouse
// calls it); Init's callback opens the workshop when it closes.
namespace engine {
class Scene;
}

struct Shell;
class WarehouseController;
class WarehouseScreen;

struct WarehouseParts {
  // Drawing order of the screen: under the HUD and the dialogs, over the workshop's touch area.
  static constexpr int kScreen = 10;

  WarehouseController* controller = nullptr;
  WarehouseScreen* screen = nullptr;
};

WarehouseParts BuildWarehouse(engine::Scene& scene, const Shell& shell);
