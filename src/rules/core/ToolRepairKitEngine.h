#pragma once
// The engine repair kit: for the car models it fits, it fits every missing engine part of the
// car's current variant with a new one and repairs every damaged one, in one go.
#include <string>
#include <vector>

#include "rules/core/Tool.h"

class ToolRepairKitEngine : public Tool {
 public:
  // The car models the kit fits.
  std::vector<std::string> carsIds;

  // "StoreItemDescr_engineKit" with the localised names of the models, joined by ", ".
  std::string Descr() const override;
  // "StoreItemInfo_engineKit".
  std::string InfoDescr() const override;
  ToolDataPtr Create() const override;
  // In the kit's own part group, on a car of one of its models.
  bool CanApply(const ToolCar& car, int32_t type) const override;
  // Every engine part of the variant: a missing one is fitted new (once its slot is free and
  // something carries it), a damaged one repaired; perfect parts are left alone.
  void Apply(const ToolInfo& tool, ToolCar& car) const override;

  // The asset's fields: the tool's, then the kit's.
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("order", order);
    v("type", type);
    v("icon", icon);
    v("price", price);
    v("applySound", applySound);
    v("carsIds", carsIds);
  }
};
