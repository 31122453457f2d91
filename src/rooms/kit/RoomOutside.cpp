/*
 * Builds what lies beyond a room's walls and the camera that looks at it. BuildSky() places a
 * backdrop, a ground slab and two cloud fields, all measured from the room's shell, and Clouds()
 * sets up each field around a hidden template cloud. BuildOrbitCamera() puts the engine camera and
 * its orbit control on one node. Passing the same Sky to both keeps the camera's clear colour
 * equal to the backdrop's, so the edge of the backdrop does not show.
 */
#include "rooms/kit/RoomOutside.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Palette.h"
#include "rooms/kit/Prop.h"
#include "rooms/kit/RoomLevels.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"

namespace kit {

namespace {

using engine::MeshBuilder;

engine::Node* Piece(engine::Node* parent, const char* name, const MeshBuilder& mesh,
                    const engine::Color& color, bool unlit) {
  return AddPiece(parent, name, mesh, {MakeMaterial({name, color, 0.1f, 0.0f, unlit})}, false);
}

WorkshopClouds* Clouds(engine::Node* root, glm::vec3 at, float speed, float spread) {
  engine::Node* field = root->CreateChild("Clouds");
  field->SetLocalPosition(at);
  field->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // drift +x
  engine::Node* cloud = field->CreateChild("CloudTemplate");
  MeshBuilder b("Cloud");
  b.Sphere(0.7f, 14, 10, engine::Shading::Smooth, At({0, 0, 0}));
  b.Sphere(0.5f, 12, 8, engine::Shading::Smooth, At({0.7f, -0.15f, 0.1f}));
  b.Sphere(0.55f, 12, 8, engine::Shading::Smooth, At({-0.7f, -0.1f, -0.1f}));
  b.Sphere(0.4f, 12, 8, engine::Shading::Smooth, At({0.3f, 0.35f, 0}));
  Piece(cloud, "Puffs", b, {1, 1, 1, 1}, true);
  // The template only serves as the pattern for spawned clouds; left on, it would hang still in
  // the middle of the drift.
  cloud->SetActive(false);
  auto* clouds = field->AddComponent<WorkshopClouds>();
  clouds->cloudTemplate = cloud;
  clouds->spawnOffsetX = 0.5f;
  clouds->spawnDelay = {3.0f, 6.0f};
  clouds->maxDistance = spread;
  clouds->moveSpeed = speed;
  clouds->prewarmCount = 6;
  // Init() comes last so that it finds the template, delays, speed and prewarm count already set.
  clouds->Init();
  return clouds;
}

}  // namespace

std::vector<WorkshopClouds*> BuildSky(engine::Node* root, const Shell& shell, const Sky& sky) {
  const float backdropZ = shell.back + shell.wall + sky.distance;
  const float width = 2 * shell.halfWidth + 60.0f;
  MeshBuilder backdrop("Sky");
  backdrop.Box({width, 30, 0.1f}, At({0, 8, backdropZ}));
  Piece(root, "Sky", backdrop, sky.color, true);
  MeshBuilder yard("Yard");
  yard.Box({width, 0.1f, width}, At({0, -0.15f, (shell.back + shell.front) / 2}));
  Piece(root, "Yard", yard, sky.ground, false);
  // Clouds start 8 units left of the room and travel its width plus 16, so they finish 8 units
  // past the right side. A half width of 8.5 gives a start of -16.5 and a run of 33, ending at
  // 16.5.
  const float left = -shell.halfWidth - 8.0f;
  const float spread = 2 * shell.halfWidth + 16.0f;
  // The nearer field moves faster, which gives depth. With a distance of 4.5 the fields lie 1.575
  // and 0.54 units in front of the backdrop.
  return {Clouds(root, {left, shell.height * 0.75f, backdropZ - sky.distance * 0.35f}, 0.6f, spread),
          Clouds(root, {left, shell.height * 0.55f, backdropZ - sky.distance * 0.12f}, 0.35f,
                 spread)};
}

WorkshopCamera* BuildOrbitCamera(engine::Node* root, const Orbit& orbit, const Sky& sky) {
  engine::Node* eye = root->CreateChild("OrbitCamera");
  auto* camera = eye->AddComponent<engine::Camera>();
  camera->main = true;
  camera->fieldOfView = 45;
  camera->nearClip = 0.1f;
  camera->farClip = 80;
  camera->clearColor = sky.color;
  auto* cam = eye->AddComponent<WorkshopCamera>();
  cam->cam = camera;
  cam->xSpeed = 0.2f;
  cam->ySpeed = 0.1f;
  cam->orbitAnimation = true;
  cam->orbitAnimationVector = {0.05f, 0};
  // The narrower the screen, the wider the field of view: 55 degrees on a square one, 42 at 1.78.
  cam->aspectFovCurve = engine::Curve({{1.0f, 55.0f}, {1.78f, 42.0f}, {2.4f, 36.0f}});
  cam->Setup(orbit.Settings(), true);
  return cam;
}

}  // namespace kit
