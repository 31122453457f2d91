// The warehouse room: a store room per share of the warehouse levels, and an orbit camera that
// never enters a prop nor has one between it and the packing table.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "rooms/kit/OrbitSweep.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/warehouse/WarehouseRoom.h"

namespace {

class WarehouseRoomTest : public test::UiFixture {
 protected:
  WarehouseRoomTest() {
    room = WarehouseRoom::Build(scene->CreateNode("Warehouse"), 0);
    room->cam->orbitAnimation = false;
    Frame();
  }
  WarehouseRoom* room = nullptr;
};

TEST_F(WarehouseRoomTest, TheLevelsShareTheLooksFromTheFirstToTheLast) {
  struct Case {
    int level, levels, look;
  };
  for (const Case& c : {Case{0, 6, 0}, Case{2, 6, 0}, Case{3, 6, 1}, Case{5, 6, 2}, Case{9, 6, 2},
                        Case{0, 1, 0}, Case{0, 0, 0}, Case{-1, 6, 0}})
    EXPECT_EQ(WarehouseRoom::LookOf(c.level, c.levels), c.look) << c.level << " of " << c.levels;
}

TEST_F(WarehouseRoomTest, TheOrbitNeverEntersAPropNorSeesTheTablePastOne) {
  const kit::Orbit orbit = WarehouseRoom::CameraLimits();
  for (int look = 0; look < WarehouseRoom::kLevels; ++look) {
    room->ChangeRoom(look);
    // The list panel takes the right of the screen: the table is framed well left of the
    // middle.
    EXPECT_EQ(test::SweepOrbit(*scene, *room->cam, orbit, orbit.point, {0.0f, -0.3f},
                               "look " + std::to_string(look)),
              0);
  }
}

}  // namespace
