/*
 * Turns the stored day events into live event objects once the asset is read, then answers from
 * that list which event a day has and what the rent costs per day.
 */
#include "rules/progression/ProgressConfig.h"

#include <algorithm>
#include <climits>

#include "engine/assets/Assets.h"

std::shared_ptr<const ProgressConfig> ProgressConfig::Find(engine::Assets& assets) {
  return assets.Config<ProgressConfig>(PATH);
}

void ProgressConfig::AfterRead() {
  eventList_.clear();
  for (const ProgressEventData& data : events)
    eventList_.push_back(data.Create());
}

int32_t ProgressConfig::DailyRent(int32_t level) const {
  int64_t total = 0;
  for (const ProgressEventPtr& event : eventList_) {
    const auto* rent = dynamic_cast<const ProgressEventRent*>(event.get());
    if (rent == nullptr || rent->repeat <= 0) continue;
    const int64_t charge = rent->PriceAt(level).amount;
    // Each event is rounded up separately: a charge of 100 every 7 days adds (100 + 6) / 7 = 15.
    total += (charge + rent->repeat - 1) / rent->repeat;
  }
  return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

ProgressEventPtr ProgressConfig::GetEvent(int32_t day) const {
  for (const ProgressEventPtr& event : eventList_)
    if (event->InCondition(day)) return event;
  return nullptr;
}
