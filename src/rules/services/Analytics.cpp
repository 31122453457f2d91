/*
 * Forwards play events to the analytics service last given to SetService. The pointer lives in
 * Current(), and while it is null events are dropped, not queued. Mission and level-up events go
 * through Level as standard events; the others go through Custom under a fixed name with named
 * parameters.
 */
#include "rules/services/Analytics.h"

#include <vector>

#include "engine/services/AnalyticsService.h"

namespace {

// Returns a reference so that SetService can assign through it. The pointer is not owned: the
// service must stay alive until SetService replaces or clears it.
engine::AnalyticsService*& Current() {
  static engine::AnalyticsService* service = nullptr;
  return service;
}

void Level(engine::AnalyticsLevelEvent event, int32_t value) {
  if (engine::AnalyticsService* service = Current()) service->LevelEvent(event, value);
}

void Custom(const char* name, std::vector<engine::AnalyticsParam> params) {
  if (engine::AnalyticsService* service = Current()) service->CustomEvent(name, params);
}

void Upgraded(const char* name, int32_t index, int32_t level) {
  // Leaves before the parameter list is built, a cost that the test inside Custom would come too
  // late to avoid.
  if (!Current()) return;
  // Braces reject narrowing; widening int32_t to int64_t keeps every value.
  Custom(name, {{"index", int64_t{index}}, {"level", int64_t{level}}});
}

}  // namespace

void Analytics::SetService(engine::AnalyticsService* service) {
  Current() = service;
}

engine::AnalyticsService* Analytics::Service() {
  return Current();
}

void Analytics::MissionStart(int32_t index) {
  Level(engine::AnalyticsLevelEvent::LevelStart, index);
}

void Analytics::MissionCancel(int32_t index) {
  Level(engine::AnalyticsLevelEvent::LevelQuit, index);
}

void Analytics::MissionFinish(int32_t index) {
  Level(engine::AnalyticsLevelEvent::LevelComplete, index);
}

void Analytics::Levelup(int32_t level) {
  Level(engine::AnalyticsLevelEvent::LevelUp, level);
}

void Analytics::CarRepaired(const std::string& id, int32_t level, int32_t condition) {
  if (!Current()) return;
  Custom("car_repaired",
         {{"id", id}, {"level", int64_t{level}}, {"condition", int64_t{condition}}});
}

void Analytics::JobFinished(const std::string& id, int32_t level, int32_t difficulty,
                            int32_t speed) {
  if (!Current()) return;
  Custom("job_finished", {{"id", id},
                          {"level", int64_t{level}},
                          {"difficulty", int64_t{difficulty}},
                          {"speed", int64_t{speed}}});
}

void Analytics::WorkshopUpgraded(int32_t index, int32_t level) {
  Upgraded("workshop_upgraded", index, level);
}

void Analytics::PaintshopUpgraded(int32_t index, int32_t level) {
  Upgraded("paintshop_upgraded", index, level);
}

void Analytics::GarageUpgraded(int32_t index, int32_t level) {
  Upgraded("garage_upgraded", index, level);
}

void Analytics::WarehouseUpgraded(int32_t index, int32_t level) {
  Upgraded("warehouse_upgraded", index, level);
}
