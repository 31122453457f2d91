#pragma once
// The floating marker of a bolt: moved once by `offset` (world units) away from the bolt seat
// when the bolt is initialised, shown and hidden with its bolt, and turned every frame to face
// the main camera.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

class CarBoltView : public engine::Component {
 public:
  CarBoltView() = default;
  CarBoltView(const CarBoltView& other) = default;

  glm::vec3 offset{0.0f};

  void Init();
  void Show(bool arg);

 protected:
  void LateUpdate() override;

 private:
  bool moved_ = false;
};
