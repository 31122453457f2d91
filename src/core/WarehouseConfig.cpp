#include "core/WarehouseConfig.h"

#include "engine/assets/Assets.h"

std::shared_ptr<const WarehouseConfig> WarehouseConfig::Find(engine::Assets& assets) {
  return assets.Config<WarehouseConfig>(PATH);
}
