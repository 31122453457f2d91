#include "rooms/garage/GarageBuild.h"

#include "engine/scene/Node.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/garage/GarageController.h"
#include "rooms/garage/GarageRoom.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/CarLayers.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"

namespace {

// The whole car and the room, the pitch from just above the floor to a look down on the roof.
ViewMode CarView() {
  const kit::Orbit orbit = GarageRoom::CameraLimits();
  ViewMode m;
  m.distance = orbit.distance;
  m.yRange = orbit.yRange;
  m.layerMask = CarLayers::kWholeCar;
  m.clip = {0.1f, 60.0f};
  return m;
}

}  // namespace

GarageController* BuildGarage(engine::Scene& scene, const Shell& shell, const Business& business) {
  engine::Node* node = scene.CreateNode("Garage");
  // Away from the other rooms, so nothing of one can stand in another's view.
  node->SetLocalPosition({0, 0, 120});
  auto* controller = node->AddComponent<GarageController>();
  // The hall itself is built when the garage first opens, for the level and lots of that day.
  controller->buildRoom = [node, controller] {
    const bool ready = GameData::Initialized();
    GarageRoom* room = GarageRoom::Build(node, ready ? GameData::garage().Level() : 0,
                                         ready ? GameData::garage().Lots() : 0);
    controller->room = room;
    controller->cam = room->cam;
    controller->garageLotTemplate = room->lotTemplate;
    controller->garageEnd = room->end;
  };
  controller->carOffset = GarageRoom::LotOffset();
  controller->carMode = CarView();
  controller->infoScreen = shell.infoScreen;
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  controller->carInfoScreen = business.carInfoScreen;
  controller->carSaleScreen = business.carSaleScreen;

  controller->garageScreen = BuildGarageScreen(scene, shell);
  controller->garageScreen->photoMode = PhotoMode::Build(scene, shell, "GaragePhotoMode");
  return controller;
}
