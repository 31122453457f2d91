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
  // The longest cooldown a placement may have (seven days); longer ones are cut to it.
  static constexpr int32_t kMaxCooldown = 7 * 24 * 3600;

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

  // Safe values for what a designer may get wrong, each with a warning: entries of an unknown
  // placement or a repeated one are dropped; a cooldown below 0 becomes 0 and one above
  // kMaxCooldown becomes kMaxCooldown; an unknown type, or an interstitial anywhere but the
  // day end, becomes the placement's own kind (interstitial at the day end, rewarded
  // elsewhere); a negative minimum day becomes 0.
  void AfterRead();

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
