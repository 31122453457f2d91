#pragma once
// The warehouse browser's interface: a panel with the model's header (its name and how many of
// its parts are stored, between the previous and next buttons), the slots in use of the slots
// there are, the scrolling list of its stored parts, the empty texts, the upgrade button and
// close.
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollList.h"
#include "rooms/ui/UiScreen.h"

class ScreenLabel;
class Touhpad;
class WorkshopCamera;
class WarehouseController;
class WarehousePartView;

class WarehouseScreen : public UiScreen {
 public:
  ScreenLabel* screenLabel = nullptr;
  // The room behind the panel: a drag turns its camera.
  Touhpad* touhpad = nullptr;
  // Makes one more list row inside the scroll's content (the rows' template).
  std::function<WarehousePartView*(engine::Node* content)> viewTemplate;
  engine::ScrollList* scroll = nullptr;
  engine::Label* carLabel = nullptr;
  // Under the model's name: how many of its parts are stored.
  engine::Label* countLabel = nullptr;
  engine::Label* slotsLabel = nullptr;
  engine::Label* emptyLabel = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Node* carItem = nullptr;
  engine::Button* upgradeButton = nullptr;
  WarehouseController* controller = nullptr;
  std::vector<WarehousePartView*> views;

  void Init(WarehouseController* owner);
  void Show();
  void Hide() { HideCanvas(); }
  void UpdateViews();
  void ResetScroll();
  void CloseButtonClicked();
  void UpgradeButtonClicked();
  void PrevButtonClicked();
  void NextButtonClicked();
};
