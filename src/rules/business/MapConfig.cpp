#include "rules/business/MapConfig.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

// Car condition classes run from 1 (good) to 5 (junk) on the market.
constexpr float kBestDamage = 1.0f;
constexpr float kWorstDamage = 5.0f;

}  // namespace

MapConfig MapConfig::Load(engine::Assets& assets) {
  std::string error;
  auto config = assets.Config<MapConfig>(PATH, &error);
  if (!error.empty()) engine::Log::Error("asset \"" + std::string(PATH) + "\": " + error);
  return config ? MapConfig(*config) : MapConfig();
}

std::vector<MapOfferPtr> MapConfig::GetOffers(int32_t current, int32_t time, int32_t level,
                                              Context& context) {
  const int32_t target = engine::RoundToInt(offersMaxCountCurve.Evaluate(static_cast<float>(time)));
  const int64_t wanted = int64_t{target} - int64_t{current};
  std::vector<MapOfferPtr> offers;
  for (int64_t i = 0; i < wanted; ++i) {
    MapOfferPtr offer = CreateOffer(level, context);
    // Without a variant to draw, further tries would fail the same way.
    if (!offer) break;
    offers.push_back(std::move(offer));
  }
  return offers;
}

MapOfferPtr MapConfig::CreateOffer(int32_t level, Context& context) {
  if (context.assets == nullptr || context.random == nullptr) {
    engine::Log::Error("MapConfig.CreateOffer needs the assets and a random source");
    return nullptr;
  }
  CarTemplatePtr carTemplate = GetCarTemplateRandom(context);
  if (!carTemplate) {
    Warn("Car market: no unlocked car variant to offer");
    return nullptr;
  }
  CarConfigPtr config = CarConfig::Find(*context.assets, carTemplate->carId);
  if (!config || config->carModel.Parts().empty()) {
    Warn("Car market: the model \"" + carTemplate->carId + "\" of variant \"" + carTemplate->id +
         "\" is missing; no offer made");
    return nullptr;
  }
  engine::Random& random = *context.random;
  // A curve below the best class (or above the worst) is a content slip: keep to the scale.
  const float worst =
      std::clamp(conditionsCurveMax.Evaluate(static_cast<float>(level)), kBestDamage, kWorstDamage);
  const float damage = random.Range(kBestDamage, worst);
  const float low = std::max(0.0f, std::min(offerTimeRange.x, offerTimeRange.y));
  const float high = std::max(low, std::max(offerTimeRange.x, offerTimeRange.y));

  auto offer = std::make_shared<MapOffer>();
  offer->startTime = context.now;
  offer->endTime = context.now + random.Range(low, high);
  offer->carData =
      config->CreateCarData(*carTemplate, damage, *CarConditions::Find(*context.assets), random);
  if (!offer->carData) return nullptr;
  return offer;
}

CarTemplatePtr MapConfig::GetCarTemplateRandom(Context& context) {
  // Ids that name no variant are skipped; one whole filling of the bag without a variant
  // means there is none to draw.
  bool refilled = false;
  for (;;) {
    if (templates_.empty()) {
      if (refilled) return nullptr;
      refilled = true;
      std::vector<std::string> copy = context.unlockedTemplates;
      while (!copy.empty()) {
        const auto index =
            static_cast<size_t>(context.random->Range(0, static_cast<int32_t>(copy.size())));
        templates_.push_back(copy[index]);
        copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(index));
      }
      if (templates_.empty()) return nullptr;
    }
    const std::string id = templates_.front();
    templates_.pop_front();
    if (CarTemplatePtr item = CarTemplates::GetItem(id)) return item;
    Warn("Car market: the unlocked variant \"" + id + "\" does not exist");
  }
}

void MapConfig::Warn(const std::string& message) {
  // The check runs every game minute: a fault in the data is told once, not every minute.
  if (warned_.insert(message).second) engine::Log::Warning(message);
}
