#pragma once
// The car market's design data (asset "Map/Config") and the offers it makes: how many offers
// the map keeps over the time of day, how long an offer lasts, how worn its car may be at the
// player's level, and the shuffle bag that picks each offer's car variant.
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Curve.h"
#include "rules/business/MapOffer.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarVectors.h"

namespace engine {
class Assets;
class Random;
}  // namespace engine

class MapConfig {
 public:
  static constexpr const char* PATH = "Map/Config";

  // Target number of offers over the raw time of day (minutes since the day's start).
  engine::Curve offersMaxCountCurve;
  // Lifetime of an offer in running-clock seconds: x = shortest, y = longest.
  Float2 offerTimeRange{90, 180};
  // Highest damage value of a new offer's car over the player's level (0-based).
  engine::Curve conditionsCurveMax;

  // What offers are made with: the assets of the car models, the random source, the running
  // clock now and the variants the player has unlocked.
  struct Context {
    engine::Assets* assets = nullptr;
    engine::Random* random = nullptr;
    float now = 0;
    std::vector<std::string> unlockedTemplates;
  };

  // A copy of the asset (the controller keeps its own, with its own bag); an empty config
  // with a logged error when the asset is missing.
  static MapConfig Load(engine::Assets& assets);

  // The curve at `time` (halves to even) less `current`; none (empty) when that is not above 0.
  std::vector<MapOfferPtr> GetOffers(int32_t current, int32_t time, int32_t level,
                                     Context& context);
  // One offer; null (with a warning) when no variant can be drawn or its model is missing.
  MapOfferPtr CreateOffer(int32_t level, Context& context);
  // The head of the bag, refilled in random order from the unlocked variants when empty;
  // null when nothing is unlocked. An id that names no variant is skipped with a warning.
  CarTemplatePtr GetCarTemplateRandom(Context& context);

  // The draw queue: in memory only, empty at the start.
  const std::deque<std::string>& Templates() const { return templates_; }

  template <class V>
  void Fields(V& v) {
    v("offersMaxCountCurve", offersMaxCountCurve);
    v("offerTimeRange", offerTimeRange);
    v("conditionsCurveMax", conditionsCurveMax);
  }

 private:
  void Warn(const std::string& message);

  std::deque<std::string> templates_;
  std::set<std::string> warned_;
};
