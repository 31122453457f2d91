/*
 * Loads the paintshop's stored level and answers price and text questions from its configuration.
 * The level is the only thing stored; prices and the unlock level are read from the configuration
 * at each call.
 */
#include "rules/progression/Paintshop.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"
#include "rules/text/Localization.h"

std::shared_ptr<const PaintshopConfig> PaintshopConfig::Find(engine::Assets& assets) {
  return assets.Config<PaintshopConfig>(PATH);
}

Paintshop::Paintshop(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(PaintshopConfig::Find(assets)) {
  data = std::make_shared<Data>(Load<Data>());
  // A level past the designer's table (when there is one) is brought back to its top.
  const auto top = config->levels.empty() ? std::numeric_limits<int32_t>::max()
                                          : static_cast<int32_t>(config->levels.size());
  engine::ClampLoaded(data->level, 0, top, "paintshop level");
}

int32_t PaintshopConfig::GetBodyPaintPrice(int32_t colorType) const {
  // Three prices make types 0 to 2 valid. The caller cannot tell the 0 returned for others from a
  // configured price of 0; only the log shows it.
  if (colorType < 0 || colorType >= static_cast<int32_t>(bodyPaintPrices.size())) {
    engine::Log::Warning("Paintshop: no body paint price for colour type " +
                         std::to_string(colorType));
    return 0;
  }
  return bodyPaintPrices[static_cast<size_t>(colorType)];
}

// Levels count from 0, so the default unlock level 3 is shown as 4.
std::string Paintshop::UnlockLevelText() const {
  return engine::FormatText(Localization::GetText("Locked_descr"), {UnlockLevel() + 1});
}
