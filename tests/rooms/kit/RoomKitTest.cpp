// The room kit: a prop table becomes one node per decoration level holding exactly the props
// of that level (built once, copies sharing the meshes), props stand where their rows say and
// face the way their yaw turns them, and a level is shown alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"
#include "rooms/kit/RoomLevels.h"
#include "support/TestWorld.h"

namespace {

// A marker that tells which row made it: its piece is named after the row's paint.
void Marker(const kit::PropSite& site) {
  engine::MeshBuilder b("Marker");
  b.Box(site.Size(), kit::At({0, site.Size().y / 2, 0}));
  // A nose on the front (-z), to see which way the prop faces.
  b.Box({0.1f, 0.1f, 0.4f}, kit::At({0, site.Size().y / 2, -site.Size().z / 2 - 0.2f}));
  site.Add(site.Paint(), b, {site.Paint()});
}

// Names of the marker pieces under a level node, in order.
std::vector<std::string> Markers(const engine::Node* level) {
  std::vector<std::string> out;
  for (auto* r : level->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->mesh->Name() == "Marker") out.push_back(r->GetNode()->Name());
  return out;
}

struct RoomKitTest : ::testing::Test {
  engine::Scene scene;
  kit::Palette paints;
  const kit::Shell shell;
  const kit::Level looks[3] = {};

  RoomKitTest() {
    paints.Add({{"Always", {1, 0, 0, 1}}, {"Middle", {0, 1, 0, 1}}, {"Late", {0, 0, 1, 1}}});
  }
};

TEST_F(RoomKitTest, EachLevelHoldsTheRowsWhoseLevelsIncludeIt) {
  const kit::Prop props[] = {
      {Marker, {0, 0, 5}, {1, 1, 1}, 0, "Always", 0, kit::kEveryLevel},
      {Marker, {2, 0, 5}, {1, 1, 1}, 0, "Middle", 1, 1},
      {Marker, {4, 0, 5}, {1, 1, 1}, 0, "Late", 2, kit::kEveryLevel},
  };
  const auto levels =
      kit::BuildLevels(scene.CreateNode("Rooms"), "Room", shell, paints, looks, props);
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[1]->Name(), "Room1");
  EXPECT_EQ(Markers(levels[0]), (std::vector<std::string>{"Always"}));
  EXPECT_EQ(Markers(levels[1]), (std::vector<std::string>{"Always", "Middle"}));
  EXPECT_EQ(Markers(levels[2]), (std::vector<std::string>{"Always", "Late"}));
  // The copies share the first one's mesh and paint.
  auto first = levels[0]->FindDescendant("Always")->GetComponent<engine::MeshRenderer>();
  auto copy = levels[2]->FindDescendant("Always")->GetComponent<engine::MeshRenderer>();
  EXPECT_NE(first, copy);
  EXPECT_EQ(first->mesh, copy->mesh);
  EXPECT_EQ(first->materials, copy->materials);
  // Every level has its own shell and light.
  for (engine::Node* level : levels)
    for (const char* piece :
         {"Floor", "Ceiling", "WallBack", "WallFront", "WallLeft", "WallRight", "Light"})
      EXPECT_NE(level->FindDescendant(piece), nullptr) << level->Name() << " " << piece;

  // Showing a level shows it alone; past either end, the nearest one.
  EXPECT_EQ(kit::ShowLevel(levels, 1), 1);
  EXPECT_FALSE(levels[0]->ActiveSelf());
  EXPECT_TRUE(levels[1]->ActiveSelf());
  EXPECT_FALSE(levels[2]->ActiveSelf());
  EXPECT_EQ(kit::ShowLevel(levels, 7), 2);
  EXPECT_TRUE(levels[2]->ActiveSelf());
  EXPECT_EQ(kit::ShowLevel(levels, -3), 0);
  EXPECT_TRUE(levels[0]->ActiveSelf());
  EXPECT_EQ(kit::ShowLevel({}, 2), 0);
}

TEST_F(RoomKitTest, PropsStandOnTheirBottomCentreAndFaceTheirYaw) {
  // Against the left wall turned to face +x; on the back wall facing -z; turned half round.
  const kit::Prop props[] = {
      {Marker, {-6, 0, 0}, {1, 2, 1}, -90, "Always"},
      {Marker, {0, 1, 6}, {1, 1, 1}, 0, "Middle"},
      {Marker, {3, 0, -6}, {1, 1, 1}, 180, "Late"},
  };
  kit::BuildLevels(scene.CreateNode("Rooms"), "Room", shell, paints, std::span(looks, 1), props);
  struct Case {
    const char* name;
    glm::vec3 from;  // a ray from here along `dir` meets the prop's nose first
    glm::vec3 dir;
    float expected;  // where along the ray
  };
  const Case cases[] = {
      {"Always", {0, 1, 0}, {-1, 0, 0}, 5.1f},    // nose out of +x: at x = -5.5 + 0.4
      {"Middle", {0, 1.5f, 0}, {0, 0, 1}, 5.1f},  // nose out of -z: at z = 5.5 - 0.4
      {"Late", {3, 0.5f, 0}, {0, 0, -1}, 5.1f},   // nose out of +z
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto hit = engine::RaycastMeshes(scene, {c.from, c.dir}, 20, 1u << kit::kRoomLayer);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node->Name(), c.name);
    EXPECT_NEAR(hit->distance, c.expected, 1e-3f);
  }
  // The bottom centre: the tall one's top is at y = 2, its foot on the floor.
  auto top = engine::RaycastMeshes(scene, {{-6, 5, 0}, {0, -1, 0}}, 20, 1u << kit::kRoomLayer);
  ASSERT_TRUE(top);
  EXPECT_NEAR(top->point.y, 2.0f, 1e-3f);
}

TEST_F(RoomKitTest, AnUnknownPaintShowsLoudAndIsLoggedOnce) {
  test::LogCapture log;
  const auto& a = paints.Get("Mauve");
  const auto& b = paints.Get("Mauve");
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->color, (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(log.messages.size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Mauve"));
  // A room's own paint of a common name replaces the kit's.
  paints.Add({"Chrome", {0.2f, 0.2f, 0.2f, 1}});
  EXPECT_EQ(paints.Get("Chrome")->color, (engine::Color{0.2f, 0.2f, 0.2f, 1}));
  EXPECT_TRUE(paints.Get("Glass")->blend == engine::BlendMode::Transparent);
}

}  // namespace
