#pragma once
// The units of the video service's placements. Each registers with the service as a receiver
// of its reports while it lives; a finish report of its own placement identifier closes its
// showing: finished pays, skipped and failed do not. Ready, start and error reports change
// nothing (in debug mode they are logged).
#include <string>

#include "engine/services/VideoAdService.h"
#include "rooms/ads/AdUnit.h"

class AdUnitVantor : public AdUnit, public engine::IVideoAdListener {
 public:
  AdUnitVantor(engine::VideoAdService* service, std::string placement, bool debug = false);
  ~AdUnitVantor() override;

  // The service's identifier of the placement.
  const std::string& Placement() const { return placement_; }

  bool Ready() const override;
  void Show(AdCallback callback) override;

  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdStart(const std::string& placementId) override;
  void OnVideoAdFinish(const std::string& placementId, engine::VideoAdResult result) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdServiceGone() override { service_ = nullptr; }

 private:
  engine::VideoAdService* service_;
  std::string placement_;
  bool debug_;
};

class AdUnitVantorInterstitial : public AdUnitVantor {
 public:
  using AdUnitVantor::AdUnitVantor;
};

class AdUnitVantorRewarded : public AdUnitVantor {
 public:
  using AdUnitVantor::AdUnitVantor;
};
