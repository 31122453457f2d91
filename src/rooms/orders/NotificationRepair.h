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
  // The first repair spends time on the car, which is then no longer new.
  void OnPartRepaired() override { Check(); }
  void OnCarChanged() override { Check(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription warehouse_;
};
