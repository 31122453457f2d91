#include "rules/progression/Workshop.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"
#include "rules/text/Localization.h"

std::shared_ptr<const WorkshopConfig> WorkshopConfig::Find(engine::Assets& assets) {
  return assets.Config<WorkshopConfig>(PATH);
}

Workshop::Workshop(engine::KeyValueStore& store, engine::Assets& assets)
    : config(WorkshopConfig::Find(assets)), store_(store) {
  data = std::make_shared<Data>(Load());
  // A level past the designer's table (when there is one) is brought back to its top.
  const auto top = config->levels.empty() ? std::numeric_limits<int32_t>::max()
                                          : static_cast<int32_t>(config->levels.size());
  engine::ClampLoaded(data->level, 0, top, "workshop level");
}

Workshop::Data Workshop::Load() const {
  return engine::LoadRecord<Data>(store_, KEY);
}

void Workshop::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

int32_t WorkshopConfig::UpgradeLevel(int32_t level) const {
  if (levels.empty()) return 0;
  return levels[static_cast<size_t>(
                    std::clamp<int32_t>(level, 0, static_cast<int32_t>(levels.size()) - 1))]
      .minLevel;
}

Money WorkshopConfig::UpgradePrice(int32_t level) const {
  if (levels.empty()) return Money::Cash(0);
  return levels[static_cast<size_t>(
                    std::clamp<int32_t>(level, 0, static_cast<int32_t>(levels.size()) - 1))]
      .price;
}

namespace {

std::string LockedLevelText(int32_t level) {
  return engine::FormatText(Localization::GetText("Locked_descr"), {level + 1});
}

}  // namespace

std::string Workshop::UpgradeLevelText() const {
  return LockedLevelText(UpgradeLevel());
}

std::string Workshop::MapUnlockLevelText() const {
  return LockedLevelText(MapUnlockLevel());
}

std::string Workshop::WaitUnlockLevelText() const {
  return LockedLevelText(WaitUnlockLevel());
}

void Workshop::Upgrade() {
  data->level += 1;
  Save();
}
