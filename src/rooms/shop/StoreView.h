#pragma once
// One entry of the tool store: the tool's icon, title, description, how many the player owns,
// its price with the buy button, and the information button.
#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/core/StoreItemInfo.h"

class PriceView;
class StoreScreen;

class StoreView : public engine::Component {
 public:
  engine::Button* button = nullptr;
  engine::Button* infoButton = nullptr;
  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Label* ownedLabel = nullptr;
  PriceView* priceView = nullptr;
  engine::Image* preview = nullptr;

  void Init(StoreScreen* screen, const StoreItemInfo& info);
  void Terminate();
  // The buy button.
  void ButtonClicked();
  void ButtonInfoClicked();
  // The count of owned tools of this kind.
  void UpdateOwned();
  const std::optional<StoreItemInfo>& Info() const { return info_; }

 private:
  std::optional<StoreItemInfo> info_;
  StoreScreen* screen_ = nullptr;
};
