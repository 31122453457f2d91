#pragma once
// The video service's identifiers (the "VantorAds" asset): the game's id at the service and
// the service's id of each placement.
#include <memory>
#include <string>
#include <vector>

#include "rules/services/AdPlacement.h"

namespace engine {
class Assets;
}

struct AdsProviderVantorConfig {
  static constexpr const char* PATH = "VantorAds";

  struct Placement {
    AdPlacement placement = AdPlacement::DayEnd;
    std::string id;

    template <class V>
    void Fields(V& v) {
      v("placement", placement);
      v("id", id);
    }
  };

  std::string gameIdAndroid;
  // Kept for the phone build of the other store; not used.
  std::string gameIdIOS;
  std::vector<Placement> placements;

  static std::shared_ptr<const AdsProviderVantorConfig> Find(engine::Assets& assets);

  // The id of the last entry of that placement; "" when there is none.
  std::string GetPlacementId(AdPlacement placement) const;
  const std::string& GetGameId() const { return gameIdAndroid; }

  template <class V>
  void Fields(V& v) {
    v("gameIdAndroid", gameIdAndroid);
    v("gameIdIOS", gameIdIOS);
    v("placements", placements);
  }
};
