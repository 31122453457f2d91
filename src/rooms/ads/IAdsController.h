#pragma once
// The contract every screen that offers a video keeps to: ask whether a placement is ready,
// show it, and learn from one callback how it ended. The main scene's AdsController implements
// it; tests use test::FakeAds (tests/support/FakeAds.h).
//
//   IAdsController* ads = IAdsController::Find();          // once, when the screen starts
//   videoButton->interactable = ads && ads->Ready(AdPlacement::CarSale);
//   ...
//   videoButton->interactable = false;                      // before Show: one press, one video
//   MusicBox::Fade(false);
//   ads->Show(AdPlacement::CarSale, [this](AdResult result) {
//     MusicBox::Fade(true);
//     if (Rewarded(result)) SellAtVideoPrice();             // only a finished video pays
//     RefreshButtons();
//   });
#include <cstdint>
#include <functional>

#include "rules/services/AdPlacement.h"

// How a showing ended. Finished: watched to the end (the only result that pays). Skipped: the
// player closed it early. Failed: nothing could be shown, the service reported a fault, the
// placement was not ready, or the service never answered within the bounded wait.
enum class AdResult : int32_t { Finished = 0, Skipped = 1, Failed = 2 };

inline bool Rewarded(AdResult result) {
  return result == AdResult::Finished;
}

using AdCallback = std::function<void(AdResult result)>;

class IAdsController {
 public:
  virtual ~IAdsController();

  // True when a video can be offered at the placement now: the player offers videos (the
  // settings switch), the placement's cooldown has passed, interstitials are allowed, and the
  // video service has one ready. Use it to enable a video button, and at the day end to decide
  // whether to show anything at all.
  virtual bool Ready(AdPlacement placement) = 0;
  // Shows the placement's video: a loading overlay first, then the video. `callback` (may be
  // empty) is called exactly once with how it ended. When the placement is not ready, or
  // another showing is still running, nothing is shown and the callback runs at once with
  // Failed, before Show returns.
  virtual void Show(AdPlacement placement, AdCallback callback) = 0;
  // True from Show until its callback has run.
  virtual bool Showing() const = 0;

  // The ads of the running game: the AdsController of the main scene, or the test double a
  // test has made. Null while there is none; offer no video then.
  static IAdsController* Find();

 protected:
  IAdsController() = default;
  IAdsController(const IAdsController&) = default;
  IAdsController& operator=(const IAdsController&) = default;
  // Implementations make themselves the one Find returns while they live; the latest one wins,
  // and the previous one is found again once it goes.
  void Register();
  void Unregister();
};
