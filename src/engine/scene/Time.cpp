#include "engine/scene/Time.h"

#include <algorithm>
#include <chrono>

namespace engine {

Time::Time() = default;

int64_t Time::UtcNowFileTime() const {
  if (utcSource_) return utcSource_();
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  return kFileTimeUnixEpoch +
         std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

double Time::CapWaitSeconds(double elapsedSeconds) const {
  if (targetFrameRate_ <= 0) return 0;
  return std::max(0.0, 1.0 / targetFrameRate_ - elapsedSeconds);
}

void Time::BeginFrame(float measuredSeconds) {
  unscaledDelta_ = std::max(0.0f, measuredSeconds);
  realTime_ += unscaledDelta_;
  deltaTime_ = suspended_ ? 0.0f : std::min(unscaledDelta_, kMaxDeltaTime);
  playTime_ += deltaTime_;
  ++frameCount_;
}

int Time::TakeFixedSteps(int maxSteps) {
  // The frame's duration and the step are both floats; a frame of exactly one step (in
  // float) gives exactly one step.
  const double step = static_cast<double>(kFixedStep);
  accumulator_ += static_cast<double>(deltaTime_);
  int steps = 0;
  while (accumulator_ + 1e-9 >= step && steps < maxSteps) {
    accumulator_ -= step;
    ++steps;
  }
  if (accumulator_ + 1e-9 >= step) accumulator_ = 0;  // a backlog beyond maxSteps is dropped
  if (accumulator_ < 0) accumulator_ = 0;
  return steps;
}

}  // namespace engine
