#pragma once
// The play events the game reports: story-mission progress, level-ups, repaired cars, finished
// jobs and facility upgrades. Each operation sends one event at once to the analytics service
// and returns; nothing is stored and play never depends on it. The facade sends them from the
// operations that make these things happen, so the game and the career simulator report the
// same events.
#include <cstdint>
#include <string>

namespace engine {
class AnalyticsService;
}

class Analytics {
 public:
  Analytics() = delete;

  // Where the events go; null (the default) sends them nowhere. Not owned.
  static void SetService(engine::AnalyticsService* service);
  static engine::AnalyticsService* Service();

  // Standard level events: the mission index, or the level before the increase.
  static void MissionStart(int32_t index);
  static void MissionCancel(int32_t index);
  static void MissionFinish(int32_t index);
  static void Levelup(int32_t level);
  // Custom events with their parameters in this order.
  static void CarRepaired(const std::string& id, int32_t level, int32_t condition);
  static void JobFinished(const std::string& id, int32_t level, int32_t difficulty, int32_t speed);
  static void WorkshopUpgraded(int32_t index, int32_t level);
  static void PaintshopUpgraded(int32_t index, int32_t level);
  static void GarageUpgraded(int32_t index, int32_t level);
  static void WarehouseUpgraded(int32_t index, int32_t level);
};
