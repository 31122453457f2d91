#include "rooms/workshop/WorkshopRoom.h"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarLayers.h"
#include "rooms/workshop/WorkshopStereo.h"

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Node;

constexpr float kHalfWidth = 7.0f;  // x
constexpr float kBack = 6.0f;       // z of the back wall (behind the car)
constexpr float kFront = -9.0f;     // z of the wall behind the camera
constexpr float kHeight = 4.5f;
// The radio is drawn a little larger than life so it reads from the car's camera distance.
constexpr float kStereoScale = 1.25f;

std::shared_ptr<engine::Material> Mat(const char* name, Color c, float gloss = 0.3f,
                                      float metal = 0.0f) {
  auto m = engine::Material::Create(name, c);
  m->glossiness = gloss;
  m->metallic = metal;
  if (c.a < 0.999f) m->blend = engine::BlendMode::Transparent;
  return m;
}

Node* Piece(Node* parent, const char* name, const MeshBuilder& mesh,
            std::vector<std::shared_ptr<engine::Material>> mats, glm::vec3 at = {},
            bool shadows = true) {
  Node* n = parent->CreateChild(name);
  n->SetLayer(CarLayers::kRoom);
  n->SetLocalPosition(at);
  auto* r = n->AddComponent<engine::MeshRenderer>();
  r->mesh = mesh.Build();
  r->materials = std::move(mats);
  r->castShadows = shadows;
  return n;
}

glm::mat4 At(glm::vec3 p) {
  return glm::translate(glm::mat4(1.0f), p);
}

glm::mat4 Turn(glm::vec3 p, float degrees, glm::vec3 axis) {
  return glm::rotate(At(p), glm::radians(degrees), axis);
}

// The walls: the back wall with `windows` openings of width `w` between sill and head heights,
// the side walls plain, and a skirting band in `trim`.
void Walls(Node* level, const std::shared_ptr<engine::Material>& wall,
           const std::shared_ptr<engine::Material>& trim,
           const std::shared_ptr<engine::Material>& frame, int windows, float w, float sill,
           float head) {
  MeshBuilder b("Walls");
  const float t = 0.2f;
  // Back wall: below the sill, above the head, and the piers between the openings.
  b.Box({2 * kHalfWidth, sill, t}, At({0, sill / 2, kBack + t / 2}));
  b.Box({2 * kHalfWidth, kHeight - head, t}, At({0, (head + kHeight) / 2, kBack + t / 2}));
  const float span = 2 * kHalfWidth;
  const float pier = (span - windows * w) / (windows + 1);
  for (int i = 0; i <= windows; ++i) {
    const float x0 = -kHalfWidth + i * (pier + w);
    b.Box({pier, head - sill, t}, At({x0 + pier / 2, (sill + head) / 2, kBack + t / 2}));
  }
  // Side and front walls.
  b.Box({t, kHeight, kBack - kFront}, At({-kHalfWidth - t / 2, kHeight / 2, (kBack + kFront) / 2}));
  b.Box({t, kHeight, kBack - kFront}, At({kHalfWidth + t / 2, kHeight / 2, (kBack + kFront) / 2}));
  b.Box({span, kHeight, t}, At({0, kHeight / 2, kFront - t / 2}));
  Piece(level, "Walls", b, {wall}, {}, false);

  MeshBuilder s("Skirting");
  s.Box({span, 0.25f, 0.04f}, At({0, 0.125f, kBack - 0.02f}));
  s.Box({0.04f, 0.25f, kBack - kFront}, At({-kHalfWidth + 0.02f, 0.125f, (kBack + kFront) / 2}));
  s.Box({0.04f, 0.25f, kBack - kFront}, At({kHalfWidth - 0.02f, 0.125f, (kBack + kFront) / 2}));
  Piece(level, "Skirting", s, {trim}, {}, false);

  // Window frames with a mullion, and the glass.
  MeshBuilder f("WindowFrames");
  MeshBuilder g("Glass");
  for (int i = 0; i < windows; ++i) {
    const float cx = -kHalfWidth + pier + w / 2 + i * (pier + w);
    const float cy = (sill + head) / 2;
    const float h = head - sill;
    f.Box({w + 0.1f, 0.08f, 0.25f}, At({cx, sill, kBack}));
    f.Box({w + 0.1f, 0.08f, 0.25f}, At({cx, head, kBack}));
    f.Box({0.08f, h, 0.25f}, At({cx - w / 2, cy, kBack}));
    f.Box({0.08f, h, 0.25f}, At({cx + w / 2, cy, kBack}));
    f.Box({0.05f, h, 0.1f}, At({cx, cy, kBack}));
    f.Box({w, 0.05f, 0.1f}, At({cx, cy, kBack}));
    g.Box({w, h, 0.01f}, At({cx, cy, kBack + 0.05f}));
  }
  Piece(level, "WindowFrames", f, {frame}, {}, false);
  Piece(level, "Glass", g, {Mat("Glass", {0.8f, 0.9f, 1.0f, 0.18f}, 0.95f)}, {}, false);
}

