#pragma once
// A hood, boot lid or door that swings open about its node's origin (the hinge). The closed
// pose is taken the first time the opener is active or used; the open pose is the closed one
// turned by `targetAngle` (Euler degrees) in the opener's own frame. A swing blends between
// the two over `time` seconds.
//
// Both poses are kept relative to the parent node, so an opener stays on its car when the car
// is moved or turned after it was initialised.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"

class CarAnimationOpen : public engine::Component {
 public:
  CarAnimationOpen() = default;
  CarAnimationOpen(const CarAnimationOpen& other) = default;

  glm::vec3 targetAngle{0.0f};
  float time = 1.0f;

  void Open(bool arg, bool animate = false);
  // Toggles with a swing.
  void Open();
  bool State() const { return state_; }

  // The node's world rotation.
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& rotation);

 protected:
  void Start() override;

 private:
  void EnsureInit();
  void Swing(const glm::quat& target);

  bool inititalized_ = false;
  glm::quat startRot_{1, 0, 0, 0};
  glm::quat finishRot_{1, 0, 0, 0};
  bool state_ = false;
  engine::SequenceId swing_ = 0;
};
