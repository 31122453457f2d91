// The off-screen car renderer and the part preview renderer.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/CarPartRenderer.h"
#include "rooms/workshop/CarRenderer.h"

Car* CarRenderer::Show(const CarDataPtr& carData) {
  if (car_) {
    GetScene()->DestroyNow(car_->GetNode());
    car_ = nullptr;
  }
  // The car is built while the node is active: a car set up under an inactive node would not
  // find its meshes and would keep the model's unpainted materials.
  const bool active = GetNode()->ActiveSelf();
  GetNode()->SetActive(true);
  car_ = Car::Create(carData, GetNode());
  if (car_ && carLayer >= 0) car_->GetNode()->SetLayerRecursively(carLayer);
  GetNode()->SetActive(active);
  return car_;
}

void CarRenderer::Render(const glm::vec3& position, const glm::quat& rotation) {
  if (!rendererCamera) return;
  GetNode()->SetActive(true);
  rendererCamera->GetNode()->SetPosition(position);
  rendererCamera->GetNode()->SetRotation(rotation);
  rendererCamera->Render();
  GetNode()->SetActive(false);
}

void CarRenderer::OnCopied(const engine::CloneMap& map) {
  rendererCamera = map.Map(rendererCamera);
  car_ = map.Map(car_);
}

CarPartRenderer::Preview CarPartRenderer::CreatePreview(Car& car, CarPartObject& part) {
  Preview preview;
  if (!camera || !rTex) return preview;
  // Only this part's own meshes are drawn: every other mesh of the car is switched off.
  std::vector<engine::MeshRenderer*> off;
  for (engine::MeshRenderer* r : car.root->GetComponentsInChildren<engine::MeshRenderer>(true)) {
    if (r->Enabled() && !part.RenderersMats().count(r)) {
      r->SetEnabled(false);
      off.push_back(r);
    }
  }
  part.GetNode()->SetActive(true);
  for (engine::Node* n = part.GetNode()->Parent(); n; n = n->Parent())
    n->SetActive(true);
  engine::Bounds bounds;
  for (const auto& [r, mats] : part.RenderersMats())
    bounds.Add(r->WorldBounds());
  const bool any = !bounds.Empty();
  const glm::vec3 center = any ? bounds.Center() : part.GetNode()->Position();
  const float radius = any ? std::max(glm::length(bounds.Size()) * 0.5f, 0.05f) : 0.5f;
  // A three-quarter view from the front left and above, far enough to take the whole part.
  const glm::vec3 dir = glm::normalize(glm::vec3(-0.55f, 0.45f, 0.7f));
  const float distance = radius / std::tan(glm::radians(camera->fieldOfView * 0.5f)) * 1.1f;
  camera->nearClip = std::max(0.01f, distance - radius * 2);
  camera->farClip = distance + radius * 2;
  camera->GetNode()->SetPosition(center + dir * distance);
  camera->GetNode()->LookAt(center);
  camera->target = rTex;
  rTex->readBack = true;
  camera->Render();
  preview.picture = rTex->pixels;
  preview.path = "Textures/Previews/" + car.root->Name() + "/" + part.GetNode()->Name() + ".png";
  engine::Log::Info("Creating asset at " + preview.path);
  part.GetNode()->SetActive(false);
  for (engine::MeshRenderer* r : off)
    r->SetEnabled(true);
  return preview;
}

void CarPartRenderer::OnCopied(const engine::CloneMap& map) {
  camera = map.Map(camera);
}
