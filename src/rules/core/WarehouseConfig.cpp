/*
 * Fetches the settings asset and leaves building the trash item to WarehousePartInfo, passing
 * these settings along.
 */
#include "rules/core/WarehouseConfig.h"

#include "engine/assets/Assets.h"
#include "rules/core/WarehousePartInfo.h"

std::shared_ptr<const WarehouseConfig> WarehouseConfig::Find(engine::Assets& assets) {
  return assets.Config<WarehouseConfig>(PATH);
}

WarehousePartInfo WarehouseConfig::GetTrashItem(CarPartDataPtr data) const {
  return WarehousePartInfo::GetTrashItem(*this, std::move(data));
}
