/*
 * Draws one picture of a bin of scrap: builds it from simple meshes under the given node, frames
 * it with the caller's camera, renders once into the target and returns the pixels. Piece hangs
 * every mesh below one pile node, so destroying that node at the end clears the whole set. The
 * camera keeps the position, clip planes and target set here, so a caller that uses it again must
 * set its own.
 */
#include "partpreviews/ScrapPreview.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

std::shared_ptr<engine::Material> Paint(const char* name, engine::Color color, float metallic,
                                        float gloss) {
  auto m = engine::Material::Create(name, color);
  m->metallic = metallic;
  m->glossiness = gloss;
  return m;
}

void Piece(engine::Node* parent, const char* name, const engine::MeshBuilder& mesh,
           std::shared_ptr<engine::Material> material) {
  auto* r = parent->CreateChild(name)->AddComponent<engine::MeshRenderer>();
  r->mesh = mesh.Build();
  r->materials = {std::move(material)};
}

// The turn applies first, about the piece's own origin, and the move after it; the other order
// would swing the piece around the bin's origin. glm normalises the axis, so it need not have unit
// length.
glm::mat4 Turned(const glm::vec3& at, float degrees, const glm::vec3& axis) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(degrees), axis);
}

}  // namespace

engine::Picture DrawScrapPreview(engine::Node* place, engine::Camera* camera,
                                 const std::shared_ptr<engine::RenderTarget>& target) {
  engine::Node* pile = place->CreateChild("ScrapPile");
  // An open steel bin, its rim a shade lighter.
  engine::MeshBuilder bin;
  const float w = 0.9f, d = 0.62f, h = 0.5f, t = 0.03f;
  bin.Box({w, t, d}, glm::translate(glm::mat4(1.0f), {0, t * 0.5f, 0}));
  bin.Box({w, h, t}, glm::translate(glm::mat4(1.0f), {0, h * 0.5f, d * 0.5f}));
  bin.Box({w, h, t}, glm::translate(glm::mat4(1.0f), {0, h * 0.5f, -d * 0.5f}));
  bin.Box({t, h, d}, glm::translate(glm::mat4(1.0f), {w * 0.5f, h * 0.5f, 0}));
  bin.Box({t, h, d}, glm::translate(glm::mat4(1.0f), {-w * 0.5f, h * 0.5f, 0}));
  Piece(pile, "Bin", bin, Paint("Bin", {0.28f, 0.36f, 0.44f, 1}, 0.6f, 0.45f));
  engine::MeshBuilder rim;
  rim.Box({w + 0.04f, 0.04f, 0.05f}, glm::translate(glm::mat4(1.0f), {0, h, d * 0.5f}));
  rim.Box({w + 0.04f, 0.04f, 0.05f}, glm::translate(glm::mat4(1.0f), {0, h, -d * 0.5f}));
  rim.Box({0.05f, 0.04f, d + 0.04f}, glm::translate(glm::mat4(1.0f), {w * 0.5f, h, 0}));
  rim.Box({0.05f, 0.04f, d + 0.04f}, glm::translate(glm::mat4(1.0f), {-w * 0.5f, h, 0}));
  Piece(pile, "BinRim", rim, Paint("BinRim", {0.5f, 0.56f, 0.62f, 1}, 0.7f, 0.5f));
  // Out of it: a bent red panel, an exhaust pipe, a rusty rim and a spring.
  engine::MeshBuilder panel;
  panel.Box({0.44f, 0.035f, 0.3f}, Turned({-0.12f, 0.55f, -0.05f}, 40, {0.2f, 0.3f, 1}));
  panel.Box({0.26f, 0.035f, 0.3f}, Turned({-0.34f, 0.72f, -0.05f}, 75, {0.2f, 0.3f, 1}));
  Piece(pile, "Panel", panel, Paint("Panel", {0.72f, 0.14f, 0.1f, 1}, 0.2f, 0.55f));
  engine::MeshBuilder pipe;
  pipe.Cylinder(0.05f, 0.05f, 0.85f, 14, engine::Shading::Smooth,
                Turned({0.22f, 0.62f, 0.1f}, -28, {0.2f, 0, 1}));
  Piece(pile, "Pipe", pipe, Paint("Pipe", {0.62f, 0.62f, 0.64f, 1}, 0.9f, 0.7f));
  engine::MeshBuilder wheel;
  wheel.Torus(0.2f, 0.05f, 0.06f, 24, 8, engine::Shading::Smooth,
              Turned({0.08f, 0.56f, -0.12f}, 70, {1, 0, 0.2f}));
  Piece(pile, "Rim", wheel, Paint("Rim", {0.5f, 0.28f, 0.14f, 1}, 0.4f, 0.25f));
  engine::MeshBuilder spring;
  // Five separate rings, 0.05 apart from height 0.5 to 0.7, stand for the coils.
  for (int i = 0; i < 5; ++i)
    spring.Torus(0.07f, 0.015f, 0.015f, 16, 6, engine::Shading::Smooth,
                 glm::translate(glm::mat4(1.0f), {0.32f, 0.5f + 0.05f * i, 0.16f}));
  Piece(pile, "Spring", spring, Paint("Spring", {0.78f, 0.62f, 0.12f, 1}, 0.5f, 0.5f));

  // Framed like the part previews: a three-quarter view from the front left and above.
  const glm::vec3 center{0, 0.45f, 0};
  const float radius = 0.7f;
  const glm::vec3 dir = glm::normalize(glm::vec3(-0.55f, 0.45f, 0.7f));
  // The distance at which the radius spans half the view angle, plus a tenth as margin: at 30
  // degrees, 0.7 / tan(15) * 1.1 is about 2.87.
  const float distance = radius / std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 1.1f;
  // A wide view would put the near plane behind the camera: at 60 degrees the distance is about
  // 1.33, and 1.33 - 1.4 is negative, so 0.01 is used.
  camera->nearClip = std::max(0.01f, distance - radius * 2);
  camera->farClip = distance + radius * 2;
  // The position is set first because the direction to look in depends on it.
  camera->GetNode()->SetPosition(center + dir * distance);
  camera->GetNode()->LookAt(center);
  camera->target = target;
  // Asked for before Render, since the pixels are taken right after it.
  target->readBack = true;
  camera->Render();
  engine::Picture picture = target->pixels;
  place->GetScene()->DestroyNow(pile);
  return picture;
}
