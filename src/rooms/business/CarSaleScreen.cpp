/*
 * Shows the three sale offers for a car and passes the chosen one to the owner given to Show. The
 * plain and premium ways close the dialog and call the owner at once. The video way first runs an
 * ad and comes back through VideoEnded, which sells only after a finished video. Until then
 * videoShowing_ blocks all three ways.
 */
#include "rooms/business/CarSaleScreen.h"

#include "engine/scene/Ref.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ICarSaleLogic.h"
#include "rooms/ui/PriceView.h"
#include "rules/text/Localization.h"

namespace {
void SetText(engine::Label* label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

// Looked up on each call, so a controller registered after this dialog was built is still found.
IAdsController* CarSaleScreen::Ads() const {
  return ads ? ads : IAdsController::Find();
}

bool CarSaleScreen::VideoReady() const {
  IAdsController* videos = Ads();
  return videos != nullptr && videos->Ready(AdPlacement::CarSale);
}

void CarSaleScreen::Show(const CarInfo& info, ICarSaleLogic* controller) {
  // A plain pointer that is kept after Hide, so the owner must stay alive for as long as a sale
  // can still reach it.
  controller_ = controller;
  SetText(titleLabel, info.Title());
  SetText(sellLabel, info.SellText());
  if (sell) sell->Setup(info.SellPriceBase());
  SetText(sellVideoLabel, info.SellVideoText());
  if (sellVideo) sellVideo->Setup(info.SellPriceVideo());
  SetText(sellPremiumLabel, info.SellPremiumText());
  if (sellPremium) sellPremium->Setup(info.SellPricePremium());
  if (sellPremiumPrice) sellPremiumPrice->Setup(info.SellPricePremiumPrice());
  // Showing the dialog again during a video must not open the video way; VideoEnded settles the
  // button.
  if (!videoShowing_) EnableSellVideoButton(VideoReady());
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void CarSaleScreen::Hide() {
  HideCanvas();
}

void CarSaleScreen::EnableSellVideoButton(bool value) {
  if (sellVideoButton) sellVideoButton->SetInteractable(value);
  // The note says why the way is closed; open, or while a video plays, it says nothing.
  const bool quiet = value || videoShowing_;
  SetText(videoNote,
          quiet ? std::string()
                : Localization::GetText(Ads() ? "CarSale_videoWait" : "CarSale_videoNone"));
}

void CarSaleScreen::SellButtonClicked() {
  // While a video runs its result may still sell the car, so the other ways wait.
  if (!Visible() || videoShowing_) return;
  Hide();
  if (controller_) controller_->Sale();
}

void CarSaleScreen::SellPremiumButtonClicked() {
  if (!Visible() || videoShowing_) return;
  // Hiding first makes a repeated press fail the Visible check above.
  Hide();
  if (controller_) controller_->SalePremium();
}

void CarSaleScreen::SellVideoButtonClicked() {
  if (!Visible() || videoShowing_ || !VideoReady()) return;
  MusicBox::Fade(false, 0.5f);
  // Set before the button is closed, so that the note stays blank, and before Ads()->Show, which
  // may run the callback with Failed before it returns.
  videoShowing_ = true;
  EnableSellVideoButton(false);
  // The video may end after a scene reload took this dialog away: then nothing is sold here.
  engine::Ref<CarSaleScreen> self(this);
  Ads()->Show(AdPlacement::CarSale, [self](AdResult result) {
    CarSaleScreen* screen = self.Get();
    if (screen == nullptr) return;
    screen->VideoEnded(result);
  });
}

void CarSaleScreen::VideoEnded(AdResult result) {
  // Cleared first: EnableSellVideoButton(false) writes the reason into the note only when no video
  // is showing.
  videoShowing_ = false;
  if (Rewarded(result)) {
    Hide();
    if (controller_) controller_->SaleVideo();
  } else {
    // Without the reward the dialog stays, the video way closed; the other two stay open.
    EnableSellVideoButton(false);
  }
  MusicBox::Fade(true, 0.5f);
}