void Floor(Node* level, const std::shared_ptr<engine::Material>& floor) {
  MeshBuilder b("Floor");
  b.Box({2 * kHalfWidth, 0.1f, kBack - kFront}, At({0, -0.05f, (kBack + kFront) / 2}));
  Piece(level, "Floor", b, {floor});
}

void Tyres(Node* level, glm::vec3 at, int count) {
  MeshBuilder b("Tyres");
  for (int i = 0; i < count; ++i)
    b.Torus(0.26f, 0.1f, 0.1f, 24, 10, engine::Shading::Smooth, At({0, 0.1f + i * 0.2f, 0}));
  Piece(level, "Tyres", b, {Mat("Rubber", {0.05f, 0.05f, 0.05f, 1}, 0.2f)}, at);
}

void Bench(Node* level, glm::vec3 at, const std::shared_ptr<engine::Material>& top,
           const std::shared_ptr<engine::Material>& legs) {
  MeshBuilder t("BenchTop");
  t.Box({2.2f, 0.08f, 0.7f}, At({0, 0.9f, 0}));
  t.Box({2.1f, 0.04f, 0.6f}, At({0, 0.25f, 0}));
  MeshBuilder l("BenchLegs");
  for (float x : {-1.0f, 1.0f})
    for (float z : {-0.3f, 0.3f})
      l.Box({0.06f, 0.9f, 0.06f}, At({x, 0.45f, z}));
  // A vice and a toolbox on top.
  l.Box({0.2f, 0.12f, 0.15f}, At({0.8f, 1.0f, -0.1f}));
  Piece(level, "BenchTop", t, {top}, at);
  Piece(level, "BenchLegs", l, {legs}, at);
  MeshBuilder box("Toolbox");
  box.RoundedBox({0.5f, 0.22f, 0.25f}, 0.02f, 2, At({-0.5f, 1.05f, 0}));
  Piece(level, "Toolbox", box, {Mat("ToolboxRed", {0.7f, 0.08f, 0.06f, 1}, 0.6f, 0.3f)}, at);
}

// A hanging lamp: a cord, a shade and a glowing tube or bulb.
void Lamp(Node* level, glm::vec3 at, bool strip, const std::shared_ptr<engine::Material>& body) {
  MeshBuilder s("LampShade");
  MeshBuilder g("LampGlow");
  if (strip) {
    s.Box({1.4f, 0.06f, 0.22f}, At({0, 0, 0}));
    s.Box({0.02f, kHeight - at.y, 0.02f}, At({-0.6f, (kHeight - at.y) / 2, 0}));
    s.Box({0.02f, kHeight - at.y, 0.02f}, At({0.6f, (kHeight - at.y) / 2, 0}));
    g.Box({1.3f, 0.04f, 0.12f}, At({0, -0.04f, 0}));
  } else {
    s.Cylinder(0.25f, 0.05f, 0.18f, 20, engine::Shading::Smooth, At({0, 0.05f, 0}));
    s.Box({0.015f, kHeight - at.y, 0.015f}, At({0, (kHeight - at.y) / 2, 0}));
    g.Sphere(0.07f, 12, 8, engine::Shading::Smooth, At({0, -0.04f, 0}));
  }
  Piece(level, "LampShade", s, {body}, at, false);
  auto glow = Mat("LampGlow", {1.0f, 0.96f, 0.85f, 1});
  glow->unlit = true;
  Piece(level, "LampGlow", g, {glow}, at, false);
}

