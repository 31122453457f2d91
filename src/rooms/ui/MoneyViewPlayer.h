/*
 * Listens to the warehouse but uses only its money reports, which name the currency and the new
 * amount. The other events have empty overrides, because parts, tools, repairs and cars are not
 * shown here.
 */
#pragma once
// The player's two balances, counting to each new balance the warehouse reports.
#include "engine/scene/Component.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/records/Subscription.h"

class MoneyView;

class MoneyViewPlayer : public engine::Component, public IWarehouseListener {
 public:
  MoneyView* cash = nullptr;
  MoneyView* premium = nullptr;

  void OnMoneyChanged(Money::Type type, int32_t amount) override;
  void OnPartsChanged() override {}
  void OnToolsChanged() override {}
  void OnPartRepaired() override {}
  void OnCarChanged() override {}

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription subscription_;
};
