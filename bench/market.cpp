// The car market's costs with the shipped content: one offer made (a variant drawn from the
// bag and a worn car generated from its model), the check that runs every game minute when no
// offer is due, and the estimate worked out when an offer's dialog opens.
#include <benchmark/benchmark.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "rules/business/MapConfig.h"
#include "rules/business/OfferEstimate.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"

namespace {

struct Market {
  Market() {
    CarTemplates::Init(&assets);
    config = MapConfig::Load(assets);
    context.assets = &assets;
    context.random = &random;
    context.unlockedTemplates = {"minnowFactory", "minnowSport", "larkspurFactory",
                                 "brambleFactory"};
  }
  engine::Assets assets{SPANNER_DEFAULT_ASSET_DIR};
  engine::Random random{9};
  MapConfig config;
  MapConfig::Context context;
};

void BM_CreateOffer(benchmark::State& state) {
  Market market;
  for (auto _ : state) {
    MapOfferPtr offer = market.config.CreateOffer(6, market.context);
    benchmark::DoNotOptimize(offer.get());
  }
}
BENCHMARK(BM_CreateOffer)->Unit(benchmark::kMicrosecond);

void BM_OfferCheckNothingDue(benchmark::State& state) {
  Market market;
  for (auto _ : state) {
    auto offers = market.config.GetOffers(6, 300, 6, market.context);
    benchmark::DoNotOptimize(offers.data());
  }
}
BENCHMARK(BM_OfferCheckNothingDue)->Unit(benchmark::kNanosecond);

void BM_EstimateOffer(benchmark::State& state) {
  Market market;
  MapOfferPtr offer = market.config.CreateOffer(0, market.context);
  CarTemplatePtr variant = CarTemplates::GetItem(offer->carData->templateId);
  CarConfigPtr model = CarConfig::Find(market.assets, offer->carData->id);
  for (auto _ : state) {
    OfferEstimate e = EstimateOffer(*offer->carData, *variant, model->carModel, 720, 143);
    benchmark::DoNotOptimize(e.profitLow);
  }
}
BENCHMARK(BM_EstimateOffer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
