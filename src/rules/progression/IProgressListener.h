#pragma once
// Told by the day clock when the time or the day changes.
#include <cstdint>

class IProgressListener {
 public:
  virtual ~IProgressListener() = default;
  // The clock time in minutes after midnight.
  virtual void OnTimeChanged(int32_t time) = 0;
  virtual void OnDayChanged(int32_t day) = 0;
};
