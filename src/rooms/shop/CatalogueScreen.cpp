/*
 * Sorts the parts on offer by group, shows the chosen group in a pool of reusable rows and takes a
 * press on a row through confirmation to purchase. Setup fills the groups and remembers which car
 * they were read for; Show compares that car with the current one and reads again if they differ.
 * The chosen group lives in the controller, so UpdateViews asks for it each time. A row's press
 * comes back to ViewButtonClicked, which checks for room in the warehouse both before asking and
 * after the yes.
 */
#include "rooms/shop/CatalogueScreen.h"

#include <cmath>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "rooms/services/SoundBox.h"
#include "rooms/shop/CatalogueView.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/LocalizationValues.h"

namespace {

// The stand-in for a part without a picture: a light wrench on the dark card.
std::shared_ptr<const engine::Picture> NoPreview() {
  return ui_icons::Painted("catalogue_no_preview", [](glm::vec2 p) {
    const glm::vec2 d = p - glm::vec2(0.5f);
    // The handle along the diagonal, a ring at its upper end.
    const glm::vec2 axis = glm::normalize(glm::vec2(1, 1));
    // `along` is the distance from the centre measured on the diagonal and `across` the distance
    // from the diagonal itself. The handle ends at 0.16, inside the ring's near wall, which spans
    // about 0.085 to 0.175 there, so the two join without filling the hole.
    const float along = glm::dot(d, axis);
    const float across = std::abs(d.x * axis.y - d.y * axis.x);
    const float ring = glm::length(p - glm::vec2(0.68f, 0.68f));
    const bool handle = across < 0.06f && along > -0.36f && along < 0.16f;
    const bool head = ring < 0.17f && ring > 0.08f;
    return handle || head ? engine::Color{0.62f, 0.65f, 0.70f, 1} : engine::Color{0, 0, 0, 0};
  });
}

}  // namespace

// ---- one entry ----------------------------------------------------------------------------

void CatalogueView::Init(const CatalogueItemInfo& info, Callback callback) {
  info_ = info;
  callback_ = std::move(callback);
  if (titleLabel) titleLabel->SetText(info.Title());
  if (priceView) priceView->Setup(info.Price());
  if (preview) {
    const engine::Platform* platform = Services().platform;
    engine::Assets* assets = platform ? platform->assets : nullptr;
    const bool missing =
        info.Preview().empty() || (missingPreviews && missingPreviews->count(info.Preview()) > 0);
    preview->picture = assets && !missing ? assets->FindPicture(info.Preview()) : nullptr;
    if (!preview->picture) preview->picture = NoPreview();
  }
  GetNode()->SetActive(true);
}

void CatalogueView::Terminate() {
  info_.reset();
  callback_ = nullptr;
  GetNode()->SetActive(false);
}

void CatalogueView::ButtonClicked() {
  // The callback may refill this very entry: it gets copies.
  if (!callback_ || !info_) return;
  // Refilling the entry replaces `callback_` and `info_`; without the copies the function would be
  // replaced while it runs and its argument would change under it.
  const Callback callback = callback_;
  const CatalogueItemInfo info = *info_;
  callback(info);
}

// ---- the screen ---------------------------------------------------------------------------

void CatalogueScreen::Init(WorkshopController* controller) {
  controller_ = controller;
}

const std::vector<CatalogueItemInfo>& CatalogueScreen::Items(CarPart::Type type) const {
  // A shared empty list lets the method return a reference for a group without parts. A reference
  // to a filled group holds only until the next Setup clears the map.
  static const std::vector<CatalogueItemInfo> none;
  auto it = parts_.find(type);
  return it == parts_.end() ? none : it->second;
}

void CatalogueScreen::Setup(const std::vector<CatalogueItemInfo>& items) {
  parts_.clear();
  setupCar_ = controller_ ? controller_->GetCar() : nullptr;
  const engine::Platform* platform = Services().platform;
  engine::Assets* assets = platform ? platform->assets : nullptr;
  // The insertion succeeds only the first time a model is seen, so later setups for it skip the
  // check. The first item's model stands for the whole list, which therefore has to belong to one
  // car.
  const bool check = !items.empty() && checkedModels_.insert(items.front().CarId).second;
  for (const CatalogueItemInfo& item : items) {
    if (!item.part) continue;
    // A part without a preview is a content fault, told once per car model: it is offered all
    // the same, with a stand-in picture (the car could not be finished without it).
    if (check && assets && (item.Preview().empty() || !assets->Exists(item.Preview()))) {
      missingPreviews_.insert(item.Preview());
      engine::Log::Error("catalogue: part \"" + item.Id() + "\" of asset \"Cars/" + item.CarId +
                         "\" has no preview picture (\"" + item.Preview() + "\")");
    }
    // Within a group the parts keep the order in which they were handed in.
    parts_[item.Type()].push_back(item);
  }
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i] && controller_)
      toggles[i]->Available(controller_->ViewModeAvaialble(static_cast<int32_t>(i)));
}

