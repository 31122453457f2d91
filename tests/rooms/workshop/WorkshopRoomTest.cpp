// The workshop room: one decoration per workshop level under a ceiling, and an orbit camera
// that never enters a prop nor has one between it and the car, at every angle and zoom the
// room allows and in each car's views of its part groups, for every car model.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/progression/WorkshopConfig.h"

namespace {

class WorkshopRoomTest : public test::UiFixture {
 protected:
  WorkshopRoomTest() : content_(std::string(SPANNER_SOURCE_DIR) + "/assets") {
    CarTemplates::Init(&content_);
    MaterialManager::Init(content_);
    // The scene builds cars from the game's own models.
    platform.assets = &content_;
    room = WorkshopRoom::Build(scene->CreateNode("Workshop"), 0);
    room->cam->orbitAnimation = false;
    Frame();
  }
  ~WorkshopRoomTest() override {
    scene.reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
  }

  // Every renderer of the room layer that draws in the level shown.
  std::vector<engine::MeshRenderer*> Props() const {
    std::vector<engine::MeshRenderer*> out;
    for (auto* r : scene->FindComponents<engine::MeshRenderer>())
      if (r->GetNode()->Layer() == CarLayers::kRoom) out.push_back(r);
    return out;
  }
  // Places the camera round `point` through the player's own drag, from the orbit's start.
  void Look(const glm::vec3& point, float distance, float yaw, float pitch) {
    WorkshopCamera& cam = *room->cam;
    PlayerCameraSettings settings = WorkshopRoom::CameraLimits().Settings();
    settings.point = point;
    settings.distance = distance;
    cam.Setup(settings, true);
    const float perX = cam.xSpeed * cam.deltaScale / cam.screenSize.x;
    const float perY = cam.ySpeed * cam.deltaScale / cam.screenSize.y;
    cam.Move({yaw / perX, (cam.Y() - pitch) / perY});
  }

  engine::Assets content_;
  WorkshopRoom* room = nullptr;
};

TEST_F(WorkshopRoomTest, EveryWorkshopLevelHasItsOwnDecorationUnderACeiling) {
  // One decoration for every level the workshop can reach.
  const auto config = WorkshopConfig::Find(content_);
  ASSERT_EQ(static_cast<int>(room->rooms.size()), WorkshopRoom::kLevels);
  EXPECT_EQ(static_cast<int>(config->levels.size()) + 1, WorkshopRoom::kLevels);

  std::set<std::string> looks;
  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    room->ChangeRoom(level);
    EXPECT_EQ(room->Level(), level);
    for (int i = 0; i < WorkshopRoom::kLevels; ++i)
      EXPECT_EQ(room->rooms[static_cast<size_t>(i)]->ActiveSelf(), i == level);
    // A floor, walls and ceiling of their own: no level is drawn like another.
    engine::Node* shown = room->rooms[static_cast<size_t>(level)];
    std::string look;
    for (const char* piece : {"Floor", "WallBack", "Ceiling"}) {
      engine::Node* n = shown->FindDescendant(piece);
      ASSERT_NE(n, nullptr) << piece;
      look += n->GetComponentInChildren<engine::MeshRenderer>()->MaterialAt(0)->name + "/";
    }
    EXPECT_TRUE(looks.insert(look).second) << look;
    // Looking straight up from anywhere over the floor meets the ceiling (or what hangs from
    // it), never the sky.
    const kit::Shell shell = WorkshopRoom::Shell();
    for (float x : {-shell.halfWidth + 0.3f, 0.0f, shell.halfWidth - 0.3f})
      for (float z : {shell.front + 0.3f, 0.0f, shell.back - 0.3f}) {
        auto hit = engine::RaycastMeshes(*scene, {{x, 1.0f, z}, {0, 1, 0}}, 50,
                                         CarLayers::Mask(CarLayers::kRoom));
        ASSERT_TRUE(hit) << x << ", " << z;
        EXPECT_LE(hit->point.y, shell.height + 0.01f);
      }
  }
  // Levels past either end show the nearest one.
  room->ChangeRoom(WorkshopRoom::kLevels + 2);
  EXPECT_EQ(room->Level(), WorkshopRoom::kLevels - 1);
  room->ChangeRoom(-1);
  EXPECT_EQ(room->Level(), 0);
  EXPECT_TRUE(room->rooms[0]->ActiveSelf());
}

