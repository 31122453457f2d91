// The museum room: the stand where the car is built, the model's year on the wall behind it,
// and an orbit camera that never enters a prop nor has one between it and the car on the
// stand, at every angle and zoom the room allows, for every car model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/kit/Lettering.h"
#include "rooms/museum/MuseumRoom.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarLayers.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"

namespace {

// Builds the museum room in a test scene and sweeps its camera through the limits of its orbit
// around each car model tested. The fixture loads the shared car and material tables from the real
// assets before the room is built, and clears them afterwards. For each pose the test casts a ray
// from the camera to the car and checks the camera's position against the props' boxes, which are
// gathered once before the first car exists.
class MuseumRoomTest : public test::UiFixture {
 protected:
  MuseumRoomTest() : content_(std::string(SPANNER_SOURCE_DIR) + "/assets") {
    CarTemplates::Init(&content_);
    MaterialManager::Init(content_);
    platform.assets = &content_;
    engine::Node* parent = scene->CreateNode("Museum");
    parent->SetLocalPosition({0, 0, 240});
    room = MuseumRoom::Build(parent);
    room->cam->orbitAnimation = false;
    Frame();
  }
  ~MuseumRoomTest() override {
    // The scene goes first, while the assets and tables still exist: content_ is destroyed before
    // the base fixture's members, so a scene left to the base would outlive it.
    scene.reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
  }

  engine::Assets content_;
  MuseumRoom* room = nullptr;
};

TEST_F(MuseumRoomTest, TheYearShowsBehindTheStandAndTheOrbitKeepsClearOfEveryProp) {
  room->year->Setup("{0:0000}", 1983);
  EXPECT_EQ(room->year->Text(), "1983");
  EXPECT_GT(room->year->numberTitle->Width(), 1.0f);
  const glm::vec3 stand = room->container->Position();
  EXPECT_GT(room->year->GetNode()->Position().z, stand.z + 8.0f) << "on the wall behind";

  std::vector<std::pair<engine::Bounds, engine::Node*>> bounds;
  for (auto* r : scene->FindComponents<engine::MeshRenderer>()) {
    if (r->GetNode()->Layer() != CarLayers::kRoom) continue;
    engine::Bounds b = r->WorldBounds();
    // Each box grows by 0.25 on every side, so a camera that merely comes that close to a prop
    // fails too.
    b.min -= glm::vec3(0.25f);
    b.max += glm::vec3(0.25f);
    bounds.emplace_back(b, r->GetNode());
  }
  // Without enough props gathered, the inside-a-prop check below would pass having tested nothing.
  ASSERT_GT(bounds.size(), 20u);
  const kit::Orbit orbit = MuseumRoom::CameraLimits();
  for (const CarTemplatePtr& model : CarTemplates::GetItems()) {
    if (!model->factory) continue;
    Car* car = Car::Create(model->CreateCarData(), room->container);
    ASSERT_NE(car, nullptr);
    const glm::vec3 target = room->container->Position() + glm::vec3(0, 0.6f, 0);
    int failures = 0;
    for (float distance : {orbit.distanceRange.x, orbit.distanceRange.y})
      for (float pitch : {orbit.yRange.x, orbit.yRange.y})
        for (int yaw = 0; yaw < 360 && failures < 5; yaw += 6) {
          // Five failures end the sweep for this model: the count is shared by all four distance
          // and pitch pairs, so the remaining yaw loops stop at once.
          WorkshopCamera& cam = *room->cam;
          PlayerCameraSettings settings = orbit.Settings();
          settings.point = target;
          settings.distance = distance;
          cam.Setup(settings, true);
          // Angles become a drag in pixels: at 0.5 degrees per pixel, yaw 90 needs 180 pixels. The
          // vertical drag covers only the difference from the current pitch.
          const float perX = cam.xSpeed * cam.deltaScale / cam.screenSize.x;
          const float perY = cam.ySpeed * cam.deltaScale / cam.screenSize.y;
          cam.Move({static_cast<float>(yaw) / perX, (cam.Y() - pitch) / perY});
          const glm::vec3 eye = cam.GetNode()->Position();
          const std::string pose = model->carId + " yaw " + std::to_string(yaw) + " pitch " +
                                   std::to_string(std::lround(pitch)) + " distance " +
                                   std::to_string(distance);
          const glm::vec3 toCar = car->Center() - eye;
          const float reach = glm::length(toCar);
          // The ray ends at the car's centre, so a wall behind it does not count, and the mask
          // tests room props only.
          if (auto hit = engine::RaycastMeshes(*scene, {eye, toCar / reach}, reach,
                                               CarLayers::Mask(CarLayers::kRoom))) {
            ++failures;
            ADD_FAILURE() << pose << ": " << hit->node->Name() << " is in the way";
          }
          for (const auto& [box, node] : bounds)
            if (box.Contains(eye)) {
              ++failures;
              ADD_FAILURE() << pose << ": the camera is inside " << node->Name();
            }
        }
    EXPECT_EQ(failures, 0);
    // Removed at once, so the next model has the stand to itself.
    scene->DestroyNow(car->GetNode());
  }
}

}  // namespace
