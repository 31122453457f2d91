#pragma once
// Told by the experience model when the level or the experience changes.
#include <cstdint>

class IExperienceListener {
 public:
  virtual ~IExperienceListener() = default;
  // rate is the progress through the current level, 0 to 1.
  virtual void OnChanged(int32_t level, int32_t exp, float rate) = 0;
};
