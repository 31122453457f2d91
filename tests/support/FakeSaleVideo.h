#pragma once
// A stand-in for the game's videos in sale tests: ready or not as the test says, and a showing
// that ends when the test says, with the result it says.
#include <functional>
#include <utility>

#include "rooms/business/ISaleVideo.h"

namespace test {

class FakeSaleVideo : public ISaleVideo {
 public:
  bool ready = true;
  int shown = 0;

  bool Ready() override { return ready; }
  void Show(std::function<void(SaleVideoResult)> done) override {
    ++shown;
    pending_ = std::move(done);
  }
  bool Showing() const { return static_cast<bool>(pending_); }
  // Ends the showing in progress.
  void End(SaleVideoResult result) {
    auto done = std::move(pending_);
    pending_ = nullptr;
    if (done) done(result);
  }

 private:
  std::function<void(SaleVideoResult)> pending_;
};

}  // namespace test
