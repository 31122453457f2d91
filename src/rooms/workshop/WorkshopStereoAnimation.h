#pragma once
// The radio playing: the speaker cones kick on every beat, the cabinet bobs a little with
// them and the dial glows warm. Play and Stop may be called any number of times; stopping puts
// every moved node back where it was when the animation started and dims the dial.
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "rooms/services/WorkshopCameraAnimation.h"

namespace engine {
class MeshRenderer;
class Node;
}  // namespace engine

class WorkshopStereoAnimation : public engine::Component, public DesignerAnimation {
 public:
  WorkshopStereoAnimation() = default;
  WorkshopStereoAnimation(const WorkshopStereoAnimation& other);

  // Cones that push out along their own -z on each beat.
  std::vector<engine::Node*> speakers;
  // The cabinet, bobbing and rocking a little with the beat.
  engine::Node* body = nullptr;
  // The dial window; its first material glows while playing. The renderer gets its own copy
  // of the material the first time the animation plays, so copies of the radio glow apart.
  engine::MeshRenderer* dial = nullptr;
  engine::Color dialOff{0.28f, 0.2f, 0.1f, 1.0f};
  engine::Color dialOn{1.0f, 0.78f, 0.36f, 1.0f};
  float beatsPerSecond = 2.0f;
  // Cone push as a fraction of its depth, and the cabinet's bob in metres and roll in degrees.
  float kick = 0.45f;
  float bob = 0.006f;
  float roll = 1.2f;

  void Play() override;
  void Stop();
  bool Playing() const { return playing_; }

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  void Pose(float beat, float sway, float glow);

  void SetDial(float glow);

  bool playing_ = false;
  bool dialOwned_ = false;
  float phase_ = 0;
  std::vector<glm::vec3> speakerRest_;
  glm::vec3 bodyRest_{0.0f};
  glm::quat bodyRotationRest_{1, 0, 0, 0};
};
