#pragma once
// The badge of a car that has just come in and has not been worked on yet.
#include "engine/scene/Component.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}

class NotificationRepair : public engine::Component, public IWarehouseListener {
 public:
  // The badge shown and hidden (the component's own node when none is set).
  engine::Node* badge = nullptr;

  void Check();

  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override { Check(); }
  void OnToolsChanged() override {}
  // The first repair spends time on the car, which is then no longer new; the time is booked
  // after the repair is told, so the badge looks again once the frame's work is done.
  void OnPartRepaired() override { again_ = true; }
  void OnCarChanged() override { Check(); }

 protected:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  Subscription warehouse_;
  bool again_ = false;
};
