// The garage room: a hall of lots with one look per garage level, lots decorated for the level
// shown, numbered on the wall and the floor, the end wall a bay past the last lot; and an orbit
// camera that never enters a prop nor has one between it and the car, round the first, a
// middle and the last lot, at every angle and zoom the room allows, in every level, for every
// car model.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/garage/GarageLooks.h"
#include "rooms/garage/GarageLot.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/garage/GarageRoom.h"
#include "rooms/kit/Lettering.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarEuler.h"
#include "rooms/workshop/CarLayers.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/progression/GarageConfig.h"

namespace {

// Five lots make indices 0, 2 and 4 the first, a middle and the last, the three the orbit test
// visits.
constexpr int kLots = 5;

// Builds one garage per test at level 0 with its lots set up, and gives the tests a level switch,
// the list of props and a way to aim the camera.
class GarageRoomTest : public test::UiFixture {
 protected:
  GarageRoomTest() : content_(std::string(SPANNER_SOURCE_DIR) + "/assets") {
    CarTemplates::Init(&content_);
    MaterialManager::Init(content_);
    platform.assets = &content_;
    room = GarageRoom::Build(scene->CreateNode("Garage"), 0, kLots);
    // With the drift on, the camera would turn by itself between frames; here only Look moves it.
    room->cam->orbitAnimation = false;
    for (size_t i = 0; i < room->lotsNode->ChildCount(); ++i)
      lots.push_back(room->lotsNode->Child(i)->GetComponent<GarageLot>());
    // Setup takes the zero-based index while the painted numbers count from one: index 0 reads
    // "001", index 4 "005".
    for (size_t i = 0; i < lots.size(); ++i)
      lots[i]->Setup(static_cast<int32_t>(i));
    Frame();
  }
  // The scene belongs to the base class, so left alone it would be destroyed after content_.
  // Resetting it here takes the nodes down while the assets and the car tables still exist.
  ~GarageRoomTest() override {
    scene.reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
  }

  void ShowLevel(int level) {
    room->ChangeRoom(level);
    for (GarageLot* lot : lots)
      room->Decorate(*lot);
    Frame();
  }
  // Chosen by the same layer the sweep's ray is masked to, so the box check and the ray check
  // judge the same props.
  std::vector<engine::MeshRenderer*> Props() const {
    std::vector<engine::MeshRenderer*> out;
    for (auto* r : scene->FindComponents<engine::MeshRenderer>())
      if (r->GetNode()->Layer() == CarLayers::kRoom) out.push_back(r);
    return out;
  }
  // Move takes a drag, not angles, so the wanted turn is divided by the degrees one unit of drag
  // gives: at 0.25 a unit, a yaw of 90 needs a drag of 360. Pitch falls as the drag's y grows,
  // hence current minus wanted. Setup comes first, since cam.Y() must be read from the fresh pose;
  // yaw counts from wherever Setup leaves it.
  void Look(const glm::vec3& point, float distance, float yaw, float pitch) {
    WorkshopCamera& cam = *room->cam;
    PlayerCameraSettings settings = GarageRoom::CameraLimits().Settings();
    settings.point = point;
    settings.distance = distance;
    cam.Setup(settings, true);
    const float perX = cam.xSpeed * cam.deltaScale / cam.screenSize.x;
    const float perY = cam.ySpeed * cam.deltaScale / cam.screenSize.y;
    cam.Move({yaw / perX, (cam.Y() - pitch) / perY});
  }

