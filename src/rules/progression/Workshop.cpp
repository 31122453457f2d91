#include "rules/progression/Workshop.h"

#include "engine/assets/Assets.h"
#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"

std::shared_ptr<const WorkshopConfig> WorkshopConfig::Find(engine::Assets& assets) {
  return assets.Config<WorkshopConfig>(PATH);
}

Workshop::Workshop(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(WorkshopConfig::Find(assets)) {
  data = std::make_shared<Data>(Load<Data>());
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
