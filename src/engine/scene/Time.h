#pragma once
// The frame's time. Implements Clock so the game's models can read it.
//   play time: seconds of play since start-up; stops while the app is suspended;
//   real time: seconds since the application started, running on while suspended (the
//              application's running clock);
//   delta:     the current frame's duration (inside FixedUpdate: the fixed step);
//   UTC:       from the system clock, or a source set by tests.
// The frame loop calls BeginFrame once per frame with the measured duration.
#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"

namespace engine {

class Time : public Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  // A frame longer than this (a stall, a debugger stop) counts as this long.
  static constexpr float kMaxDeltaTime = 0.25f;

  Time();

  double PlayTime() const override { return playTime_; }
  double RealTime() const override { return realTime_; }
  float DeltaTime() const override { return inFixedStep_ ? kFixedStep : deltaTime_; }
  int64_t UtcNowFileTime() const override;

  float FixedDeltaTime() const { return kFixedStep; }
  // The unclamped duration of the frame as measured.
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  int64_t FrameCount() const { return frameCount_; }
  bool InFixedStep() const { return inFixedStep_; }

  // Frame-rate cap; 0 or less: uncapped. Vertical sync is a flag for the window.
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetVSync(bool on) { vsync_ = on; }
  bool VSync() const { return vsync_; }
  // How long to wait after a frame that took `elapsedSeconds` so the cap holds (0 if none).
  double CapWaitSeconds(double elapsedSeconds) const;

  // While suspended, play time and frame durations stay at zero; real time runs on.
  void SetSuspended(bool suspended) { suspended_ = suspended; }
  bool Suspended() const { return suspended_; }

  // Tests fix the UTC clock with this; null goes back to the system clock.
  void SetUtcSource(std::function<int64_t()> source) { utcSource_ = std::move(source); }

  // --- driven by the frame loop ---
  void BeginFrame(float measuredSeconds);
  // Adds the frame's duration to the fixed-step accumulator and returns how many fixed steps
  // are due (at most maxSteps; the rest of a long backlog is dropped).
  int TakeFixedSteps(int maxSteps = 8);
  void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }

 private:
  double playTime_ = 0;
  double realTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDelta_ = 0;
  double accumulator_ = 0;
  int64_t frameCount_ = 0;
  int targetFrameRate_ = 0;
  bool vsync_ = true;
  bool suspended_ = false;
  bool inFixedStep_ = false;
  std::function<int64_t()> utcSource_;
};

}  // namespace engine
