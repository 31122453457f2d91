#pragma once
// The designer's settings of the video placements.
#include <cstdint>
#include <memory>
#include <vector>

#include "rules/records/Money.h"
#include "rules/services/AdPlacement.h"

namespace engine {
class Assets;
}

struct AdsConfig {
  static constexpr const char* PATH = "Ads";

  struct AdConfig {
    AdPlacement placement = AdPlacement::DayEnd;
    AdType type = AdType::Interstitial;
    // Seconds before the placement may be shown again.
    int32_t cooldown = 0;

    template <class V>
    void Fields(V& v) {
      v("placement", placement);
      v("type", type);
      v("cooldown", cooldown);
    }
  };

  // Passed to the video service when it starts.
  bool debug = false;
  bool test = false;
  bool childDirectedTreatment = false;
  // First game day on which videos may be shown.
  int32_t minDay = 3;
  // The reward of the bonus-money video.
  Money bonusMoneyVideoAmount;
  // One entry per placement.
  std::vector<AdConfig> items;

  static std::shared_ptr<const AdsConfig> Find(engine::Assets& assets);

  // The first entry of that placement, or null.
  const AdConfig* GetItem(AdPlacement placement) const;

  template <class V>
  void Fields(V& v) {
    v("debug", debug);
    v("test", test);
    v("childDirectedTreatment", childDirectedTreatment);
    v("minDay", minDay);
    v("bonusMoneyVideoAmount", bonusMoneyVideoAmount);
    v("items", items);
  }
};
