#pragma once
// One row of the warehouse list: the part's picture, title and condition marker, and its
// scrap price on the sell button, which hands the row's entry to the callback.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/core/WarehousePartInfo.h"

class PriceView;

class WarehousePartView : public engine::Component {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Image* preview = nullptr;
  PriceView* price = nullptr;
  // One marker per condition value, in value order.
  std::vector<engine::Node*> conditionViews;

  void Init(const WarehousePartInfo& info, std::function<void(const WarehousePartInfo&)> callback);
  void Terminate();
  void ButtonClicked();
  const std::optional<WarehousePartInfo>& Info() const { return info_; }

 private:
  std::optional<WarehousePartInfo> info_;
  std::function<void(const WarehousePartInfo&)> callback_;
};