// A pegboard with spanners and screwdrivers on it.
void ToolRack(Node* level, glm::vec3 at, float yaw) {
  Node* rack = level->CreateChild("ToolRack");
  rack->SetLocalPosition(at);
  rack->SetLocalRotation(glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
  MeshBuilder board("Pegboard");
  board.Box({2.4f, 1.2f, 0.03f}, At({0, 1.8f, 0}));
  Piece(rack, "Pegboard", board, {Mat("Pegboard", {0.72f, 0.6f, 0.42f, 1}, 0.2f)});
  MeshBuilder tools("Tools");
  for (int i = 0; i < 8; ++i) {
    const float x = -1.0f + i * 0.28f;
    const float len = 0.3f + 0.04f * static_cast<float>(i % 4);
    tools.Box({0.035f, len, 0.015f}, At({x, 1.9f - len / 2, -0.03f}));
    tools.Cylinder(0.035f, 0.035f, 0.015f, 12, engine::Shading::Smooth,
                   Turn({x, 1.92f, -0.03f}, 90, {1, 0, 0}));
  }
  Piece(rack, "Tools", tools, {Mat("Steel", {0.75f, 0.76f, 0.8f, 1}, 0.7f, 0.9f)});
  MeshBuilder handles("Handles");
  for (int i = 0; i < 6; ++i) {
    const float x = -0.9f + i * 0.35f;
    handles.Cylinder(0.025f, 0.025f, 0.16f, 10, engine::Shading::Smooth, At({x, 1.4f, -0.04f}));
  }
  Piece(rack, "Handles", handles, {Mat("HandleBlue", {0.1f, 0.3f, 0.75f, 1}, 0.5f)});
}

// A roller cabinet with drawers.
void Cabinet(Node* level, glm::vec3 at, Color color) {
  MeshBuilder body("Cabinet");
  body.RoundedBox({1.2f, 1.0f, 0.55f}, 0.02f, 2, At({0, 0.55f, 0}));
  Piece(level, "Cabinet", body, {Mat("CabinetPaint", color, 0.7f, 0.4f)}, at);
  MeshBuilder drawers("Drawers");
  for (int i = 0; i < 5; ++i)
    drawers.Box({1.0f, 0.02f, 0.02f}, At({0, 0.2f + i * 0.17f, -0.285f}));
  drawers.Box({1.25f, 0.05f, 0.6f}, At({0, 1.07f, 0}));
  Piece(level, "Drawers", drawers, {Mat("Chrome", {0.85f, 0.85f, 0.88f, 1}, 0.9f, 1.0f)}, at);
}

void TwoPostLift(Node* level, const std::shared_ptr<engine::Material>& paint) {
  MeshBuilder b("Lift");
  for (float x : {-1.55f, 1.55f}) {
    b.Box({0.28f, 3.2f, 0.32f}, At({x, 1.6f, 0}));
    b.Box({0.5f, 0.05f, 0.6f}, At({x, 0.025f, 0}));
  }
  b.Box({3.4f, 0.18f, 0.2f}, At({0, 3.3f, 0}));
  Piece(level, "Lift", b, {paint});
  MeshBuilder arms("LiftArms");
  for (float x : {-1.2f, 1.2f})
    for (float z : {-0.7f, 0.7f})
      arms.Box({0.7f, 0.06f, 0.1f}, Turn({x, 0.12f, z * 0.6f}, z > 0 ? 25.0f : -25.0f, {0, 1, 0}));
  Piece(level, "LiftArms", arms, {Mat("LiftSteel", {0.3f, 0.3f, 0.32f, 1}, 0.5f, 0.7f)});
}

void FourPostLift(Node* level, const std::shared_ptr<engine::Material>& paint) {
  // Posts wide and long enough that the longest car fits between them with room to spare,
  // so they frame the car instead of standing in front of it.
  MeshBuilder b("Lift");
  for (float x : {-1.9f, 1.9f})
    for (float z : {-3.2f, 3.2f})
      b.Box({0.22f, 2.6f, 0.22f}, At({x, 1.3f, z}));
  for (float z : {-3.2f, 3.2f})
    b.Box({4.0f, 0.16f, 0.3f}, At({0, 2.6f, z}));
  Piece(level, "Lift", b, {paint});
  MeshBuilder ramps("LiftRamps");
  for (float x : {-0.75f, 0.75f})
    ramps.Box({0.5f, 0.04f, 6.2f}, At({x, 0.02f, 0}));
  Piece(level, "LiftRamps", ramps, {Mat("RampSteel", {0.42f, 0.43f, 0.45f, 1}, 0.4f, 0.8f)});
}

void Sign(Node* level, glm::vec3 at) {
  MeshBuilder b("Sign");
  b.RoundedBox({2.6f, 0.6f, 0.06f}, 0.05f, 2, At({0, 0, 0}));
  Piece(level, "Sign", b, {Mat("SignRed", {0.78f, 0.1f, 0.08f, 1}, 0.7f)}, at, false);
  MeshBuilder s("SignStripe");
  s.Box({2.3f, 0.08f, 0.02f}, At({0, 0.1f, -0.04f}));
  s.Box({1.6f, 0.08f, 0.02f}, At({0, -0.1f, -0.04f}));
  auto white = Mat("SignWhite", {1, 1, 1, 1});
  white->unlit = true;
  Piece(level, "SignStripe", s, {white}, at, false);
}

void Plant(Node* level, glm::vec3 at) {
  MeshBuilder pot("Pot");
  pot.Cylinder(0.22f, 0.28f, 0.45f, 16, engine::Shading::Smooth, At({0, 0.225f, 0}));
  Piece(level, "Pot", pot, {Mat("Terracotta", {0.65f, 0.32f, 0.2f, 1}, 0.2f)}, at);
  MeshBuilder leaves("Leaves");
  leaves.Sphere(0.38f, 14, 10, engine::Shading::Flat, At({0, 0.8f, 0}));
  leaves.Sphere(0.25f, 12, 8, engine::Shading::Flat, At({0.15f, 1.1f, 0.05f}));
  Piece(level, "Leaves", leaves, {Mat("Leaves", {0.15f, 0.45f, 0.18f, 1}, 0.2f)}, at);
}

// Floor markings: the bay lines around the car.
void BayLines(Node* level, Color color) {
  MeshBuilder b("BayLines");
  for (float x : {-2.3f, 2.3f})
    b.Box({0.12f, 0.005f, 6.4f}, At({x, 0.003f, 0}));
  b.Box({4.72f, 0.005f, 0.12f}, At({0, 0.003f, 3.2f}));
  Piece(level, "BayLines", b, {Mat("Paint", color, 0.4f)}, {}, false);
}

void CheckerFloor(Node* level) {
  MeshBuilder dark("TilesDark");
  for (int i = -7; i < 7; ++i)
    for (int j = -9; j < 6; ++j)
      if ((i + j) % 2 == 0) dark.Box({1.0f, 0.004f, 1.0f}, At({i + 0.5f, 0.002f, j + 0.5f}));
  Piece(level, "Tiles", dark, {Mat("TileDark", {0.16f, 0.17f, 0.2f, 1}, 0.85f)}, {}, false);
}

// A small black side table in front of a window with the radio on it, clear of the lift posts
// in the camera's first view.
void StereoTable(Node* level, glm::vec3 at) {
  MeshBuilder top("StereoTableTop");
  top.RoundedBox({0.9f, 0.05f, 0.5f}, 0.02f, 2, At({0, 0.775f, 0}));
  Piece(level, "StereoTableTop", top, {Mat("TableBlack", {0.08f, 0.08f, 0.09f, 1}, 0.7f, 0.3f)},
        at);
  MeshBuilder legs("StereoTableLegs");
  for (float x : {-0.38f, 0.38f})
    for (float z : {-0.19f, 0.19f})
      legs.Cylinder(0.02f, 0.02f, 0.75f, 10, engine::Shading::Smooth, At({x, 0.375f, z}));
  Piece(level, "StereoTableLegs", legs, {Mat("Chrome", {0.85f, 0.85f, 0.88f, 1}, 0.9f, 1.0f)}, at);
  WorkshopStereo::Build(level, at + glm::vec3(0, 0.8f, 0), 10.0f, kStereoScale);
}

Node* Level0(Node* rooms) {
  Node* level = rooms->CreateChild("Room0");
  Floor(level, Mat("Concrete", {0.36f, 0.35f, 0.33f, 1}, 0.15f));
  Walls(level, Mat("Brick", {0.46f, 0.3f, 0.24f, 1}, 0.1f), Mat("Grime", {0.2f, 0.18f, 0.16f, 1}),
        Mat("WoodFrame", {0.35f, 0.24f, 0.15f, 1}, 0.2f), 1, 1.6f, 1.6f, 2.9f);
  Bench(level, {-4.6f, 0, 4.9f}, Mat("Wood", {0.5f, 0.34f, 0.2f, 1}, 0.2f),
        Mat("Iron", {0.2f, 0.2f, 0.22f, 1}, 0.4f, 0.6f));
  Tyres(level, {4.9f, 0, 4.6f}, 4);
  // The radio on the bench, between the toolbox and the vice, turned towards the car.
  WorkshopStereo::Build(level, {-4.35f, 0.94f, 4.85f}, -20.0f, kStereoScale);
  Lamp(level, {0, 3.6f, 0.5f}, false, Mat("Shade", {0.15f, 0.25f, 0.15f, 1}, 0.5f, 0.5f));
  return level;
}

Node* Level1(Node* rooms) {
  Node* level = rooms->CreateChild("Room1");
  Floor(level, Mat("SealedFloor", {0.45f, 0.47f, 0.48f, 1}, 0.45f));
  BayLines(level, {0.95f, 0.75f, 0.1f, 1});
  Walls(level, Mat("PaintedWall", {0.78f, 0.76f, 0.7f, 1}, 0.2f),
        Mat("Stripe", {0.2f, 0.35f, 0.6f, 1}, 0.3f), Mat("SteelFrame", {0.3f, 0.32f, 0.35f, 1}), 2,
        2.2f, 1.3f, 3.2f);
  TwoPostLift(level, Mat("LiftBlue", {0.12f, 0.3f, 0.65f, 1}, 0.6f, 0.2f));
  ToolRack(level, {-kHalfWidth + 0.05f, 0, 1.0f}, 90);
  Bench(level, {-kHalfWidth + 0.6f, 0, 4.0f}, Mat("SteelTop", {0.5f, 0.52f, 0.55f, 1}, 0.6f, 0.8f),
        Mat("Iron", {0.15f, 0.2f, 0.35f, 1}, 0.4f, 0.3f));
  Cabinet(level, {5.6f, 0, 4.9f}, {0.7f, 0.08f, 0.06f, 1});
  WorkshopStereo::Build(level, {5.5f, 1.095f, 4.85f}, 20.0f, kStereoScale);
  Tyres(level, {5.8f, 0, 2.6f}, 3);
  auto body = Mat("LampBody", {0.85f, 0.85f, 0.85f, 1}, 0.5f, 0.3f);
  Lamp(level, {-1.2f, 3.8f, 0}, true, body);
  Lamp(level, {1.2f, 3.8f, 0}, true, body);
  return level;
}

Node* Level2(Node* rooms) {
  Node* level = rooms->CreateChild("Room2");
  Floor(level, Mat("TileLight", {0.82f, 0.83f, 0.85f, 1}, 0.85f));
  CheckerFloor(level);
  Walls(level, Mat("ShowroomWall", {0.9f, 0.9f, 0.92f, 1}, 0.3f),
        Mat("AccentRed", {0.7f, 0.08f, 0.07f, 1}, 0.5f),
        Mat("BlackFrame", {0.08f, 0.08f, 0.09f, 1}, 0.6f, 0.5f), 3, 2.8f, 0.8f, 3.6f);
  FourPostLift(level, Mat("LiftRed", {0.75f, 0.08f, 0.07f, 1}, 0.7f, 0.3f));
  ToolRack(level, {-kHalfWidth + 0.05f, 0, 0.0f}, 90);
  ToolRack(level, {kHalfWidth - 0.05f, 0, 0.0f}, -90);
  for (float x : {-5.6f, -4.3f})
    Cabinet(level, {x, 0, -7.9f}, {0.1f, 0.1f, 0.12f, 1});
  Cabinet(level, {kHalfWidth - 0.7f, 0, 3.8f}, {0.75f, 0.08f, 0.07f, 1});
  Cabinet(level, {kHalfWidth - 0.7f, 0, 2.5f}, {0.75f, 0.08f, 0.07f, 1});
  StereoTable(level, {3.1f, 0, kBack - 0.55f});
  Sign(level, {0, 4.05f, kBack - 0.05f});
  Plant(level, {-kHalfWidth + 0.5f, 0, kBack - 0.5f});
  Plant(level, {kHalfWidth - 0.5f, 0, kBack - 0.5f});
  auto body = Mat("LampBody", {0.2f, 0.2f, 0.22f, 1}, 0.6f, 0.6f);
  for (float x : {-2.4f, 0.0f, 2.4f})
    for (float z : {-2.0f, 2.0f})
      Lamp(level, {x, 4.0f, z}, true, body);
  return level;
}

// The sky outside the windows and a field of clouds drifting across it.
WorkshopClouds* Sky(Node* room, float y, float z, float speed) {
  Node* field = room->CreateChild("Clouds");
  field->SetLocalPosition({-14.0f, y, z});
  field->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // drift +x
  Node* cloud = field->CreateChild("CloudTemplate");
  MeshBuilder b("Cloud");
  b.Sphere(0.7f, 14, 10, engine::Shading::Smooth, At({0, 0, 0}));
  b.Sphere(0.5f, 12, 8, engine::Shading::Smooth, At({0.7f, -0.15f, 0.1f}));
  b.Sphere(0.55f, 12, 8, engine::Shading::Smooth, At({-0.7f, -0.1f, -0.1f}));
  b.Sphere(0.4f, 12, 8, engine::Shading::Smooth, At({0.3f, 0.35f, 0}));
  auto white = Mat("Cloud", {1, 1, 1, 1});
  white->unlit = true;
  Piece(cloud, "Puffs", b, {white}, {}, false);
  cloud->SetActive(false);
  auto* clouds = field->AddComponent<WorkshopClouds>();
  clouds->cloudTemplate = cloud;
  clouds->spawnOffsetX = 0.5f;
  clouds->spawnDelay = {3.0f, 6.0f};
  clouds->maxDistance = 28.0f;
  clouds->moveSpeed = speed;
  clouds->prewarmCount = 6;
  return clouds;
}

}  // namespace

