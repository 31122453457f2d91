// The paintshop room: a booth per paintshop level, the lights its paint mirrors, and an orbit
// camera that never enters a prop nor has one between it and the car.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "rooms/kit/OrbitSweep.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/paintshop/SprayEffect.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "rules/progression/Paintshop.h"

namespace {

class PaintshopRoomTest : public test::UiFixture {
 protected:
  PaintshopRoomTest() : content_(std::string(SPANNER_SOURCE_DIR) + "/assets") {
    CarTemplates::Init(&content_);
    MaterialManager::Init(content_);
    platform.assets = &content_;
    room = PaintshopRoom::Build(scene->CreateNode("Paintshop"), 0);
    room->cam->orbitAnimation = false;
    Frame();
  }
  ~PaintshopRoomTest() override {
    scene.reset();
    CarTemplates::Reset();
    MaterialManager::Reset();
  }

  engine::Assets content_;
  PaintshopRoom* room = nullptr;
};

TEST_F(PaintshopRoomTest, EveryLevelIsABoothOfItsOwnWhoseLightsThePaintMirrors) {
  // One booth for every level the paintshop can reach.
  EXPECT_EQ(PaintshopConfig::Find(content_)->levels.size(),
            static_cast<size_t>(PaintshopRoom::kLevels));
  std::set<std::string> floors;
  for (int level = 0; level < PaintshopRoom::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    room->ChangeRoom(level);
    engine::Node* shown = room->rooms[static_cast<size_t>(level)];
    floors.insert(shown->FindDescendant("Floor")
                      ->GetComponentInChildren<engine::MeshRenderer>()
                      ->MaterialAt(0)
                      ->name);
    // The key light knows the booth it lights: glossy paint mirrors its panels.
    const engine::Light* light = shown->GetComponentInChildren<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->room.Set());
    EXPECT_EQ(light->room.max.y, PaintshopRoom::Shell().height);
  }
  EXPECT_EQ(floors.size(), 2u);  // concrete in the first two, the pro booth's white floor
  // One spray nozzle per paint mode, each built and still until a paint job.
  ASSERT_EQ(room->paintEffects.size(), 3u);
  for (SprayEffect* effect : room->paintEffects)
    EXPECT_FALSE(effect->Playing());
}

TEST_F(PaintshopRoomTest, ItsSkyLeavesTheGamesRandomNumbersAlone) {
  // A seeded game draws the same numbers whether or not the room is in the scene: its clouds,
  // built, prewarmed and drifting, use their own.
  ASSERT_NE(platform.random, nullptr);
  engine::Random expected = *platform.random;
  PaintshopRoom* another = PaintshopRoom::Build(scene->CreateNode("Another"), 0);
  for (int i = 0; i < 200; ++i)
    Frame(0.1f);
  EXPECT_FALSE(another->clouds.empty());
  EXPECT_EQ(platform.random->NextU32(), expected.NextU32());
}

TEST_F(PaintshopRoomTest, TheOrbitNeverEntersAPropNorSeesTheCarPastOne) {
  std::vector<CarTemplatePtr> models;
  for (const CarTemplatePtr& t : CarTemplates::GetItems())
    if (t->factory) models.push_back(t);
  ASSERT_EQ(models.size(), 3u);
  for (int level = 0; level < PaintshopRoom::kLevels; ++level) {
    room->ChangeRoom(level);
    for (const CarTemplatePtr& model : models) {
      Car* car = Car::Create(model->CreateCarData(), room->carPlace);
      ASSERT_NE(car, nullptr);
      // The screen frames the car between its two columns: a little left of the middle.
      EXPECT_EQ(
          test::SweepOrbit(*scene, *room->cam, PaintshopRoom::CameraLimits(), car->Center(),
                           {0.0f, -0.1f}, "level " + std::to_string(level) + " " + model->carId),
          0);
      scene->DestroyNow(car->GetNode());
    }
  }
}

}  // namespace
