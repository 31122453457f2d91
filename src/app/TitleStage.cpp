/*
 * Builds a small workshop set from primitives and swings a camera in front of it. The props share
 * one path: a MeshBuilder collects shapes, each under a slot number, Build makes the mesh, and Add
 * puts it on a new node with its materials. The camera's node carries a StageOrbit, whose Update
 * advances a phase that Apply turns into a position.
 */
#include "app/TitleStage.h"

#include <cmath>
#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace {

using engine::Color;
using engine::Material;
using engine::MeshBuilder;

std::shared_ptr<Material> Surface(const char* name, Color color, float metallic, float gloss) {
  auto m = Material::Create(name, color);
  m->metallic = metallic;
  m->glossiness = gloss;
  return m;
}

// A shape's slot number is an index into materials, so the list must follow the order the mesh was
// built with. The yaw is in radians about the vertical axis.
engine::MeshRenderer* Add(engine::Scene& scene, const char* name,
                          std::shared_ptr<const engine::Mesh> mesh,
                          std::vector<std::shared_ptr<Material>> materials,
                          const glm::vec3& position = glm::vec3(0), float yaw = 0) {
  engine::Node* node = scene.CreateNode(name);
  node->SetLocalPosition(position);
  node->SetLocalRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
  auto* renderer = node->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->materials = std::move(materials);
  return renderer;
}

glm::mat4 At(const glm::vec3& p) {
  return glm::translate(glm::mat4(1), p);
}

// A small coupé of primitives: slot 0 paint, 1 glass, 2 tyres, 3 chrome, 4 lights, 5 dark trim.
std::shared_ptr<const engine::Mesh> CarMesh() {
  MeshBuilder b("TitleCar");
  // The car points along +x and sizes are full extents: 0.62 high around y 0.62, the body spans
  // 0.31 to 0.93. The cabin starts at 0.89, sunk slightly into it so that no gap shows.
  b.RoundedBox({4.2f, 0.62f, 1.84f}, 0.22f, 4, At({0, 0.62f, 0}), 0);
  b.RoundedBox({2.1f, 0.58f, 1.56f}, 0.2f, 4, At({-0.25f, 1.18f, 0}), 1);
  b.RoundedBox({1.8f, 0.1f, 1.5f}, 0.05f, 2, At({-0.3f, 1.46f, 0}), 0);
  b.Box({4.25f, 0.16f, 1.7f}, At({0, 0.34f, 0}), 5);
  for (float x : {-1.35f, 1.35f})
    for (float z : {-0.86f, 0.86f}) {
      // Cylinder and torus stand around the y axis; the quarter turn lays the axle along z before
      // the shift to the wheel's place. The hub, 0.24 wide around z 0.86, ends at 0.98, just
      // outside the body's side at 0.92.
      const glm::mat4 wheel =
          glm::rotate(At({x, 0.36f, z}), glm::half_pi<float>(), glm::vec3(1, 0, 0));
      b.Torus(0.26f, 0.13f, 0.1f, 28, 10, engine::Shading::Smooth, wheel, 2);
      b.Cylinder(0.2f, 0.2f, 0.24f, 20, engine::Shading::Smooth, wheel, 3);
    }
  for (float z : {-0.62f, 0.62f}) {
    // The body ends at x 2.1, so a lamp of radius 0.11 centred at 2.07 stands out by 0.08.
    b.Sphere(0.11f, 14, 8, engine::Shading::Smooth, At({2.07f, 0.72f, z}), 4);
    b.Box({0.05f, 0.1f, 0.3f}, At({-2.1f, 0.74f, z}), 5);
  }
  b.Box({0.06f, 0.16f, 1.1f}, At({2.1f, 0.52f, 0}), 3);
  return b.Build();
}

}  // namespace

// The sine keeps the angle within swing of centerAngle, so the camera sways to and fro instead of
// circling. The position is set first because LookAt aims from it.
void StageOrbit::Apply() {
  engine::Node* node = GetNode();
  const float angle = centerAngle + swing * std::sin(phase);
  node->SetPosition({std::cos(angle) * distance, height, std::sin(angle) * distance});
  node->LookAt({0.0f, targetHeight, 0.0f});
}

void StageOrbit::Update() {
  // Scaled by the frame time, so the pace does not depend on the frame rate; one full sway takes
  // 2π / speed seconds.
  phase += speed * GetTime().DeltaTime();
  Apply();
}

