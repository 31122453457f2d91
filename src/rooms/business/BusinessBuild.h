#pragma once
// Builds the business rooms into a scene, on the interface shell: the off-screen car renderer,
// the map room (MapController with MapScreen and the offer dialog), the sale dialog and the
// level-up flow. The pieces come back so the game can wire them to its rooms:
//   GameController::ShowMap()            -> mapController->Show()
//   an owner's info button              -> carInfoScreen->Show(car, moves, sell)
//   a sell button of the car's owner     -> carSaleScreen->Show(carInfo, owner)
//   a finished car                       -> levelupController->CheckLevelup(callback)
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Label.h"

namespace engine {
class Scene;
class Node;
class Canvas;
}  // namespace engine
struct Shell;
class CarRenderer;
class MapController;
class MapScreen;
class MapOfferScreen;
class CarSaleScreen;
class CarInfoScreen;
class LevelupController;

struct Business {
  // Drawing order of the map room: above the workshop's touch area, below the HUD.
  static constexpr int kMap = 20;
  // The scene layer the renderer's cars are drawn on, apart from every room's.
  static constexpr int kRendererLayer = 20;

  CarRenderer* carRenderer = nullptr;
  MapController* mapController = nullptr;
  MapScreen* mapScreen = nullptr;
  MapOfferScreen* mapOfferScreen = nullptr;
  CarInfoScreen* carInfoScreen = nullptr;
  CarSaleScreen* carSaleScreen = nullptr;
  LevelupController* levelupController = nullptr;
};

struct BusinessOptions {
  // Load the shipped fanfare (off in tests that bring their own clips).
  bool loadClips = true;
};

Business BuildBusiness(engine::Scene& scene, const Shell& shell,
                       const BusinessOptions& options = {});

// Parts of the build (MapBuild.cpp, SaleBuild.cpp, CarInfoBuild.cpp, BusinessBuild.cpp).
CarRenderer* BuildCarRenderer(engine::Scene& scene);
void BuildMap(engine::Scene& scene, const Shell& shell, Business& business);
void BuildCarSale(engine::Scene& scene, const Shell& shell, Business& business);
void BuildCarInfo(engine::Scene& scene, Business& business);

namespace business_widgets {

// A dialog in the shell's look: the dim, a rounded panel that fits the screen, a title band
// with its label. The panel is laid out in the panel's own units.
struct Frame {
  engine::Canvas* canvas = nullptr;
  engine::Node* panel = nullptr;
  engine::Label* title = nullptr;
};
Frame MakeFrame(engine::Scene& scene, const std::string& name, int order, glm::vec2 size);
constexpr float kTitleBand = 120.0f;

// A node between fractions of its parent (x from the left, y from the bottom), inset.
engine::Node* Span(engine::Node* parent, const std::string& name, glm::vec2 min, glm::vec2 max,
                   glm::vec2 insetMin = {0, 0}, glm::vec2 insetMax = {0, 0});
// A label that never shrinks below the smallest text the theme allows.
engine::Label* Words(engine::Node* node, const std::string& text, float size,
                     const engine::Color& color, engine::HAlign align = engine::HAlign::Center,
                     bool bold = false);

}  // namespace business_widgets
