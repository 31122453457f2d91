#pragma once
// Turns an orbit camera continuously, as if dragged by `direction` pixels every frame.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class WorkshopCamera;

class WorkshopCameraRotator : public engine::Component {
 public:
  WorkshopCameraRotator() = default;
  WorkshopCameraRotator(const WorkshopCameraRotator& other) = default;

  WorkshopCamera* cam = nullptr;
  // The third component is not used.
  glm::vec3 direction{1.0f, 0.0f, 0.0f};

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;
};
