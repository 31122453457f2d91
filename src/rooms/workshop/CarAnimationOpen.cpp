/*
 * Turns a node between a closed and an open local rotation, either at once or as a timed swing.
 * Each Open call first makes sure both poses are stored, then records the new state and heads for
 * the matching pose. A swing starts from the current rotation, so reversing one halfway does not
 * jump.
 */
#include "rooms/workshop/CarAnimationOpen.h"

#include <memory>

#include "engine/scene/Node.h"
#include "rooms/workshop/CarEuler.h"

void CarAnimationOpen::Start() {
  EnsureInit();
}

void CarAnimationOpen::EnsureInit() {
  if (inititalized_) return;
  inititalized_ = true;
  startRot_ = GetNode()->LocalRotation();
  finishRot_ = startRot_ * CarEuler(targetAngle);
  state_ = false;
}

glm::quat CarAnimationOpen::Rotation() const {
  return GetNode()->Rotation();
}

void CarAnimationOpen::SetRotation(const glm::quat& rotation) {
  GetNode()->SetRotation(rotation);
}

void CarAnimationOpen::Open(bool arg, bool animate) {
  // Must come before the state is set: the first EnsureInit takes the current rotation as closed
  // and resets the state to false.
  EnsureInit();
  state_ = arg;
  const glm::quat target = state_ ? finishRot_ : startRot_;
  if (animate) {
    Swing(target);
  } else {
    StopSequence(swing_);
    GetNode()->SetLocalRotation(target);
  }
}

void CarAnimationOpen::Open() {
  EnsureInit();
  state_ = !state_;
  Swing(state_ ? finishRot_ : startRot_);
}

void CarAnimationOpen::Swing(const glm::quat& target) {
  // Two running swings would both write the rotation, so the earlier one is stopped first.
  StopSequence(swing_);
  engine::Node* node = GetNode();
  if (!IsActiveAndEnabled() || !(time > 0)) {
    // Nothing would advance a swing here: go there at once.
    node->SetLocalRotation(target);
    return;
  }
  // Held by pointer so that the step function can advance the time from one call to the next.
  auto from = std::make_shared<glm::quat>(node->LocalRotation());
  auto elapsed = std::make_shared<float>(0.0f);
  const float duration = time;
  engine::Sequence swing;
  swing.Repeat([node, from, elapsed, target, duration](float dt) {
    *elapsed += dt;
    if (*elapsed >= duration) {
      node->SetLocalRotation(target);
      return false;
    }
    const float t = *elapsed / duration;
    // Normalised linear blend, along the shorter way round.
    const glm::quat to = glm::dot(*from, target) < 0 ? -target : target;
    node->SetLocalRotation(glm::normalize(*from * (1.0f - t) + to * t));
    return true;
  });
  swing_ = StartSequence(std::move(swing));
}
