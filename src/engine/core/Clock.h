#pragma once
// Time as the game sees it. The frame loop advances it; tests use ManualClock.
#include <cstdint>

namespace engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds of play since start-up (stops while the app is suspended).
  virtual double PlayTime() const = 0;
  // Seconds since the application started, running on while suspended.
  virtual double RealTime() const = 0;
  // Duration of the current frame in seconds.
  virtual float DeltaTime() const = 0;
  // Now in UTC as a file time: 100-nanosecond intervals since 1601-01-01 00:00 UTC.
  virtual int64_t UtcNowFileTime() const = 0;
};

// A clock whose values are set by hand: the headless frame loop and tests drive it.
class ManualClock : public Clock {
 public:
  double PlayTime() const override { return playTime_; }
  double RealTime() const override { return realTime_; }
  float DeltaTime() const override { return deltaTime_; }
  int64_t UtcNowFileTime() const override { return utcNow_; }

  // Advances play and real time by dt and makes dt the frame's duration.
  void Advance(float dt) {
    deltaTime_ = dt;
    playTime_ += dt;
    realTime_ += dt;
    utcNow_ += static_cast<int64_t>(static_cast<double>(dt) * 1e7);
  }
  void SetUtcNow(int64_t fileTime) { utcNow_ = fileTime; }
  void SetDeltaTime(float dt) { deltaTime_ = dt; }

 private:
  double playTime_ = 0;
  double realTime_ = 0;
  float deltaTime_ = 0;
  int64_t utcNow_ = 0;
};

// File time of the Unix epoch (1970-01-01 00:00 UTC).
inline constexpr int64_t kFileTimeUnixEpoch = 116444736000000000LL;

}  // namespace engine
