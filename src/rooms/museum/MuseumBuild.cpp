/*
 * Assembles the museum's controller, screen and photo mode at start-up, and leaves the gallery to
 * a callback that the controller runs on its first opening. Until then the controller's room,
 * camera, container and year are null, and its methods allow for that.
 */
#include "rooms/museum/MuseumBuild.h"

#include "engine/scene/Node.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/museum/MuseumRoom.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/CarLayers.h"

MuseumController* BuildMuseum(engine::Scene& scene, const Shell& shell) {
  engine::Node* node = scene.CreateNode("Museum");
  // Away from the other rooms, so nothing of one can stand in another's view.
  node->SetLocalPosition({0, 0, 240});
  auto* controller = node->AddComponent<MuseumController>();
  const kit::Orbit orbit = MuseumRoom::CameraLimits();
  // The orbit's point is 0.78 high and the container stands at 0.18, so the offset is 0.6;
  // GetCameraSettings() adds the container's position back.
  controller->carOffset = orbit.point - glm::vec3(0, MuseumRoom::kStandHeight, 0);
  controller->carMode.distance = orbit.distance;
  controller->carMode.yRange = orbit.yRange;
  controller->carMode.layerMask = CarLayers::kWholeCar;
  controller->carMode.clip = {0.1f, 60.0f};
  // The gallery itself is built when the museum first opens.
  controller->buildRoom = [node, controller] {
    // Runs long after this function has returned, so it captures the two pointers by value and
    // nothing of `shell`.
    MuseumRoom* room = MuseumRoom::Build(node);
    controller->room = room->GetNode();
    controller->cam = room->cam;
    controller->container = room->container;
    controller->carInfoYear = room->year;
    controller->cam->Setup(controller->carMode.layerMask, controller->carMode.clip);
  };
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->infoScreen = shell.infoScreen;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  controller->screen = BuildMuseumScreen(scene, shell);
  controller->screen->photoMode = PhotoMode::Build(scene, shell, "MuseumPhotoMode");
  return controller;
}
