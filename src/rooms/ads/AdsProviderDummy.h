#pragma once
// A provider that needs no service: every placement is ready and every showing ends at once,
// watched to the end.
#include "rooms/ads/AdsProvider.h"

class AdsProviderDummy : public AdsProvider {
 public:
  void Init(bool debug, bool test, bool childDirectedTreatment) override {
    (void)debug;
    (void)test;
    (void)childDirectedTreatment;
  }
  bool Ready(AdPlacement placement) override {
    (void)placement;
    return true;
  }
  void Show(AdPlacement placement) override {
    AdsProvider::Show(placement);
    Close(AdResult::Finished);
  }
};