WorkshopRoom* WorkshopRoom::Build(Node* parent, int level) {
  Node* root = parent->CreateChild("WorkshopRoom");
  auto* room = root->AddComponent<WorkshopRoom>();

  // Outside: a sky backdrop and clouds.
  MeshBuilder sky("Sky");
  sky.Box({60, 20, 0.1f}, At({0, 6, 0}));
  auto skyMat = Mat("Sky", {0.55f, 0.74f, 0.95f, 1});
  skyMat->unlit = true;
  Piece(root, "Sky", sky, {skyMat}, {0, 0, kBack + 4.5f}, false);
  MeshBuilder ground("Yard");
  ground.Box({60, 0.1f, 4.4f}, At({0, -0.1f, kBack + 2.3f}));
  Piece(root, "Yard", ground, {Mat("Grass", {0.35f, 0.55f, 0.25f, 1}, 0.1f)}, {}, false);
  room->clouds.push_back(Sky(root, 3.4f, kBack + 3.0f, 0.6f));
  room->clouds.push_back(Sky(root, 2.5f, kBack + 4.0f, 0.35f));

  Node* rooms = root->CreateChild("Rooms");
  room->rooms = {Level0(rooms), Level1(rooms), Level2(rooms)};

  // Light: the sun through the windows, ambient from the lamps.
  Node* sun = root->CreateChild("Sun");
  sun->SetPosition({-4, 9, -6});
  sun->LookAt({0.5f, 0, 1});
  auto* light = sun->AddComponent<engine::Light>();
  light->intensity = 0.95f;
  light->color = {1.0f, 0.96f, 0.9f, 1};
  light->ambient = {0.42f, 0.42f, 0.46f, 1};

  // The car faces the camera's first view.
  room->carPlace = root->CreateChild("CarPlace");
  room->carPlace->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));

  Node* eye = root->CreateChild("WorkshopCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->main = true;
  camera->fieldOfView = 45;
  camera->nearClip = 0.1f;
  camera->farClip = 60;
  camera->clearColor = {0.55f, 0.74f, 0.95f, 1};
  auto* cam = eye->AddComponent<WorkshopCamera>();
  cam->cam = camera;
  cam->xSpeed = 0.2f;
  cam->ySpeed = 0.1f;
  cam->orbitAnimation = true;
  cam->orbitAnimationVector = {0.05f, 0};
  cam->aspectFovCurve = engine::Curve({{1.0f, 55.0f}, {1.78f, 42.0f}, {2.4f, 36.0f}});
  cam->Setup(PlayerCameraSettings{{0, 0.7f, 0}, 6.5f, {2, 60}}, true);
  room->cam = cam;

  for (WorkshopClouds* c : room->clouds)
    c->Init();
  room->ChangeRoom(level);
  return room;
}

void WorkshopRoom::ChangeRoom(int index) {
  level_ = std::clamp(index, 0, static_cast<int>(rooms.size()) - 1);
  for (size_t i = 0; i < rooms.size(); ++i)
    if (rooms[i]) rooms[i]->SetActive(static_cast<int>(i) == level_);
}

Car* WorkshopRoom::ShowCar(const CarDataPtr& data) {
  if (car_) {
    GetScene()->DestroyNow(car_->GetNode());
    car_ = nullptr;
  }
  if (data) car_ = Car::Create(data, carPlace);
  return car_;
}

void WorkshopRoom::OnCopied(const engine::CloneMap& map) {
  map.MapAll(rooms);
  carPlace = map.Map(carPlace);
  cam = map.Map(cam);
  map.MapAll(clouds);
  car_ = map.Map(car_);
}
