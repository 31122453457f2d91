#pragma once
// A stand-in for the game's ads in tests of the screens that offer videos. While it lives,
// IAdsController::Find() returns it. Every placement is ready unless the test says otherwise;
// a showing stays open until the test ends it (Finish), or ends at once when `autoResult` is
// set, as the real controller would after its loading overlay and the video.
//
//   test::FakeAds ads;
//   ads.SetReady(AdPlacement::CarSale, true);
//   screen->VideoButtonClicked();
//   ASSERT_EQ(ads.shown, std::vector<AdPlacement>{AdPlacement::CarSale});
//   ads.Finish(AdResult::Finished);        // the reward is paid now, once
#include <deque>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "rooms/ads/IAdsController.h"

namespace test {

class FakeAds : public IAdsController {
 public:
  FakeAds() { Register(); }
  ~FakeAds() override = default;
  FakeAds(const FakeAds&) = delete;
  FakeAds& operator=(const FakeAds&) = delete;

  // Placements asked about before a SetReady are ready.
  void SetReady(AdPlacement placement, bool ready) { ready_[placement] = ready; }
  void SetAllReady(bool ready) {
    for (AdPlacement p : {AdPlacement::DayEnd, AdPlacement::CarSale, AdPlacement::MoneyBonus,
                          AdPlacement::CarDiagnose})
      ready_[p] = ready;
  }

  bool Ready(AdPlacement placement) override {
    asked.push_back(placement);
    auto it = ready_.find(placement);
    return it == ready_.end() || it->second;
  }

  // Keeps the contract's rules: not ready or busy ends at once with Failed.
  void Show(AdPlacement placement, AdCallback callback) override {
    if (!Ready(placement) || Showing()) {
      refused.push_back(placement);
      if (callback) callback(AdResult::Failed);
      return;
    }
    shown.push_back(placement);
    open_.emplace_back(placement, std::move(callback));
    if (autoResult) Finish(*autoResult);
  }

  bool Showing() const override { return !open_.empty(); }

  // Ends the open showing with `result` and calls its callback (nothing when none is open).
  void Finish(AdResult result) {
    if (open_.empty()) return;
    AdCallback callback = std::move(open_.front().second);
    open_.pop_front();
    results.push_back(result);
    if (callback) callback(result);
  }

  // When set, every showing ends at once with this result.
  std::optional<AdResult> autoResult;
  // Placements in the order they were asked about, shown, refused; results in order given.
  std::vector<AdPlacement> asked;
  std::vector<AdPlacement> shown;
  std::vector<AdPlacement> refused;
  std::vector<AdResult> results;

 private:
  std::map<AdPlacement, bool> ready_;
  std::deque<std::pair<AdPlacement, AdCallback>> open_;
};

}  // namespace test
