#pragma once
// The provider on the video service: one unit per configured placement (interstitial or
// rewarded as configured), the service initialised with the game's id and the test flag.
// Only the showing it opened last can close it: a late or stray report of another placement,
// or of a showing already given up, changes nothing.
#include <map>
#include <memory>
#include <optional>

#include "rooms/ads/AdUnitVantor.h"
#include "rooms/ads/AdsProvider.h"
#include "rooms/ads/AdsProviderVantorConfig.h"

namespace engine {
class VideoAdService;
}

class AdsProviderVantor : public AdsProvider {
 public:
  AdsProviderVantor() = default;
  // Its units are registered with the service: a copied node gets none.
  AdsProviderVantor(const AdsProviderVantor&) = delete;

  // The service it talks to (set before Init; not owned).
  engine::VideoAdService* service = nullptr;

  std::shared_ptr<const AdsProviderVantorConfig> config;
  std::map<AdPlacement, std::unique_ptr<AdUnit>> placements;

  void Init(bool debug, bool test, bool childDirectedTreatment) override;
  bool Ready(AdPlacement placement) override;
  void Show(AdPlacement placement) override;
  void Abandon() override;

 private:
  std::optional<AdPlacement> current_;
};
