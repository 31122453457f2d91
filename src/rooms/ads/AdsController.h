#pragma once
// The game's ads: one controller in the main scene, reached through IAdsController::Find. When
// it first runs it makes its provider (on the video service, or the dummy one) and initialises
// it from the "Ads" configuration. It runs one showing at a time as a timed sequence:
//   1. the loading overlay (if the scene has one) for `loadingSeconds`;
//   2. the placement's cooldown starts (saved at once), whether or not a video then plays;
//   3. the provider shows the video;
//   4. frame by frame until the provider is closed, at most `maxWaitSeconds` (a service that
//      never answers ends the showing as failed, with a warning);
//   5. the overlay goes and the callback is told the result, once.
// A placement is ready only while the player offers videos (the settings switch), its cooldown
// has passed, it is not a disabled interstitial, an interstitial's day has come (the configured
// minimum day), and the provider has a video ready.
#include <memory>

#include "engine/scene/Component.h"
#include "rooms/ads/IAdsController.h"
#include "rules/services/AdPlacement.h"

namespace engine {
class VideoAdService;
}
struct AdsConfig;
class AdsProvider;
class AdLoadingScreen;

class AdsController : public engine::Component, public IAdsController {
 public:
  enum class ProviderKind { Vantor, Dummy };

  // --- designer settings ---
  ProviderKind providerKind = ProviderKind::Vantor;
  // The video service of the Vantor provider (not owned); without one there is no provider.
  engine::VideoAdService* service = nullptr;
  // Null: the scene's AdLoadingScreen, if any.
  AdLoadingScreen* loadingScreen = nullptr;
  float loadingSeconds = 2.0f;
  float maxWaitSeconds = 60.0f;

  std::shared_ptr<const AdsConfig> config;
  // Null until the controller first runs, and when it could not be made.
  AdsProvider* provider = nullptr;

  bool Ready(AdPlacement placement) override;
  void Show(AdPlacement placement, AdCallback callback) override;
  bool Showing() const override { return showing_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void End(AdResult result);

  bool showing_ = false;
  AdCallback callback_;
  AdLoadingScreen* shownLoading_ = nullptr;
  engine::SequenceId sequence_ = 0;
};
