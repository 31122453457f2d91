#pragma once
// The base of the providers that talk to a video service. A showing starts with Show and ends
// when the provider is Closed; Rewarded tells whether it paid and Result how it ended.
#include "engine/scene/Component.h"
#include "rooms/ads/IAdsController.h"
#include "rules/services/AdPlacement.h"

class AdsProvider : public engine::Component {
 public:
  bool Rewarded() const { return rewarded_; }
  bool Closed() const { return closed_; }
  AdResult Result() const { return result_; }

  virtual void Init(bool debug, bool test, bool childDirectedTreatment) = 0;
  virtual bool Ready(AdPlacement placement) {
    (void)placement;
    return false;
  }
  // Opens a showing: not rewarded, not closed.
  virtual void Show(AdPlacement placement) {
    (void)placement;
    Open();
  }
  // The controller stopped waiting for the open showing: it counts as failed, and a report of
  // it that comes later is ignored.
  virtual void Abandon() { Close(AdResult::Failed); }

 protected:
  void Open() {
    rewarded_ = false;
    closed_ = false;
    result_ = AdResult::Failed;
  }
  void Close(AdResult result) {
    closed_ = true;
    rewarded_ = ::Rewarded(result);
    result_ = result;
  }

 private:
  bool rewarded_ = false;
  bool closed_ = false;
  AdResult result_ = AdResult::Failed;
};
