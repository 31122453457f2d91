// A car standing in the workshop room, in a real window: the picture shows the room and the
// car, and the room's decoration changes with every level.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Scene.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

WorkshopRoom* g_room = nullptr;

class Car3dWorkshopRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    CarTemplates::Init(&game_.assets);
    MaterialManager::Init(game_.assets);
    ASSERT_NO_FATAL_FAILURE(game_.OpenScene({640, 360}, "Workshop", [](engine::Scene& scene) {
      g_room = WorkshopRoom::Build(scene.CreateNode("Workshop"), 1);
      g_room->cam->orbitAnimation = false;
    }));
  }
  engine::Picture Shot() { return game_.Frame(3); }
  static int Changed(const engine::Picture& a, const engine::Picture& b) {
    int n = 0;
    for (int y = 0; y < a.height; y += 4)
      for (int x = 0; x < a.width; x += 4)
        if (test::Pixel::At(a, x, y).Distance(test::Pixel::At(b, x, y)) > 30) ++n;
    return n;
  }

  test::WindowGame game_;
};

TEST_F(Car3dWorkshopRoom, ACarStandsInTheRoom) {
  const engine::Picture empty = Shot();
  auto factory = CarTemplates::GetItem("minnowFactory");
  ASSERT_NE(factory, nullptr);
  Car* car = g_room->ShowCar(factory->CreateCarData());
  ASSERT_NE(car, nullptr);
  EXPECT_EQ(car->Id(), "minnow");
  const engine::Picture withCar = Shot();
  test::SaveShot(withCar, "car3d-workshop-room.png");
  // The car fills the middle of the picture.
  EXPECT_GT(Changed(empty, withCar), 400);
  // Every other level, another room around the same car: each looks unlike the one before.
  static_assert(WorkshopRoom::kLevels == 4);
  engine::Picture previous = withCar;
  for (int level : {2, 3, 0}) {
    g_room->ChangeRoom(level);
    const engine::Picture upgraded = Shot();
    test::SaveShot(upgraded, "car3d-workshop-room-level" + std::to_string(level) + ".png");
    EXPECT_GT(Changed(previous, upgraded), 400) << "level " << level;
    previous = upgraded;
  }
}

}  // namespace
