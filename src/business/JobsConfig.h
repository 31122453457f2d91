#pragma once
// The designer's settings of the job generator.
#include <cstdint>
#include <memory>

namespace engine {
class Assets;
}

struct JobsConfig {
  static constexpr const char* PATH = "Jobs";

  // Offers made at each day change.
  int32_t maxJobsPerDay = 3;
  // Experience level (0-based) from which jobs are offered.
  int32_t unlockLevel = 6;
  // Number of client request texts.
  int32_t dialogsCount = 10;
  // Experience per point of summed condition class.
  int32_t conditionExp = 35;
  // Time budget per minute of the car's repair time.
  float timeRate = 3.0f;

  static std::shared_ptr<const JobsConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("maxJobsPerDay", maxJobsPerDay);
    v("unlockLevel", unlockLevel);
    v("dialogsCount", dialogsCount);
    v("conditionExp", conditionExp);
    v("timeRate", timeRate);
  }
};
