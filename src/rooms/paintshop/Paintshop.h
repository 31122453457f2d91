#pragma once
// Builds the paintshop into a scene that has the interface shell: its room (kept switched off
// until opened), the controller and the screen with its touch area.
//
// Entry point: PaintshopController::Show() opens it for the workshop's car (the app's
// GameController::ShowPaintshop calls it); Init's callback opens the workshop when it closes.
namespace engine {
class Node;
class Scene;
}  // namespace engine

struct Shell;
class PaintshopController;
class PaintshopScreen;
class PaintshopRoom;

struct PaintshopParts {
  // Drawing order of the screen: under the HUD and the dialogs, over the workshop's touch area.
  static constexpr int kScreen = 10;

  PaintshopController* controller = nullptr;
  PaintshopScreen* screen = nullptr;
  PaintshopRoom* room = nullptr;
};

PaintshopParts BuildPaintshop(engine::Scene& scene, const Shell& shell);
