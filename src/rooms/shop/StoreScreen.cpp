/*
 * Fills the store with one entry per tool and carries a purchase from the buy button to the game
 * data. An entry passes its item to the screen, which asks for confirmation; a yes tries the
 * purchase, then either refreshes the counts of all entries or shows the not-enough-money dialog.
 * Entries are made once and reused, so Show refreshes just their counts.
 */
#include "rooms/shop/StoreScreen.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/SoundBox.h"
#include "rooms/shop/StoreView.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/core/Tools.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// ---- one entry ----------------------------------------------------------------------------

void StoreView::Init(StoreScreen* screen, const StoreItemInfo& info) {
  screen_ = screen;
  info_ = info;
  if (titleLabel) titleLabel->SetText(info.Title());
  if (descrLabel) descrLabel->SetText(info.Descr());
  if (priceView) priceView->Setup(info.Price());
  if (preview) {
    // An item without a preview name, or a platform without assets, gets a null picture rather
    // than keeping the one set before.
    const engine::Platform* platform = Services().platform;
    preview->picture = platform && platform->assets && !info.Preview().empty()
                           ? platform->assets->FindPicture(info.Preview())
                           : nullptr;
  }
  UpdateOwned();
  GetNode()->SetActive(true);
}

void StoreView::Terminate() {
  // Without an item the clicks and UpdateOwned do nothing, until Init sets one again.
  info_.reset();
  GetNode()->SetActive(false);
}

void StoreView::UpdateOwned() {
  if (!ownedLabel || !info_ || !info_->config || !GameData::Initialized()) return;
  // Counts by id: tools A, B, A in the warehouse give 2 for the entry of A. Null pointers are
  // skipped.
  const std::vector<ToolDataPtr> tools = GameData::warehouse().GetTools();
  const auto owned = std::count_if(tools.begin(), tools.end(), [this](const ToolDataPtr& t) {
    return t && t->id == info_->config->id;
  });
  ownedLabel->SetText(
      engine::FormatText(Localization::GetText("Store_owned"), {static_cast<int32_t>(owned)}));
}

void StoreView::ButtonClicked() {
  if (screen_ && info_) screen_->Purchase(*info_);
}

void StoreView::ButtonInfoClicked() {
  if (screen_ && info_) screen_->Info(*info_);
}

// ---- the screen ---------------------------------------------------------------------------

void StoreScreen::Init(WorkshopController* controller) {
  controller_ = controller;
}

void StoreScreen::Start() {
  BuildViews();
}

void StoreScreen::BuildViews() {
  // Both Start and Show come here, and the flag lets just one of them fill the list. It is set
  // after the checks, so a call made before viewTemplate and viewsContainer are there leaves a
  // later one free to try again.
  if (built_ || !viewTemplate || !viewsContainer) return;
  built_ = true;
  for (const ToolPtr& tool : Tools::GetItems()) {
    StoreView* view = viewTemplate(viewsContainer, static_cast<int>(views_.size()));
    if (!view) break;
    view->Init(this, StoreItemInfo{tool});
    views_.push_back(view);
  }
}

void StoreScreen::Show() {
  BuildViews();
  for (StoreView* view : views_)
    view->UpdateOwned();
  if (scroll) scroll->SetScrollPosition(0);
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelStore());
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Store);
}

void StoreScreen::Hide() {
  HideCanvas();
}

void StoreScreen::CloseClicked() {
  SoundBox::PlayButtonSound();
  Hide();
  if (controller_) controller_->RepairFinish();
}

void StoreScreen::Purchase(const StoreItemInfo& info) {
  if (!confirmScreen || !info.config) return;
  SoundBox::PlayButtonSound();
  // Each request takes a new number and its callback keeps a copy. On the first, purchase_ becomes
  // 1; a yes finds 1, raises it to 2 and tries to buy; a second yes compares 1 with 2 and stops. A
  // newer request outdates an unanswered one the same way, and a failed try uses up its number
  // too. The item is captured by value, so the callback does not depend on the entry still holding
  // it.
  const int32_t purchase = ++purchase_;
  confirmScreen->Show(LocalizationValues::StoreItemPurchaseTitle(), info.PurchaseDescr(),
                      info.Price(), [this, purchase, info] {
                        if (purchase != purchase_) return;
                        ++purchase_;
                        if (!GameData::TryPurchaseTool(info.Create(), info.Price())) {
                          if (notEnoughMoneyScreen) notEnoughMoneyScreen->Show();
                          return;
                        }
                        SoundBox::PlayMoneySound();
                        for (StoreView* view : views_)
                          view->UpdateOwned();
                      });
}

void StoreScreen::Info(const StoreItemInfo& info) {
  SoundBox::PlayButtonSound();
  if (infoScreen)
    infoScreen->Show(LocalizationValues::StoreItemInfoTitle(), info.InfoDescr(),
                     LocalizationValues::LabelOk(), {});
}
