#pragma once
// The designer's settings of the working day: its length and the clock time at which it starts.
#include <cstdint>
#include <memory>

namespace engine {
class Assets;
}

struct ProgressConfig {
  static constexpr const char* PATH = "Progress";

  // Length of a working day in minutes.
  int32_t time = 720;
  // Clock time at which the day starts, in minutes after midnight (09:00).
  int32_t timeOffset = 540;

  static std::shared_ptr<const ProgressConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("timeOffset", timeOffset);
  }
};
