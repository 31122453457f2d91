#pragma once
// The offer dialog: the car drawn from its camera points (paged with the arrows, the last with
// the hood open), what it is (model, mileage, condition, colour), its price, the estimate of
// what restoring it would bring, and Buy. Buying hides the dialog first, so a second tap on
// Buy while the purchase runs finds nothing to press.
#include <cstdint>
#include <optional>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/business/OfferEstimate.h"
#include "rules/cars/CarInfo.h"

namespace engine {
class Node;
}
class MapController;
class InfoScreen;
class NotEnoughMoneyScreen;
class PriceView;

class MapOfferScreen : public UiScreen {
 public:
  InfoScreen* infoScreen = nullptr;
  NotEnoughMoneyScreen* notEnoughMoneyScreen = nullptr;
  engine::Label* modelLabel = nullptr;
  engine::Label* mileageLabel = nullptr;
  engine::Label* conditionLabel = nullptr;
  engine::Image* colorView = nullptr;
  PriceView* price = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  // The renderer's picture, and which of the camera points it shows ("2 / 3").
  engine::Image* carView = nullptr;
  engine::Label* pointLabel = nullptr;
  // The estimate: what is missing and broken, the repair time, the profit range, the badge.
  engine::Node* estimate = nullptr;
  engine::Label* missingLabel = nullptr;
  engine::Label* brokenLabel = nullptr;
  engine::Label* daysLabel = nullptr;
  engine::Label* profitLabel = nullptr;
  engine::Node* goodDealBadge = nullptr;

  void Init(MapController* controller);
  void Show(const CarInfo& carInfo);
  void Hide();
  void NextClicked();
  void PrevClicked();
  // Buy.
  void YesClicked();
  // Set before Show; none hides the estimate.
  void ShowEstimate(const std::optional<OfferEstimate>& estimate);

  int32_t ViewIndex() const { return viewIndex_; }
  const CarInfo& GetCarInfo() const { return carInfo_; }

 private:
  void Refresh();

  MapController* controller_ = nullptr;
  int32_t viewIndex_ = 0;
  CarInfo carInfo_{nullptr, 0};
};
