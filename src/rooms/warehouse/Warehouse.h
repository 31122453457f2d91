#pragma once
// Builds the warehouse browser into a scene that has the interface shell: its room (kept
// switched off until opened), the controller and the list screen.
//
// Entry point: WarehouseController::Show() opens it (the app's GameController::ShowWarehouse
// calls it); Init's callback opens the workshop when it closes.
namespace engine {
class Scene;
}

struct Shell;
class WarehouseController;
class WarehouseScreen;
class WarehouseRoom;

struct WarehouseParts {
  // Drawing order of the screen: under the HUD and the dialogs, over the workshop's touch area.
  static constexpr int kScreen = 10;

  WarehouseController* controller = nullptr;
  WarehouseScreen* screen = nullptr;
  WarehouseRoom* room = nullptr;
};

WarehouseParts BuildWarehouse(engine::Scene& scene, const Shell& shell);
