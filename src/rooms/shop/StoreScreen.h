#pragma once
// The tool store: every tool of the game in store order, each with its price in cash or
// premium. A bought tool is kept in the warehouse until it is used: the repair screen lists it
// among the kits of the part group it fits, and it is applied by dragging it onto the car. The
// entries are made once, when the store first shows; the store opens from the workshop and
// closes back to the whole car.
#include <functional>
#include <vector>

#include "engine/ui/ScrollList.h"
#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/core/StoreItemInfo.h"

namespace engine {
class Node;
}  // namespace engine
class ConfirmScreenPurchase;
class InfoScreen;
class NotEnoughMoneyScreen;
class ScreenLabel;
class StoreView;

class StoreScreen : public UiScreen, public IStoreScreen {
 public:
  ScreenLabel* screenLabel = nullptr;
  ConfirmScreenPurchase* confirmScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  // Makes entry `index` under `viewsContainer`.
  std::function<StoreView*(engine::Node* container, int index)> viewTemplate;
  engine::Node* viewsContainer = nullptr;
  engine::ScrollList* scroll = nullptr;

  void Init(WorkshopController* controller) override;
  void Show() override;
  void Hide();
  void CloseClicked();
  void Back() { CloseClicked(); }
  // From the entries.
  void Purchase(const StoreItemInfo& info);
  void Info(const StoreItemInfo& info);

  const std::vector<StoreView*>& Views() const { return views_; }

 protected:
  void Start() override;

 private:
  void BuildViews();

  WorkshopController* controller_ = nullptr;
  std::vector<StoreView*> views_;
  bool built_ = false;
  // The purchase the open confirmation asks about; a second yes to it buys nothing.
  int32_t purchase_ = 0;
};