void CatalogueScreen::Refresh() {
  if (!controller_) return;
  // The cars are compared by address. Without a car the groups are set up empty, so nothing of the
  // previous car stays on offer.
  if (controller_->GetCar() != setupCar_)
    Setup(controller_->HasCar() ? controller_->Logic()->GetCatalogueItems()
                                : std::vector<CatalogueItemInfo>{});
}

void CatalogueScreen::Show() {
  // Refresh has to come before UpdateViews, which only draws the groups as they stand.
  Refresh();
  if (screenLabel) screenLabel->Show(LocalizationValues::LabelCatalogue());
  UpdateViews();
  // The panel stands on the right: the car shows left of it.
  shop_widgets::FrameCarAside(controller_);
  ShowCanvas();
  if (GameData::Initialized()) GameData::tutorial().ChangeScreen(TutorialScreenType::Catalogue);
}

void CatalogueScreen::Hide() {
  HideCanvas();
}

void CatalogueScreen::UpdateViews() {
  if (scroll) scroll->SetScrollPosition(0);
  const int32_t index = controller_ ? controller_->ViewModeIndex() : 0;
  // The tab index is used directly as the part type, so the two numberings have to agree.
  const std::vector<CatalogueItemInfo>& list = Items(static_cast<CarPart::Type>(index));
  engine::Node* content = scroll && scroll->content ? scroll->content->GetNode() : nullptr;
  while (viewTemplate && content && views_.size() < list.size()) {
    CatalogueView* view = viewTemplate(content, static_cast<int>(views_.size()));
    if (!view) break;
    // The row reads this set in Init, so it is handed over before the first fill. It points at a
    // member of the screen and so sees names added later.
    view->missingPreviews = &missingPreviews_;
    views_.push_back(view);
  }
  for (size_t i = 0; i < views_.size(); ++i) {
    // Rows beyond the list are emptied and hidden but stay in the pool: after a group of 8, a
    // group of 5 uses the first five and ends the other three.
    if (i < list.size())
      views_[i]->Init(list[i], [this](const CatalogueItemInfo& info) { ViewButtonClicked(info); });
    else
      views_[i]->Terminate();
  }
  if (emptyLabel) emptyLabel->SetActive(list.empty());
  for (size_t i = 0; i < toggles.size(); ++i)
    if (toggles[i]) toggles[i]->Select(static_cast<int32_t>(i) == index);
}

void CatalogueScreen::CategoryClicked(int32_t index) {
  if (!controller_ || index == controller_->ViewModeIndex()) return;
  if (!controller_->ViewModeAvaialble(index)) return;
  // The controller is told first because UpdateViews reads the group back from it.
  controller_->CatalogueViewModeChanged(index);
  UpdateViews();
}

void CatalogueScreen::CloseClicked() {
  SoundBox::PlayButtonSound();
  Hide();
  if (controller_) controller_->CloseCatalogue();
}

void CatalogueScreen::ViewButtonClicked(const CatalogueItemInfo& info) {
  if (!confirmScreen || !info.part) return;
  SoundBox::PlayButtonSound();
  // A new part needs a place in the warehouse.
  if (GameData::warehouse().Full()) {
    if (controller_) controller_->ShowError(LocalizationValues::WarehouseFullDescr());
    return;
  }
  // The confirmation keeps what it asks about, not the part of a car that may go meanwhile.
  const std::string id = info.Id();
  const std::string carId = info.CarId;
  const Money price = info.Price();
  // Each question gets its own number. If one is asked as 1 and another as 2, a yes to the first
  // no longer matches and does nothing.
  const int32_t purchase = ++purchase_;
  confirmScreen->Show(
      LocalizationValues::CarPartPurchaseTitle(),
      engine::FormatText(LocalizationValues::CarPartPurchaseDescr(), {info.Title()}), price,
      [this, purchase, id, carId, price] {
        if (purchase != purchase_) return;
        // Counting up uses the question up before anything else happens: after a yes to 2 the
        // counter is 3, so a repeated yes is ignored. A yes that meets a full warehouse also needs
        // a new press.
        ++purchase_;
        // The warehouse may have filled while the question was open, so the earlier check is
        // repeated.
        if (GameData::warehouse().Full()) {
          if (controller_) controller_->ShowError(LocalizationValues::WarehouseFullDescr());
          return;
        }
        // The price handed over is the one the player was shown. A refused purchase leads to the
        // money dialog, if there is one.
        if (GameData::TryPurchasePart(id, carId, price))
          SoundBox::PlayMoneySound();
        else if (notEnoughMoneyScreen)
          notEnoughMoneyScreen->Show();
      });
}
