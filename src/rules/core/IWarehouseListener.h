#pragma once
// Told by the warehouse after a change has been saved.
#include <cstdint>

#include "rules/records/Money.h"

class IWarehouseListener {
 public:
  virtual ~IWarehouseListener() = default;
  // Carries the new balance of that currency, not the change.
  virtual void OnMoneyChanged(Money::Type type, int32_t amount) = 0;
  virtual void OnPartsChanged() = 0;
  virtual void OnToolsChanged() = 0;
  virtual void OnPartRepaired() = 0;
  virtual void OnCarChanged() = 0;
};
