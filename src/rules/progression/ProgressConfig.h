#pragma once
// The designer's settings of the working day: its length and the clock time at which it starts.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/progression/ProgressEvent.h"

namespace engine {
class Assets;
}

struct ProgressConfig {
  static constexpr const char* PATH = "Progress";

  // Length of a working day in minutes.
  int32_t time = 720;
  // Clock time at which the day starts, in minutes after midnight (09:00).
  int32_t timeOffset = 540;
  // The day events in their stored form, in the order they are tried.
  std::vector<ProgressEventData> events;

  static std::shared_ptr<const ProgressConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("timeOffset", timeOffset);
    v("events", events);
  }
  // Builds the events of their kinds once the asset is read.
  void AfterRead();

  // The first event whose condition holds on that day, or null. At most one event a day.
  ProgressEventPtr GetEvent(int32_t day) const;
  const std::vector<ProgressEventPtr>& Events() const { return eventList_; }
  // What a working day costs in rent at a level: every repeating rent event's charge spread
  // over its period, rounded up. A rent charged once is not a running cost.
  int32_t DailyRent(int32_t level) const;

 private:
  std::vector<ProgressEventPtr> eventList_;
};
