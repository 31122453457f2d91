#pragma once
// The game's real clock. The frame loop calls BeginFrame with each frame's measured duration;
// play time adds up those durations except while paused (the app is in the background). Real
// time runs on the monotonic clock from construction; UTC comes from the system clock.
#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

class SystemClock : public Clock {
 public:
  SystemClock();

  double PlayTime() const override { return playTime_; }
  double RealTime() const override;
  float DeltaTime() const override { return deltaTime_; }
  int64_t UtcNowFileTime() const override;

  // Starts a frame that lasted dt seconds. While paused, or for a dt that is not a positive finite
  // number, the frame's duration is 0 and play time stands still.
  void BeginFrame(float dt);
  void SetPaused(bool paused) { paused_ = paused; }
  bool Paused() const { return paused_; }

 private:
  std::chrono::steady_clock::time_point start_;
  double playTime_ = 0;
  float deltaTime_ = 0;
  bool paused_ = false;
};

}  // namespace engine
