#include "rules/progression/Paintshop.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"

std::shared_ptr<const PaintshopConfig> PaintshopConfig::Find(engine::Assets& assets) {
  return assets.Config<PaintshopConfig>(PATH);
}

Paintshop::Paintshop(engine::KeyValueStore& store, engine::Assets& assets)
    : Facility(store), config(PaintshopConfig::Find(assets)) {
  data = std::make_shared<Data>(Load<Data>());
}

int32_t PaintshopConfig::GetBodyPaintPrice(int32_t colorType) const {
  if (colorType < 0 || colorType >= static_cast<int32_t>(bodyPaintPrices.size())) {
    engine::Log::Warning("Paintshop: no body paint price for colour type " +
                         std::to_string(colorType));
    return 0;
  }
  return bodyPaintPrices[static_cast<size_t>(colorType)];
}

std::string Paintshop::UnlockLevelText() const {
  return engine::FormatText(Localization::GetText("Locked_descr"), {UnlockLevel() + 1});
}
