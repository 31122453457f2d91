#pragma once
// One entry of the parts catalogue: the part's preview, title and full price; pressing it asks
// to buy the part.
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/core/CatalogueItemInfo.h"

class PriceView;

class CatalogueView : public engine::Component {
 public:
  using Callback = std::function<void(const CatalogueItemInfo&)>;

  engine::Button* button = nullptr;
  engine::Label* titleLabel = nullptr;
  PriceView* priceView = nullptr;
  engine::Image* preview = nullptr;
  // Preview pictures the content lacks (the catalogue's own list): those show a stand-in.
  const std::set<std::string>* missingPreviews = nullptr;

  void Init(const CatalogueItemInfo& info, Callback callback);
  // Hides the entry; it keeps nothing of the part it showed.
  void Terminate();
  void ButtonClicked();
  const std::optional<CatalogueItemInfo>& Info() const { return info_; }

 private:
  std::optional<CatalogueItemInfo> info_;
  Callback callback_;
};
