/*
 * Loads the workshop's saved level, fits it to the configured upgrade table and builds the texts
 * that name the experience level a locked feature needs.
 */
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
    : Facility(store), config(WorkshopConfig::Find(assets)) {
  data = std::make_shared<Data>(Load<Data>());
  // A level past the designer's table (when there is one) is brought back to its top.
  const auto top = config->levels.empty() ? std::numeric_limits<int32_t>::max()
                                          : static_cast<int32_t>(config->levels.size());
  // The top is the table size, not the size minus one, because entry i is the upgrade from level i
  // to i + 1: three entries allow levels 0 to 3.
  engine::ClampLoaded(data->level, 0, top, "workshop level");
}

namespace {

std::string LockedLevelText(int32_t level) {
  // A configured level of 2 is shown as 3.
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
