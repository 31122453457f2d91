#pragma once
// Builds the paintshop into a scene that has the interface shell: the controller and the
// screen with its touch area. The room is built on the first opening (the controller's
// buildRoom) and kept, switched off while closed.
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

struct PaintshopParts {
  // Drawing order of the screen: under the HUD and the dialogs, over the workshop's touch area.
  static constexpr int kScreen = 10;

  PaintshopController* controller = nullptr;
  PaintshopScreen* screen = nullptr;
};

PaintshopParts BuildPaintshop(engine::Scene& scene, const Shell& shell);
