/*
 * Fills the offer dialog from a copy of the car's info and runs the purchase. The controller calls
 * ShowEstimate and then Show; paging changes the view index, and Refresh brings it into range, has
 * the controller draw that camera point and updates the arrows. Buying goes through GameData, and
 * the controller hears of it only on success.
 */
#include "rooms/business/MapOfferScreen.h"

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/business/MapController.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rooms/ui/PriceView.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {
// Labels that are not wired are skipped, so callers need no check of their own.
void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void MapOfferScreen::Init(MapController* controller) {
  controller_ = controller;
}

void MapOfferScreen::Show(const CarInfo& carInfo) {
  viewIndex_ = 0;
  // YesClicked buys from this copy, so the price charged is the one shown.
  carInfo_ = carInfo;
  SetText(modelLabel, carInfo.Title());
  SetText(mileageLabel,
          engine::FormatText(Localization::GetText("MapOffer_km"), {carInfo.Mileage()}));
  SetText(conditionLabel, carInfo.GetConditionTitle());
  if (colorView) colorView->color = carInfo.Color();
  if (price) price->Setup(carInfo.Price());
  // Draws the first camera point before the canvas appears.
  Refresh();
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void MapOfferScreen::Hide() {
  HideCanvas();
}

void MapOfferScreen::ShowEstimate(const std::optional<OfferEstimate>& e) {
  if (estimate) estimate->SetActive(e.has_value());
  // Without an estimate the labels keep their old text, since their section has just been switched
  // off.
  if (!e) return;
  SetText(missingLabel,
          engine::FormatText(Localization::GetText("MapOffer_missing"), {e->missingParts}));
  SetText(brokenLabel,
          engine::FormatText(Localization::GetText("MapOffer_broken"), {e->brokenParts}));
  SetText(daysLabel, engine::FormatText(Localization::GetText("MapOffer_days"), {e->workingDays}));
  SetText(profitLabel, engine::FormatText(Localization::GetText("MapOffer_profit"),
                                          {e->profitLow, e->profitHigh}));
  if (goodDealBadge) goodDealBadge->SetActive(e->GoodDeal());
}

void MapOfferScreen::NextClicked() {
  // May step past the end; Refresh pulls it back.
  ++viewIndex_;
  Refresh();
}

void MapOfferScreen::PrevClicked() {
  --viewIndex_;
  Refresh();
}

void MapOfferScreen::Refresh() {
  const int32_t total = controller_ ? controller_->TotalPoints() : 0;
  // With three points an index of 3 becomes 2 and -1 becomes 0. With no points the upper limit is
  // -1, and the outer max still gives 0, which RenderOffer then rejects as out of range.
  viewIndex_ = std::max(0, std::min(viewIndex_, total - 1));
  if (controller_) controller_->RenderOffer(viewIndex_);
  if (prevButton) prevButton->SetInteractable(viewIndex_ > 0);
  if (nextButton) nextButton->SetInteractable(viewIndex_ < total - 1);
  if (carView) carView->GetNode()->SetActive(total > 0);
  SetText(pointLabel, total > 0 ? engine::FormatText("{0} / {1}", {viewIndex_ + 1, total}) : "");
}

void MapOfferScreen::YesClicked() {
  // The dialog hides before anything else: a second tap during the purchase presses nothing.
  if (!Visible()) return;
  Hide();
  // A car already in the warehouse stops the purchase before any money is involved.
  if (GameData::warehouse().HasCar()) {
    if (infoScreen)
      infoScreen->Show(LocalizationValues::LabelError(),
                       LocalizationValues::MoveCarErrorWorkshopDescr(),
                       LocalizationValues::LabelOk(), {});
    return;
  }
  if (!carInfo_.Data()) return;
  // PurchaseOffer runs only on success, so a refused purchase leaves the offer on the market.
  if (GameData::TryPurchaseCar(carInfo_.Data(), carInfo_.Price())) {
    if (controller_) controller_->PurchaseOffer();
    SoundBox::PlayMoneySound();
  } else if (notEnoughMoneyScreen) {
    notEnoughMoneyScreen->Show();
  }
}
