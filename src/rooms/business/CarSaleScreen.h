#pragma once
// The sale dialog, shared by every owner of a car: three ways to sell it, plainly, with 10 %
// more after a rewarded video, or with 25 % more for 10 premium. The amounts shown come from the
// car's CarInfo; what a sale does is up to the owner (ICarSaleLogic), which works the amounts
// out again at the moment of sale from the same car.
//
// Entry point: Show(carInfo, owner), e.g. from the workshop's sell button:
//   carSaleScreen->Show(car->GetCarInfo(), workshopSale);
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/ads/IAdsController.h"
#include "rooms/ui/UiScreen.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/cars/CarInfo.h"

class ICarSaleLogic;
class PriceView;

class CarSaleScreen : public UiScreen, public ICarSaleScreen {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* sellLabel = nullptr;
  engine::Label* sellVideoLabel = nullptr;
  engine::Label* sellPremiumLabel = nullptr;
  PriceView* sell = nullptr;
  PriceView* sellVideo = nullptr;
  PriceView* sellPremium = nullptr;
  PriceView* sellPremiumPrice = nullptr;
  engine::Button* sellButton = nullptr;
  engine::Button* sellVideoButton = nullptr;
  engine::Button* sellPremiumButton = nullptr;
  // Why the video way is closed (empty while a video is ready).
  engine::Label* videoNote = nullptr;
  // The game's videos (IAdsController::Find() when left null); none: the video way is closed.
  IAdsController* ads = nullptr;

  void Show(const CarInfo& info, ICarSaleLogic* controller) override;
  // Also the close button (and back): nothing is sold.
  void Hide();
  void SellButtonClicked();
  void SellVideoButtonClicked();
  void SellPremiumButtonClicked();
  void EnableSellVideoButton(bool value);

  ICarSaleLogic* Controller() const { return controller_; }
  // A video is playing for this dialog.
  bool VideoShowing() const { return videoShowing_; }

 private:
  IAdsController* Ads() const;
  bool VideoReady() const;
  void VideoEnded(AdResult result);

  ICarSaleLogic* controller_ = nullptr;
  bool videoShowing_ = false;
};
