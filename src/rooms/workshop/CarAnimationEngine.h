#pragma once
// The engine of a car cranking and running. Run starts the starter; a repaired engine then runs
// for `runTime` seconds (sound pitch and shake speed following the designer curves over the
// run) and stops by itself; an engine that is assembled but not repaired only cranks for the
// length of the starter sound. A running engine cannot be shut.
//
// The animation is the engine node shaking about its rest pose (amplitudes `shakeOffset`,
// `shakeAngles` at `shakeFrequency` cycles per second at normal speed) with the fan and the
// pulleys turning, played while the animation parameter is on; Speed scales its playback
// (`animationSpeed` is normal speed).
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Node;
}

class CarAnimationEngine : public engine::Component {
 public:
  enum class State : int32_t { Idle = 0, Starting = 1, Running = 2 };

  CarAnimationEngine() = default;
  CarAnimationEngine(const CarAnimationEngine& other) = default;

  std::string animParamName = "Engine";
  engine::AudioSource starterSound;
  engine::AudioSource engineSound;
  // Clip names of the two sounds, loaded the first time the engine is started.
  std::string starterSoundName;
  std::string engineSoundName;
  engine::Curve engineSoundPitchCurve;
  engine::Curve engineAnimaSpeedCurve;
  float starterTime = 1.0f;
  float runTime = 5.0f;
  float animationSpeed = 10.0f;
  bool changeSoundPitch = false;
  // The shake of the animation.
  glm::vec3 shakeOffset{0.0f};
  glm::vec3 shakeAngles{0.0f};
  float shakeFrequency = 1.0f;
  // Nodes that turn about their own z axis while the animation plays (fan, pulleys), in turns
  // per second at normal speed.
  std::vector<engine::Node*> spinners;
  float spinRate = 6.0f;

  void Run(bool assembled, bool repaired);
  void Shut();
  bool Active() const { return state_ != State::Idle; }
  State GetState() const { return state_; }

  void SetSpeed(float speed) { speed_ = speed; }
  void SetAnimate(bool on);
  float Speed() const { return speed_; }
  bool Animate() const { return animate_; }

 protected:
  void Update() override;
  void OnCopied(const engine::CloneMap& map) override;

 private:
  float Now() const;
  void LoadSounds();
  void Pose();

  State state_ = State::Idle;
  bool canRun_ = false;
  float runStartTime_ = 0;
  float runEndTime_ = 0;
  float speed_ = 10.0f;
  bool animate_ = false;
  float phase_ = 0;
  glm::vec3 restPosition_{0.0f};
  glm::quat restRotation_{1, 0, 0, 0};
  std::vector<glm::quat> spinnerRest_;
  bool soundsLoaded_ = false;
};
