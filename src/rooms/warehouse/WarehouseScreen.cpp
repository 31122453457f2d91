/*
 * Draws the warehouse browser from the controller's current state and passes button presses back
 * to it. UpdateViews is the one place that fills the panel: it reads the current model's parts and
 * the warehouse totals, and reuses the rows it has already made. A row holds a copy of its entry
 * and hands it to the controller's Recycle when its sell button is clicked. The previous and next
 * buttons only reset the scroll and ask the controller to move.
 */
#include "rooms/warehouse/WarehouseScreen.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/warehouse/WarehousePartView.h"
#include "rooms/warehouse/WarehouseRoom.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

// Called again on the same row at every refresh, so everything a former entry set is overwritten,
// including the tile colour and the markers of other conditions.
void WarehousePartView::Init(const WarehousePartInfo& info,
                             std::function<void(const WarehousePartInfo&)> callback) {
  info_ = info;
  callback_ = std::move(callback);
  if (titleLabel) titleLabel->text = info.Title();
  if (preview) {
    const engine::Platform* platform = Services().platform;
    engine::Assets* assets = platform ? platform->assets : nullptr;
    preview->picture =
        assets && !info.Preview().empty() ? assets->FindPicture(info.Preview()) : nullptr;
    // No picture: a plain tile rather than nothing.
    preview->color =
        preview->picture ? engine::Color{1, 1, 1, 1} : engine::Color{0.3f, 0.32f, 0.36f, 1};
  }
  if (price) price->Setup(info.SellPrice());
  // The condition value serves as an index into the markers: value 1 lights the second one and
  // turns the others off. A value past the end leaves them all off.
  const size_t shown = static_cast<size_t>(info.Condition());
  for (size_t i = 0; i < conditionViews.size(); ++i)
    conditionViews[i]->SetActive(i == shown);
  GetNode()->SetActive(true);
}

// Hides the row but keeps it for a later Init. Clearing the entry also makes ButtonClicked do
// nothing, although the callback is still held.
void WarehousePartView::Terminate() {
  info_.reset();
  GetNode()->SetActive(false);
}

void WarehousePartView::ButtonClicked() {
  if (info_ && callback_) callback_(*info_);
}

// To be called once, as the handlers are added to the touhpad and a second call would add them
// again.
void WarehouseScreen::Init(WarehouseController* owner) {
  controller = owner;
  if (!touhpad) return;
  // The camera is looked up at each drag or zoom, not now, because the room is only built at the
  // first opening. Until then the gestures do nothing.
  auto camera = [this]() -> WorkshopCamera* {
    return controller && controller->room ? controller->room->cam : nullptr;
  };
  touhpad->onDrag.Add([camera](glm::vec2 delta) {
    if (WorkshopCamera* cam = camera()) cam->Move(delta);
  });
  touhpad->onZoom.Add([camera](float steps) {
    if (WorkshopCamera* cam = camera()) cam->Zoom(steps);
  });
}

void WarehouseScreen::Show() {
  if (screenLabel) screenLabel->Show(Localization::GetText("Label_warehouse"));
  ResetScroll();
  // The rows are filled before the canvas is shown, so the panel does not appear with the contents
  // of the last visit.
  UpdateViews();
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Warehouse);
}

void WarehouseScreen::UpdateViews() {
  if (controller == nullptr || !GameData::Initialized()) return;
  const std::vector<WarehousePartInfo>& entries = controller->CurrentParts();
  // Rows are only added, not removed. With 6 rows and 4 entries the loop adds none, and the last
  // two rows are hidden below. If no row can be made the loop stops, and the entries beyond the
  // rows stay unlisted.
  while (views.size() < entries.size() && viewTemplate && scroll && scroll->content) {
    WarehousePartView* row = viewTemplate(scroll->content->GetNode());
    if (row == nullptr) break;
    views.push_back(row);
  }
  WarehouseController* owner = controller;
  for (size_t i = 0; i < views.size(); ++i) {
    if (i < entries.size())
      views[i]->Init(entries[i], [owner](const WarehousePartInfo& info) { owner->Recycle(info); });
    else
      views[i]->Terminate();
  }
  const Warehouse& warehouse = GameData::warehouse();
  const int32_t slots = warehouse.Slots();
  // The choice depends on the whole warehouse, not on this model: a model without parts keeps its
  // header and gets its own empty text, while a warehouse with nothing in it loses the header too.
  if (slots > 0) {
    if (carItem) carItem->SetActive(true);
    if (carLabel) carLabel->text = controller->CarTitle();
    if (countLabel)
      countLabel->text = engine::FormatText(Localization::GetText("Warehouse_count"),
                                            {static_cast<int32_t>(entries.size())});
    if (emptyLabel)
      emptyLabel->text = entries.empty() ? Localization::GetText("Warehouse_carEmpty") : "";
  } else {
    if (emptyLabel) emptyLabel->text = Localization::GetText("Warehouse_empty");
    if (carItem) carItem->SetActive(false);
  }
  if (upgradeButton) upgradeButton->GetNode()->SetActive(warehouse.CanUpgrade());
  if (slotsLabel) slotsLabel->text = engine::FormatText("{0} / {1}", {slots, warehouse.MaxSlots()});
  if (prevButton) prevButton->SetInteractable(controller->PrevAvailable());
  if (nextButton) nextButton->SetInteractable(controller->NextAvailable());
}

void WarehouseScreen::ResetScroll() {
  if (scroll) scroll->SetScrollPosition(0);
}

void WarehouseScreen::CloseButtonClicked() {
  SoundBox::PlayButtonSound();
  if (controller) controller->Close();
}

void WarehouseScreen::UpgradeButtonClicked() {
  SoundBox::PlayButtonSound();
  if (controller) controller->Upgrade();
}

void WarehouseScreen::PrevButtonClicked() {
  SoundBox::PlayButtonSound();
  // Another model's list is about to be shown, and it should start at its first row.
  ResetScroll();
  if (controller) controller->PrevCar();
}

void WarehouseScreen::NextButtonClicked() {
  SoundBox::PlayButtonSound();
  ResetScroll();
  if (controller) controller->NextCar();
}
