#include "rules/progression/ProgressConfig.h"

#include "engine/assets/Assets.h"

std::shared_ptr<const ProgressConfig> ProgressConfig::Find(engine::Assets& assets) {
  return assets.Config<ProgressConfig>(PATH);
}

void ProgressConfig::AfterRead() {
  eventList_.clear();
  for (const ProgressEventData& data : events)
    eventList_.push_back(data.Create());
}

ProgressEventPtr ProgressConfig::GetEvent(int32_t day) const {
  for (const ProgressEventPtr& event : eventList_)
    if (event->InCondition(day)) return event;
  return nullptr;
}