StageOrbit* BuildTitleStage(engine::Scene& scene) {
  auto concrete = Surface("Concrete", {0.52f, 0.53f, 0.55f, 1}, 0.0f, 0.25f);
  auto wall = Surface("Wall", {0.80f, 0.78f, 0.72f, 1}, 0.0f, 0.1f);
  auto stripe = Surface("Stripe", {0.98f, 0.72f, 0.12f, 1}, 0.0f, 0.3f);
  auto paint = Surface("Paint", {0.78f, 0.10f, 0.08f, 1}, 0.55f, 0.86f);
  auto glass = Surface("Glass", {0.10f, 0.13f, 0.16f, 1}, 0.2f, 0.95f);
  auto rubber = Surface("Rubber", {0.07f, 0.07f, 0.08f, 1}, 0.0f, 0.25f);
  auto chrome = Surface("Chrome", {0.85f, 0.86f, 0.88f, 1}, 1.0f, 0.9f);
  auto lamp = Surface("Lamp", {1.0f, 0.96f, 0.85f, 1}, 0.0f, 0.9f);
  lamp->unlit = true;
  auto trim = Surface("Trim", {0.12f, 0.12f, 0.13f, 1}, 0.1f, 0.4f);
  auto chest = Surface("ToolChest", {0.16f, 0.32f, 0.62f, 1}, 0.6f, 0.7f);
  auto drum = Surface("Drum", {0.12f, 0.45f, 0.30f, 1}, 0.5f, 0.55f);

  Add(scene, "Floor", MeshBuilder("Floor").Plane({40, 40}).Build(), {concrete});
  // Yellow bay lines on the floor, just above it.
  MeshBuilder lines("BayLines");
  // The boxes span y 0 to 0.01, so their top faces do not share the floor's plane and flicker
  // against it.
  for (float z : {-2.2f, 2.2f})
    lines.Box({7.0f, 0.01f, 0.12f}, At({0, 0.005f, z}));
  Add(scene, "BayLines", lines.Build(), {stripe});
  MeshBuilder walls("Walls");
  // Walls stand on two sides only, at -z and -x; the other two stay open.
  walls.Box({24, 6, 0.3f}, At({0, 3, -6.5f}));
  walls.Box({0.3f, 6, 24}, At({-8.5f, 3, 0}));
  Add(scene, "Walls", walls.Build(), {wall});

  // The materials stand in CarMesh's slot order, 0 to 5. The yaw of 0.15 turns the car about 8.6
  // degrees from the bay lines.
  Add(scene, "Car", CarMesh(), {paint, glass, rubber, chrome, lamp, trim}, {0, 0, 0}, 0.15f);

  MeshBuilder chestMesh("ToolChest");
  chestMesh.RoundedBox({1.3f, 1.1f, 0.6f}, 0.04f, 2, At({0, 0.55f, 0}));
  // Four strips at heights 0.3, 0.5, 0.7 and 0.9; centred at z 0.305, they stand 0.015 proud of
  // the chest's front at 0.3.
  for (int i = 0; i < 4; ++i)
    chestMesh.Box({1.1f, 0.03f, 0.02f}, At({0, 0.3f + 0.2f * static_cast<float>(i), 0.305f}), 1);
  Add(scene, "ToolChest", chestMesh.Build(), {chest, chrome}, {-3.8f, 0, -5.4f});

  MeshBuilder drumMesh("Drum");
  drumMesh.Cylinder(0.36f, 0.36f, 1.0f, 24, engine::Shading::Smooth, At({0, 0.5f, 0}));
  Add(scene, "Drum", drumMesh.Build(), {drum}, {-6.8f, 0, -4.6f});
  Add(scene, "Drum2", drumMesh.Build(), {drum}, {-7.6f, 0, -3.7f});

  MeshBuilder tyres("Tyres");
  for (int i = 0; i < 4; ++i)
    tyres.Torus(0.3f, 0.14f, 0.12f, 24, 10, engine::Shading::Smooth,
                At({0, 0.13f + 0.25f * static_cast<float>(i), 0}));
  Add(scene, "Tyres", tyres.Build(), {rubber}, {3.8f, 0, -5.2f});

  engine::Node* sun = scene.CreateNode("Sun");
  sun->SetPosition({4, 10, 6});
  sun->LookAt({0, 0, 0});
  auto* light = sun->AddComponent<engine::Light>();
  light->color = {1.0f, 0.96f, 0.9f, 1};
  light->intensity = 1.5f;
  light->ambient = {0.42f, 0.44f, 0.5f, 1};

  engine::Node* eye = scene.CreateNode("MainCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->main = true;
  camera->fieldOfView = 45.0f;
  camera->nearClip = 0.1f;
  camera->farClip = 80.0f;
  camera->clearColor = {0.36f, 0.42f, 0.50f, 1};
  // The camera's node gets no position here: StageOrbit places it on Update, or earlier if the
  // caller runs Apply.
  return eye->AddComponent<StageOrbit>();
}
