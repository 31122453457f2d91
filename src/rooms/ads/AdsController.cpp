/*
 * Carries an ad request from the caller to the provider and brings the result back. Start picks
 * and initialises the provider, Ready gates each request, and Show queues a sequence that polls
 * the provider instead of being called by it. A finished and a timed-out wait both pass through
 * End, which clears the state before calling back. The showing_ flag turns away a second request
 * until End or OnDisable clears it. The loading overlay and its animation, which Show and End
 * switch on and off, are implemented here too.
 */
#include "rooms/ads/AdsController.h"

#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "rooms/ads/AdLoadingScreen.h"
#include "rooms/ads/AdsProviderDummy.h"
#include "rooms/ads/AdsProviderVantor.h"
#include "rules/facade/GameData.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"

void AdsController::Awake() {
  Register();
}

void AdsController::Start() {
  const engine::Platform* platform = Services().platform;
  if (!config && platform && platform->assets) config = AdsConfig::Find(*platform->assets);
  // Defaults stand in for a configuration that could not be found, because Init below dereferences
  // config.
  if (!config) config = std::make_shared<AdsConfig>();
  if (providerKind == ProviderKind::Dummy) {
    provider = GetNode()->AddComponent<AdsProviderDummy>();
  } else if (service) {
    auto* vantor = GetNode()->AddComponent<AdsProviderVantor>();
    vantor->service = service;
    provider = vantor;
  }
  if (!provider) {
    engine::Log::Warning("Ads provider was not created!");
    return;
  }
  provider->Init(config->debug, config->test, config->childDirectedTreatment);
}

bool AdsController::Ready(AdPlacement placement) {
  if (!provider || !GameData::Initialized()) return false;
  if (!GameData::settings().Videos()) return false;
  Ads& ads = GameData::ads();
  // An interstitial comes unasked, so never in a new player's first days.
  if (ads.GetAdType(placement) == AdType::Interstitial && !GameData::CanShowAds()) return false;
  return ads.Ready(placement) && provider->Ready(placement);
}

void AdsController::Show(AdPlacement placement, AdCallback callback) {
  // A refusal is reported at once, before Show returns, and leaves a showing in progress
  // untouched.
  if (showing_ || !IsActiveAndEnabled() || !Ready(placement)) {
    if (callback) callback(AdResult::Failed);
    return;
  }
  showing_ = true;
  callback_ = std::move(callback);
  shownLoading_ = loadingScreen ? loadingScreen : AdLoadingScreen::Find(*GetScene());

  float waited = 0;
  engine::Sequence sequence;
  if (shownLoading_) {
    sequence.Do([this] { shownLoading_->Show(); }).Wait(loadingSeconds);
  }
  sequence
      .Do([this, placement] {
        GameData::StartAdCooldown(placement);
        provider->Show(placement);
      })
      .Repeat([this, waited](float dt) mutable {
        // Polled only after provider->Show has reopened the provider, whose closed flag may still
        // be set from the previous showing. Closed is tested before the time, so a result in hand
        // ends the wait at once.
        if (provider->Closed()) return false;
        waited += dt;
        return waited < maxWaitSeconds;
      })
      .Do([this] {
        if (provider->Closed()) {
          End(provider->Result());
          return;
        }
        engine::Log::Warning("Ads: the video service did not finish the video within " +
                             std::to_string(static_cast<int>(maxWaitSeconds)) +
                             " s; the showing ends without a reward");
        provider->Abandon();
        End(AdResult::Failed);
      });
  sequence_ = StartSequence(std::move(sequence));
}

void AdsController::End(AdResult result) {
  // The overlay goes first, so a callback that shows the next video keeps its own overlay.
  if (shownLoading_) shownLoading_->Hide();
  shownLoading_ = nullptr;
  showing_ = false;
  sequence_ = 0;
  // Taken out of the member first: the callback may call Show, which stores a new one that
  // clearing afterwards would lose.
  AdCallback callback = std::move(callback_);
  callback_ = nullptr;
  if (callback) callback(result);
}

void AdsController::OnDisable() {
  // The sequence stops with the controller; its scene is going, so nobody is called back.
  if (!showing_) return;
  if (provider && !provider->Closed()) provider->Abandon();
  if (shownLoading_) shownLoading_->Hide();
  shownLoading_ = nullptr;
  showing_ = false;
  callback_ = nullptr;
}

void AdsController::OnDestroy() {
  Unregister();
}

// ---- the loading overlay --------------------------------------------------------------------

AdLoadingScreen* AdLoadingScreen::Find(const engine::Scene& scene) {
  return scene.FindComponent<AdLoadingScreen>(true);
}

void AdLoadingScreen::Show() {
  if (canvas) canvas->Show();
  if (anim) anim->Play();
}

void AdLoadingScreen::Hide() {
  if (anim) anim->Stop();
  if (canvas) canvas->Hide();
}

void AdLoadingAnimation::Play() {
  // Ends a running animation first, so a second Play does not leave two sequences driving the same
  // ring.
  Stop();
  Apply(0);
  // Without a positive period the overlay stays at its first frame.
  if (!IsActiveAndEnabled() || !(period > 0)) return;
  float timer = 0;
  sequence_ = StartSequence(engine::Sequence().Repeat([this, timer](float dt) mutable {
    timer += dt;
    Apply(timer);
    return true;
  }));
}

void AdLoadingAnimation::Stop() {
  StopSequence(sequence_);
  sequence_ = 0;
}

void AdLoadingAnimation::Apply(float t) {
  // The fraction of the current round: with t = 5 and period = 2, 2.5 - 2 gives 0.5.
  const float phase =
      period > 0 ? t / period - static_cast<float>(static_cast<int>(t / period)) : 0;
  if (ring) ring->SetFillAmount(phase);
  for (size_t i = 0; i < dots.size(); ++i) {
    if (!dots[i]) continue;
    // Dot i lights from i / count on: of four dots at phase 0.5, those at 0, 0.25 and 0.5 are lit
    // and the last is dim.
    const float lit = static_cast<float>(i) / static_cast<float>(dots.size());
    dots[i]->color.a = phase >= lit ? 1.0f : 0.3f;
  }
}
