#pragma once
// What the sale dialog needs of the game's videos: whether the car-sale placement has a video
// ready now, and to show it and hear once how it ended. Only a video watched to the end pays.
// The game's ads controller stands behind it; while the game has none the dialog's field is
// null and the video way stays closed, saying why.
#include <functional>

enum class SaleVideoResult { Finished, Skipped, Failed };

class ISaleVideo {
 public:
  virtual ~ISaleVideo() = default;
  virtual bool Ready() = 0;
  // `done` runs exactly once.
  virtual void Show(std::function<void(SaleVideoResult)> done) = 0;
};