  engine::Assets content_;
  GarageRoom* room = nullptr;
  std::vector<GarageLot*> lots;
};

TEST_F(GarageRoomTest, EveryGarageLevelHasItsOwnLookAndEveryLotItsNumbers) {
  const auto config = GarageConfig::Find(content_);
  // One look more than the config has entries, as level 0 counts too: four entries would need
  // looks 0 to 4.
  EXPECT_EQ(static_cast<int>(config->levels.size()) + 1, garage_looks::kLevels)
      << "one look for every level the garage can reach";
  ASSERT_EQ(lots.size(), static_cast<size_t>(kLots));
  // Lots are 7 apart, so five of them put the end at x = 35.
  EXPECT_NEAR(room->end->LocalPosition().x, 7.0f * kLots, 1e-4f) << "a bay past the last lot";
  EXPECT_EQ(lots[0]->number->Text(), "001");
  EXPECT_EQ(lots[4]->floorNumber->Text(), "005");
  EXPECT_GT(lots[4]->number->numberTitle->Width(), 0.5f) << "the number is painted";

  std::set<std::string> looks;
  for (int level = 0; level < garage_looks::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ShowLevel(level);
    EXPECT_EQ(room->Level(), level);
    for (int i = 0; i < garage_looks::kLevels; ++i) {
      EXPECT_EQ(room->lights[static_cast<size_t>(i)]->ActiveSelf(), i == level);
      EXPECT_EQ(room->endLevels[static_cast<size_t>(i)]->ActiveSelf(), i == level);
    }
    std::string look;
    for (GarageLot* lot : lots) {
      ASSERT_NE(lot->decor, nullptr);
      EXPECT_EQ(lot->decorLevel, level);
      // A decoration left over from the level before could be found by this name instead of the
      // current one.
      EXPECT_EQ(lot->GetNode()->FindDescendant("Decor"), lot->decor) << "one decoration a lot";
      look = lot->decor->GetComponentInChildren<engine::MeshRenderer>()->MaterialAt(0)->name;
    }
    // insert reports false for a name already in the set, so two levels sharing a material name
    // fail here.
    EXPECT_TRUE(looks.insert(look).second) << look;
    // Nothing of the room casts a shadow over the cars' light.
    for (engine::MeshRenderer* r : Props())
      EXPECT_FALSE(r->castShadows) << r->GetNode()->Name();
  }
  // A lot decorated again for its level keeps what it has.
  engine::Node* decor = lots[0]->decor;
  room->Decorate(*lots[0]);
  EXPECT_EQ(lots[0]->decor, decor);
}

TEST_F(GarageRoomTest, TheOrbitNeverEntersAPropNorSeesTheCarPastOne) {
  const kit::Orbit orbit = GarageRoom::CameraLimits();
  // Only the ends of the zoom and pitch ranges are tried: 2 x 2 x 60 yaws makes 240 poses for each
  // car in each lot.
  const float distances[] = {orbit.distanceRange.x, orbit.distanceRange.y};
  const float pitches[] = {orbit.yRange.x, orbit.yRange.y};
  const float margin = 0.25f;
  std::vector<CarTemplatePtr> models;
  // One template stands for each model, the factory one.
  for (const CarTemplatePtr& t : CarTemplates::GetItems())
    if (t->factory) models.push_back(t);
  ASSERT_EQ(models.size(), 3u);

  for (int level = 0; level < garage_looks::kLevels; ++level) {
    ShowLevel(level);
    std::vector<std::pair<engine::Bounds, engine::Node*>> bounds;
    for (engine::MeshRenderer* r : Props()) {
      engine::Bounds b = r->WorldBounds();
      b.min -= glm::vec3(margin);
      b.max += glm::vec3(margin);
      bounds.emplace_back(b, r->GetNode());
    }
    // Guards against a sweep that passes only because no props were found.
    ASSERT_GT(bounds.size(), 20u);
    for (const CarTemplatePtr& model : models)
      for (size_t lotIndex : {size_t{0}, size_t{2}, lots.size() - 1}) {
        GarageLot* lot = lots[lotIndex];
        Car* car = Car::Create(model->CreateCarData(), lot->GetNode());
        ASSERT_NE(car, nullptr);
        car->GetNode()->SetLocalRotation(CarEuler({0, 180, 0}));
        // Read after the half turn, so the target is the centre of the car as it stands.
        const glm::vec3 target = car->Center();
        // Shared by the three loops below: once it reaches five, the yaw loop's condition ends
        // every remaining pass at once. It starts again for the next car or lot.
        int failures = 0;
        for (float distance : distances)
          for (float pitch : pitches)
            for (int yaw = 0; yaw < 360 && failures < 5; yaw += 6) {
              Look(target, distance, static_cast<float>(yaw), pitch);
              const glm::vec3 eye = room->cam->GetNode()->Position();
              const std::string pose =
                  "level " + std::to_string(level) + " lot " + std::to_string(lotIndex + 1) + " " +
                  model->carId + " yaw " + std::to_string(yaw) + " pitch " +
                  std::to_string(std::lround(pitch)) + " distance " + std::to_string(distance);
              const glm::vec3 toCar = target - eye;
              const float reach = glm::length(toCar);
              // The direction is unit length and the ray stops at the car's centre, so a prop
              // behind the car doesn't count.
              auto hit = engine::RaycastMeshes(*scene, {eye, toCar / reach}, reach,
                                               CarLayers::Mask(CarLayers::kRoom));
              if (hit) {
                ++failures;
                ADD_FAILURE() << pose << ": " << hit->node->Name() << " is in the way";
              }
              // The ray can miss a prop the eye is inside or right beside; the boxes, grown by
              // 0.25 on each side, catch that.
              for (const auto& [box, node] : bounds)
                if (box.Contains(eye)) {
                  ++failures;
                  ADD_FAILURE() << pose << ": the camera is inside " << node->Name();
                }
            }
        EXPECT_EQ(failures, 0);
        // Removed at once, so the next model has the lot to itself.
        scene->DestroyNow(car->GetNode());
      }
  }
}

}  // namespace
