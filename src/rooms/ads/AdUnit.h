#pragma once
// One configured placement inside a provider. Show stores the callback; Closed hands the
// result to it once (a second report of the same showing finds no callback).
#include <functional>
#include <utility>

#include "rooms/ads/IAdsController.h"

class AdUnit {
 public:
  virtual ~AdUnit() = default;
  AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  virtual bool Ready() const { return false; }
  virtual void Cache() {}
  virtual void Show(AdCallback callback) { callback_ = std::move(callback); }
  // Forgets the stored callback: the showing is no longer waited for.
  void Forget() { callback_ = nullptr; }

  void Closed(AdResult result) {
    AdCallback callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback(result);
  }
  bool Waiting() const { return static_cast<bool>(callback_); }

 private:
  AdCallback callback_;
};
