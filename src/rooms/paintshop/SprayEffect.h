#pragma once
// A short burst of paint mist: droplets fly from a nozzle towards a target point in a widening
// cone, fading as they go, for `duration` seconds. The droplets are built once and reused; the
// colour of the next burst is set with SetStartColor (the paint that was applied).
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class SprayEffect : public engine::Component {
 public:
  static constexpr int kDroplets = 64;

  SprayEffect() = default;
  SprayEffect(const SprayEffect& other) = default;

  glm::vec3 target{0, 0.7f, 0};
  float duration = 1.2f;
  float spread = 0.45f;

  // Builds the droplets under this node (hidden until Play).
  void Build();
  void SetStartColor(const engine::Color& color);
  void Play();
  void Stop();
  bool Playing() const { return playing_; }
  const engine::Color& StartColor() const { return material_ ? material_->color : none_; }

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Node*> droplets_;
  std::shared_ptr<engine::Material> material_;
  engine::Color none_{};
  float time_ = 0;
  bool playing_ = false;
};