TEST_F(WorkshopRoomTest, TheOrbitNeverEntersAPropNorSeesTheCarPastOne) {
  const kit::Orbit orbit = WorkshopRoom::CameraLimits();
  const float distances[] = {orbit.distanceRange.x,
                             (orbit.distanceRange.x + orbit.distanceRange.y) / 2,
                             orbit.distanceRange.y};
  const float pitches[] = {orbit.yRange.x, (orbit.yRange.x + orbit.yRange.y) / 2, orbit.yRange.y};
  // How near the camera may come to a prop's bounds: its near plane, with room to spare.
  const float margin = 0.25f;

  std::vector<CarTemplatePtr> models;
  for (const CarTemplatePtr& t : CarTemplates::GetItems())
    if (t->factory) models.push_back(t);
  ASSERT_EQ(models.size(), 3u);

  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    room->ChangeRoom(level);
    // The props stand still: their bounds, grown by the margin, once per level.
    std::vector<std::pair<engine::Bounds, engine::Node*>> bounds;
    for (engine::MeshRenderer* r : Props()) {
      engine::Bounds b = r->WorldBounds();
      b.min -= glm::vec3(margin);
      b.max += glm::vec3(margin);
      bounds.emplace_back(b, r->GetNode());
    }
    ASSERT_GT(bounds.size(), 10u);
    for (const CarTemplatePtr& model : models) {
      Car* car = room->ShowCar(model->CreateCarData());
      ASSERT_NE(car, nullptr);
      // The whole-car orbit at every zoom, looking at the car's centre, and the car's own
      // views of its part groups, looking at their points.
      struct View {
        glm::vec3 point;
        std::vector<float> distances;
        glm::vec3 target;
      };
      std::vector<View> views = {{orbit.point, {distances, distances + 3}, car->Center()}};
      for (int mode = 0; mode < static_cast<int>(car->workshopPoints.size()); ++mode)
        views.push_back({car->GetCameraPoint(mode),
                         {car->workshopPoints[static_cast<size_t>(mode)].distance},
                         car->GetCameraPoint(mode)});
      int failures = 0;
      for (const View& view : views)
        for (float distance : view.distances)
          for (float pitch : pitches)
            for (int yaw = 0; yaw < 360 && failures < 5; yaw += 5) {
              Look(view.point, distance, static_cast<float>(yaw), pitch);
              const glm::vec3 eye = room->cam->GetNode()->Position();
              const std::string pose = "level " + std::to_string(level) + " " + model->carId +
                                       " yaw " + std::to_string(yaw) + " pitch " +
                                       std::to_string(std::lround(pitch)) + " distance " +
                                       std::to_string(std::lround(distance * 10) / 10.0f);
              // Nothing of the room between the camera and what it looks at.
              const glm::vec3 toCar = view.target - eye;
              const float reach = glm::length(toCar);
              auto hit = engine::RaycastMeshes(*scene, {eye, toCar / reach}, reach,
                                               CarLayers::Mask(CarLayers::kRoom));
              if (hit) {
                ++failures;
                ADD_FAILURE() << pose << ": " << hit->node->Name() << " is in the way at "
                              << hit->point.x << ", " << hit->point.y << ", " << hit->point.z;
              }
              // The camera is outside every prop.
              for (const auto& [box, node] : bounds)
                if (box.Contains(eye)) {
                  ++failures;
                  ADD_FAILURE() << pose << ": the camera is inside " << node->Name();
                }
            }
      EXPECT_EQ(failures, 0);
    }
  }
}

}  // namespace
