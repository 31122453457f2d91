#pragma once
// One offer of the car market: a worn car for sale on the town map for a while. Offers live
// only in memory; a fresh start shows a fresh market.
#include <algorithm>
#include <memory>

#include "rules/records/CarData.h"

struct MapOffer {
  // The app's running clock (seconds since start) when the offer was made and runs out.
  float startTime = 0;
  float endTime = 0;
  // The car for sale; none once it is bought.
  CarDataPtr carData;

  // 1 at creation, falling linearly to 0 at endTime and staying 0 after it (and 1 before the
  // start, should the clock report an earlier time).
  float Progress(float now) const {
    const float span = endTime - startTime;
    if (!(span > 0)) return now < endTime ? 1.0f : 0.0f;
    return 1.0f - std::clamp((now - startTime) / span, 0.0f, 1.0f);
  }
  // Run out or bought: the next offer check withdraws it.
  bool Spent(float now) const { return now >= endTime || carData == nullptr; }
};
using MapOfferPtr = std::shared_ptr<MapOffer>;
