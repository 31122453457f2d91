#pragma once
// The radio in the workshop. Tapping it switches the music on or off; it plays its animation
// exactly while the music is on. It listens to the settings from when it first becomes active
// until it is destroyed.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "rules/records/Subscription.h"
#include "rules/services/ISettingsListener.h"

namespace engine {
class Node;
}
class WorkshopStereoAnimation;

class WorkshopStereo : public engine::Component, public ISettingsListener {
 public:
  WorkshopStereo() = default;
  // A copy listens on its own once it runs.
  WorkshopStereo(const WorkshopStereo& other) : engine::Component(other), anim(other.anim) {}

  WorkshopStereoAnimation* anim = nullptr;

  // Builds a radio standing at `at` under `parent` (its front facing the parent's -z, then
  // turned by `yawDegrees`), with a hit volume on the node that carries the WorkshopStereo.
  static WorkshopStereo* Build(engine::Node* parent, const glm::vec3& at, float yawDegrees = 0,
                               float scale = 1.0f);

  // Switches the music.
  void Turn();

  void OnSoundChanged(bool value) override;
  void OnMusicChanged(bool value) override;

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  void UpdateAnimation(bool musicOn);

  Subscription subscription_;
};
