#pragma once
// The analytics event service: the standard level events, each carrying one integer, and
// custom events with named parameters in a fixed order. Sending returns at once; nothing
// comes back.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

enum class AnalyticsLevelEvent : int32_t {
  LevelStart = 0,
  LevelQuit = 1,
  LevelComplete = 2,
  LevelUp = 3
};

// "level_start", "level_quit", "level_complete", "level_up".
const char* AnalyticsLevelEventName(AnalyticsLevelEvent event);

struct AnalyticsParam {
  std::string name;
  std::variant<int64_t, std::string> value;
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LevelEvent(AnalyticsLevelEvent event, int32_t value) = 0;
  virtual void CustomEvent(std::string_view name, const std::vector<AnalyticsParam>& params) = 0;
};

}  // namespace engine
