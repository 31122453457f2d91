#pragma once
// What the game asks of the video advertisements: whether a placement has a video ready, and
// to show it and call back when it closes (rewarded: watched to its end). The ads controller
// implements it; callers hold a pointer, and with none no video is ever offered.
#include <functional>

#include "rules/services/AdPlacement.h"

class IVideoAds {
 public:
  virtual ~IVideoAds() = default;
  virtual bool Ready(AdPlacement placement) = 0;
  // `callback` may be empty.
  virtual void Show(AdPlacement placement, std::function<void(bool rewarded)> callback) = 0;
};
