#pragma once
// The parts catalogue: new parts at their full price for the car in the workshop, one part
// group at a time (the group tabs), as the car's rule set allows. Pressing an entry asks to buy
// the part; a bought part lands in the warehouse under the car's model, undamaged, and shows in
// the repair screen's list at once. The catalogue stays open after a purchase; a part may be
// bought any number of times. It opens from the repair screen and closes back to it.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/cars/CarPart.h"

namespace engine {
class Node;
}  // namespace engine
class Car;
class CatalogueView;
class ConfirmScreenPurchase;
class NotEnoughMoneyScreen;
class ScreenLabel;
class ToggleView;

class CatalogueScreen : public UiScreen, public ICatalogueScreen {
 public:
  ScreenLabel* screenLabel = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  engine::ScrollList* scroll = nullptr;
  // One per part group.
  std::vector<ToggleView*> toggles;
  // Makes entry `index` under the list's content.
  std::function<CatalogueView*(engine::Node* content, int index)> viewTemplate;
  // Shown instead of the list for a group without a part to buy.
  engine::Node* emptyLabel = nullptr;

  void Init(WorkshopController* controller) override;
  void Setup(const std::vector<CatalogueItemInfo>& items) override;
  void Show() override;
  void Hide();
  // What "back" does while the catalogue shows: its close button.
  void Back() { CloseClicked(); }

  void CategoryClicked(int32_t index);
  void CloseClicked();
  void ViewButtonClicked(const CatalogueItemInfo& info);

  // The entries made so far (they are never destroyed) and the items of a group.
  const std::vector<CatalogueView*>& Views() const { return views_; }
  const std::vector<CatalogueItemInfo>& Items(CarPart::Type type) const;

 private:
  void UpdateViews();
  // The grouping is of the car shown now; a car changed without a Setup is read again.
  void Refresh();

  WorkshopController* controller_ = nullptr;
  std::vector<CatalogueView*> views_;
  std::map<CarPart::Type, std::vector<CatalogueItemInfo>> parts_;
  const Car* setupCar_ = nullptr;
  // Car models whose parts' previews were checked, and the previews found missing.
  std::set<std::string> checkedModels_;
  std::set<std::string> missingPreviews_;
  // The purchase the open confirmation asks about; a second yes to it buys nothing.
  int32_t purchase_ = 0;
};
