/*
 * Fetches the working day's settings from the assets by their path.
 */
#include "progression/ProgressConfig.h"

#include "engine/assets/Assets.h"

std::shared_ptr<const ProgressConfig> ProgressConfig::Find(engine::Assets& assets) {
  return assets.Config<ProgressConfig>(PATH);
}
