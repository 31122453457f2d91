// The video service's provider, its units and its configuration.
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/SceneServices.h"
#include "rooms/ads/AdUnitVantor.h"
#include "rooms/ads/AdsProviderVantor.h"
#include "rules/facade/GameData.h"
#include "rules/services/Ads.h"

namespace {

AdResult FromService(engine::VideoAdResult result) {
  switch (result) {
    case engine::VideoAdResult::Finished:
      return AdResult::Finished;
    case engine::VideoAdResult::Skipped:
      return AdResult::Skipped;
    case engine::VideoAdResult::Failed:
      break;
  }
  // Failed and any value outside the cases above end here, so neither pays.
  return AdResult::Failed;
}

}  // namespace

// ---- the configuration ----------------------------------------------------------------------

std::shared_ptr<const AdsProviderVantorConfig> AdsProviderVantorConfig::Find(
    engine::Assets& assets) {
  return assets.Config<AdsProviderVantorConfig>(PATH);
}

std::string AdsProviderVantorConfig::GetPlacementId(AdPlacement placement) const {
  // The loop has no early exit, so a later duplicate wins: ids "a" then "b" for one placement give
  // "b".
  std::string id;
  for (const Placement& entry : placements)
    if (entry.placement == placement) id = entry.id;
  return id;
}

// ---- the units ------------------------------------------------------------------------------

AdUnitVantor::AdUnitVantor(engine::VideoAdService* service, std::string placement, bool debug)
    : service_(service), placement_(std::move(placement)), debug_(debug) {
  // The service is handed a pointer to this unit, so the destructor has to deregister it, unless
  // the service went first and service_ was cleared.
  if (service_) service_->AddListener(this);
}

AdUnitVantor::~AdUnitVantor() {
  if (service_) service_->RemoveListener(this);
}

bool AdUnitVantor::Ready() const {
  return service_ && service_->IsReady(placement_);
}

void AdUnitVantor::Show(AdCallback callback) {
  // The callback is stored before the service is called, so a finish reported from within the
  // service's Show still finds it.
  AdUnit::Show(std::move(callback));
  if (service_) {
    service_->Show(placement_);
  } else {
    Closed(AdResult::Failed);
  }
}

void AdUnitVantor::OnVideoAdReady(const std::string& placementId) {
  if (debug_ && placementId == placement_) engine::Log::Info("Ads: ready " + placementId);
}

void AdUnitVantor::OnVideoAdStart(const std::string& placementId) {
  if (debug_ && placementId == placement_) engine::Log::Info("Ads: start " + placementId);
}

void AdUnitVantor::OnVideoAdFinish(const std::string& placementId, engine::VideoAdResult result) {
  if (placementId != placement_) return;
  if (debug_)
    engine::Log::Info("Ads: finish " + placementId + " " + engine::VideoAdResultName(result));
  Closed(FromService(result));
}

void AdUnitVantor::OnVideoAdError(const std::string& message) {
  // Reported as information: a fault of the outside service is no fault of the game.
  if (debug_) engine::Log::Info("Ads: the video service reports: " + message);
}

// ---- the provider ---------------------------------------------------------------------------

void AdsProviderVantor::Init(bool debug, bool test, bool childDirectedTreatment) {
  (void)childDirectedTreatment;  // the service has no such setting
  const engine::Platform* platform = Services().platform;
  if (!config && platform && platform->assets)
    config = AdsProviderVantorConfig::Find(*platform->assets);
  if (!config) config = std::make_shared<AdsProviderVantorConfig>();
  // Destroys the units of an earlier Init, whose destructors deregister them, before new ones
  // register.
  placements.clear();
  if (GameData::Initialized()) {
    for (const AdsConfig::AdConfig& entry : GameData::ads().GetItems()) {
      const std::string id = config->GetPlacementId(entry.placement);
      std::unique_ptr<AdUnit> unit;
      if (entry.type == AdType::Interstitial) {
        unit = std::make_unique<AdUnitVantorInterstitial>(service, id, debug);
      } else {
        unit = std::make_unique<AdUnitVantorRewarded>(service, id, debug);
      }
      // A placement listed twice keeps the last unit; the replaced one is destroyed and so
      // deregistered.
      placements[entry.placement] = std::move(unit);
    }
  }
  if (!service) {
    engine::Log::Warning("Ads: no video service to talk to");
    return;
  }
  // The units are already registered by now, so they can hear reports made while the service
  // initialises.
  service->SetDebugMode(debug);
  service->Initialize(config->GetGameId(), test);
}

bool AdsProviderVantor::Ready(AdPlacement placement) {
  auto it = placements.find(placement);
  return it != placements.end() && it->second->Ready();
}

void AdsProviderVantor::Show(AdPlacement placement) {
  // Opens first, since the missing-unit and no-service paths below can close the showing before
  // this method returns.
  AdsProvider::Show(placement);
  // A showing still open (given up by nobody) is forgotten: only this one may close now.
  for (auto& [p, unit] : placements)
    unit->Forget();
  // Set before unit->Show: a unit without a service calls back at once, and the callback ignores
  // results whose placement is not current_.
  current_ = placement;
  auto it = placements.find(placement);
  if (it == placements.end()) {
    Close(AdResult::Failed);
    current_.reset();
    return;
  }
  AdUnit* unit = it->second.get();
  unit->Show([this, placement, unit](AdResult result) {
    // An empty current_ equals no placement, so a result that comes after Abandon is dropped too.
    if (current_ != placement) return;
    current_.reset();
    Close(result);
    unit->Cache();
  });
}

void AdsProviderVantor::Abandon() {
  // current_ is set only while a showing is open, so the service is told to abandon only then; a
  // call during the loading overlay merely closes the base.
  if (current_) {
    auto it = placements.find(*current_);
    // The unit forgets its callback before the service is told, so a finish report made during
    // service->Abandon closes nothing.
    if (it != placements.end()) it->second->Forget();
    current_.reset();
    if (service) service->Abandon();
  }
  AdsProvider::Abandon();
}
