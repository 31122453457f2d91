#pragma once
// The analytics service of the desktop game and the career simulator: every event becomes one
// JSON line appended to a file (analytics.jsonl in the data folder), so designers can read a
// career's events with any text tool:
//
//   {"time":"2024-05-01T10:00:00Z","event":"level_up","value":3}
//   {"time":"2024-05-01T10:04:12Z","event":"car_repaired","params":{"id":"hatch","level":3,"condition":2}}
//
// The file is bounded: a line that would take it past `limitBytes` first moves it aside to
// "<stem>.1<ext>" (replacing the one kept before), so at most two files of about the limit
// exist. A write that fails is logged once and the event is dropped; play goes on.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/services/AnalyticsService.h"

namespace engine {

class Clock;

class AnalyticsFile : public AnalyticsService {
 public:
  static constexpr uint64_t kDefaultLimitBytes = uint64_t{1024} * 1024;

  // `clock` stamps the lines (UTC); null writes no time.
  AnalyticsFile(std::filesystem::path path, const Clock* clock,
                uint64_t limitBytes = kDefaultLimitBytes);

  void LevelEvent(AnalyticsLevelEvent event, int32_t value) override;
  void CustomEvent(std::string_view name, const std::vector<AnalyticsParam>& params) override;

  const std::filesystem::path& Path() const { return path_; }
  // Where the previous file is kept after a rotation.
  std::filesystem::path RotatedPath() const;
  uint64_t Size() const { return size_; }

 private:
  std::string Begin(std::string_view name) const;
  void Append(std::string line);

  std::filesystem::path path_;
  const Clock* clock_;
  uint64_t limit_;
  uint64_t size_ = 0;
  bool failureLogged_ = false;
};

// "YYYY-MM-DDTHH:MM:SSZ" of a UTC file time (100 ns since 1601).
std::string FileTimeToIsoUtc(int64_t fileTime);

}  // namespace engine
