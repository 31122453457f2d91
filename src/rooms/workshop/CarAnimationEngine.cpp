/*
 * Moves the engine through its states: Run enters Starting and fixes when cranking ends, then
 * Update goes on to Running or, for an engine that is not repaired, back to Idle through Shut.
 * SetAnimate stores the rest pose when the animation turns on and Pose shakes around it, so
 * turning it off puts the node back without drift. One phase drives both the shake and the
 * spinners, which keeps them in step when the speed changes.
 */
#include "rooms/workshop/CarAnimationEngine.h"

#include <cmath>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Time.h"
#include "rooms/workshop/CarEuler.h"

float CarAnimationEngine::Now() const {
  return static_cast<float>(GetTime().PlayTime());
}

void CarAnimationEngine::LoadSounds() {
  if (soundsLoaded_) return;
  // Set before loading, so the names are looked up once even when no clip comes back. A clip
  // assigned beforehand wins over its name.
  soundsLoaded_ = true;
  engine::Audio& audio = engine::Audio::Shared();
  if (!starterSound.clip && !starterSoundName.empty())
    starterSound.clip = audio.Clip(starterSoundName);
  if (!engineSound.clip && !engineSoundName.empty()) engineSound.clip = audio.Clip(engineSoundName);
  engineSound.loop = true;
}

void CarAnimationEngine::Run(bool assembled, bool repaired) {
  // A second call while still Starting restarts the crank but keeps the stored rest pose, because
  // the animation is already on.
  if (state_ == State::Running || !assembled) return;
  LoadSounds();
  canRun_ = repaired;
  float crank = starterTime;
  // Without a starter clip the crank lasts 0 seconds, so the next Update shuts the engine again.
  if (!canRun_)
    crank = starterSound.clip ? static_cast<float>(starterSound.clip->LengthSeconds()) : 0;
  runStartTime_ = Now() + crank;
  state_ = State::Starting;
  starterSound.Play();
  SetAnimate(true);
  SetSpeed(animationSpeed * 0.5f);
}

void CarAnimationEngine::Shut() {
  if (state_ == State::Running) return;
  state_ = State::Idle;
  starterSound.Stop();
  SetAnimate(false);
  SetSpeed(animationSpeed);
}

void CarAnimationEngine::SetAnimate(bool on) {
  if (on && !animate_) {
    // The rest pose is wherever the engine is when the animation starts.
    restPosition_ = GetNode()->LocalPosition();
    restRotation_ = GetNode()->LocalRotation();
    spinnerRest_.clear();
    for (engine::Node* n : spinners)
      spinnerRest_.push_back(n ? n->LocalRotation() : glm::quat(1, 0, 0, 0));
  }
  const bool was = animate_;
  animate_ = on;
  if (!on && was) {
    phase_ = 0;
    Pose();
  }
}

void CarAnimationEngine::Update() {
  const float now = Now();
  if (state_ == State::Starting && now >= runStartTime_) {
    if (!canRun_) {
      Shut();
    } else {
      starterSound.Stop();
      state_ = State::Running;
      runEndTime_ = now + runTime;
      engineSound.Play();
    }
  }
  if (state_ == State::Running) {
    if (now < runEndTime_) {
      const float x = runTime > 0 ? (now - runStartTime_) / runTime : 1.0f;
      if (changeSoundPitch) engineSound.SetPitch(engineSoundPitchCurve.Evaluate(x));
      SetSpeed(animationSpeed * engineAnimaSpeedCurve.Evaluate(x));
    } else {
      state_ = State::Idle;
      SetAnimate(false);
      SetSpeed(animationSpeed);
      engineSound.Stop();
    }
  }
  if (animate_) {
    // With speed 5 against a normal 10 the rate is 0.5, and a 0.1 second frame adds 0.05 to the
    // phase. A normal speed of 0 freezes the phase instead of dividing by zero.
    const float rate = animationSpeed > 0 ? speed_ / animationSpeed : 0.0f;
    phase_ += GetTime().DeltaTime() * rate;
    Pose();
  }
}

void CarAnimationEngine::Pose() {
  engine::Node* node = GetNode();
  if (!animate_) {
    node->SetLocalPosition(restPosition_);
    node->SetLocalRotation(restRotation_);
    for (size_t i = 0; i < spinners.size() && i < spinnerRest_.size(); ++i)
      if (spinners[i]) spinners[i]->SetLocalRotation(spinnerRest_[i]);
    return;
  }
  constexpr float kTau = 6.2831853f;
  const float w = kTau * shakeFrequency * phase_;
  // Three incommensurate waves so the shake does not look like a plain wobble.
  const glm::vec3 wave(std::sin(w), std::sin(w * 1.31f + 1.1f), std::sin(w * 0.77f + 2.3f));
  node->SetLocalPosition(restPosition_ + shakeOffset * wave);
  node->SetLocalRotation(restRotation_ * CarEuler(shakeAngles * glm::vec3(wave.y, wave.z, wave.x)));
  // At a spinRate of 6, a phase of 0.5 gives three turns, applied to the stored rest rotation and
  // not to last frame's.
  const float turn = kTau * spinRate * phase_;
  for (size_t i = 0; i < spinners.size() && i < spinnerRest_.size(); ++i)
    if (spinners[i])
      spinners[i]->SetLocalRotation(spinnerRest_[i] * glm::angleAxis(turn, glm::vec3(0, 0, 1)));
}

void CarAnimationEngine::OnCopied(const engine::CloneMap& map) {
  // The copied list still points at the source's nodes until it is mapped.
  map.MapAll(spinners);
}
