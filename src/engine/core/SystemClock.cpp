/*
 * Measures real time from construction, reads UTC as file time, and adds up play time frame by
 * frame.
 */
#include "engine/core/SystemClock.h"

#include <cmath>

namespace engine {

SystemClock::SystemClock() : start_(std::chrono::steady_clock::now()) {}

double SystemClock::RealTime() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

int64_t SystemClock::UtcNowFileTime() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  auto sinceUnixEpoch = std::chrono::system_clock::now().time_since_epoch();
  // A tick is 100 ns, so one second after the Unix epoch adds 10,000,000.
  return kFileTimeUnixEpoch + std::chrono::duration_cast<Ticks>(sinceUnixEpoch).count();
}

void SystemClock::BeginFrame(float dt) {
  // One infinite dt would leave playTime_ infinite for good.
  deltaTime_ = !paused_ && dt > 0 && std::isfinite(dt) ? dt : 0.0f;
  playTime_ += deltaTime_;
}

}  // namespace engine
