#include "rooms/paintshop/SprayEffect.h"

#include <cmath>

#include "engine/render/MeshBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "rooms/kit/Prop.h"

namespace {
// Each droplet starts at its own moment of the burst and flies for this share of it.
constexpr float kFlight = 0.55f;
}  // namespace

void SprayEffect::Build() {
  if (!droplets_.empty()) return;
  material_ = engine::Material::Create("SprayMist", {1, 1, 1, 0.4f});
  material_->blend = engine::BlendMode::Transparent;
  material_->glossiness = 0.0f;
  engine::MeshBuilder mesh;
  mesh.Sphere(0.03f, 8, 5);
  for (int i = 0; i < kDroplets; ++i) {
    engine::Node* drop =
        kit::AddPiece(GetNode(), "Drop" + std::to_string(i), mesh, {material_}, false);
    drop->SetActive(false);
    droplets_.push_back(drop);
  }
}

void SprayEffect::SetStartColor(const engine::Color& color) {
  if (!material_) Build();
  // The mist is always see-through, whatever the paint's own alpha.
  material_->color = {color.r, color.g, color.b, 0.4f};
}

void SprayEffect::Play() {
  if (droplets_.empty()) Build();
  time_ = 0;
  playing_ = true;
}

void SprayEffect::Stop() {
  playing_ = false;
  for (engine::Node* drop : droplets_)
    drop->SetActive(false);
}

void SprayEffect::Update() {
  if (!playing_) return;
  time_ += GetScene()->GetTime().DeltaTime();
  if (time_ >= duration) {
    Stop();
    return;
  }
  const glm::vec3 from = GetNode()->Position();
  const glm::vec3 axis = target - from;
  const glm::vec3 side = glm::normalize(glm::cross(axis, glm::vec3(0, 1, 0)) + glm::vec3(1e-4f));
  const glm::vec3 up = glm::normalize(glm::cross(side, axis));
  const float span = duration * (1 - kFlight);
  for (size_t i = 0; i < droplets_.size(); ++i) {
    // A fixed pattern: each droplet has its own start and direction in the cone.
    const float k = static_cast<float>(i) / static_cast<float>(droplets_.size());
    const float start = k * span;
    const float t = (time_ - start) / (duration * kFlight);
    engine::Node* drop = droplets_[i];
    if (t < 0 || t > 1) {
      drop->SetActive(false);
      continue;
    }
    const float angle = static_cast<float>(i) * 2.39996f;  // the golden angle spreads them evenly
    const float radius = spread * std::sqrt(k) * t;
    const glm::vec3 at = from + axis * t + (side * std::cos(angle) + up * std::sin(angle)) * radius;
    drop->SetActive(true);
    drop->SetPosition(at);
    // Each droplet swells into mist as it flies.
    const float grow = 0.8f + 2.4f * t;
    drop->SetLocalScale(glm::vec3(grow));
  }
}

void SprayEffect::OnCopied(const engine::CloneMap& map) {
  map.MapAll(droplets_);
}
