#include "rooms/workshop/WorkshopBuild.h"

#include "engine/ui/BackHandler.h"

#include "engine/scene/Node.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Workshop.h"

namespace {

using CarLayers::Mask;

// The whole car: everything of the car and the room; the pitch from just above the floor to
// well above the roof.
ViewMode CarView() {
  ViewMode m;
  m.distance = 6.5f;
  m.yRange = {2.0f, 55.0f};
  m.layerMask = CarLayers::kWholeCar;
  m.clip = {0.1f, 60.0f};
  return m;
}

// One part group: only its parts (and their bolts) are drawn and hit, so the player can reach
// the engine through the body; the room stays around them.
ViewMode PartView(int layer, glm::vec2 yRange) {
  ViewMode m;
  m.yRange = yRange;
  m.layerMask = Mask(layer) | Mask(CarLayers::kBolts) | Mask(CarLayers::kRoom) |
                Mask(CarLayers::kCarMisc) | 1u;
  m.clip = {0.05f, 60.0f};
  return m;
}

}  // namespace

WorkshopController* BuildWorkshop(engine::Scene& scene, const Shell& shell,
                                  const WorkshopBuildOptions& options) {
  engine::Node* node = scene.CreateNode("Workshop");
  auto* controller = node->AddComponent<WorkshopController>();
  const int level = GameData::Initialized() ? GameData::workshop().Level() : 0;
  controller->room = WorkshopRoom::Build(node, level);
  controller->cam = controller->room->cam;
  controller->clouds = controller->room->clouds;
  controller->carMode = CarView();
  controller->modes = {PartView(CarLayers::kBody, {12.0f, 70.0f}),
                       // The chassis is seen from low down as well (the car stands on the lift).
                       PartView(CarLayers::kChassis, {-25.0f, 60.0f}),
                       PartView(CarLayers::kEngine, {25.0f, 80.0f})};

  // Right of the card panel, which takes the left third of the screen.
  controller->partsFraming = {0.15f, 0.0f};
  controller->infoScreen = shell.infoScreen;
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  controller->carRepairScreen = shell.carRepairScreen;
  controller->fadeInScreen = shell.fadeInScreen;
  controller->fadeOutScreen = shell.fadeOutScreen;

  controller->workshopScreen = BuildWorkshopScreen(scene, shell);
  controller->repairScreen = BuildRepairScreen(scene, shell);
  controller->boltsScreen = BuildBoltsScreen(scene, shell);
  // Back in the part views and in bolt mode does what their own back button does; in the
  // whole-car view the hub's entry takes the player to the title.
  if (RepairScreen* repair = controller->repairScreen; repair && repair->canvas)
    engine::BackHandler::Add(repair->canvas, [repair] { repair->Back(); });
  if (BoltsScreen* bolts = controller->boltsScreen; bolts && bolts->canvas)
    engine::BackHandler::Add(bolts->canvas, [bolts] { bolts->Back(); });
  if (options.loadClips) {
    controller->LoadDefaultClips();
    controller->boltsScreen->LoadDefaultClips();
  }
  return controller;
}
