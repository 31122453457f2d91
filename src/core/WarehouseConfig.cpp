/*
 * Gets the shared config from the assets by its fixed path, and passes itself along when a trash
 * item is made.
 */
#include "core/WarehouseConfig.h"

#include "cars/WarehousePartInfo.h"
#include "engine/assets/Assets.h"

std::shared_ptr<const WarehouseConfig> WarehouseConfig::Find(engine::Assets& assets) {
  return assets.Config<WarehouseConfig>(PATH);
}

WarehousePartInfo WarehouseConfig::GetTrashItem(CarPartDataPtr data) const {
  return WarehousePartInfo::GetTrashItem(*this, std::move(data));
}
