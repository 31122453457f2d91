/*
 * Holds the live offers and mirrors each change to the list on the map screen's markers. Time
 * changes and opening the map both lead to CheckOffers, which drops spent offers, asks the config
 * for new ones and hands those to the screen. A tapped marker comes back through ShowOffer, which
 * has the car drawn and fills the dialog; the dialog then calls RenderOffer as the player pages
 * and PurchaseOffer once the purchase has gone through. Init links both screens to this
 * controller, so it must run first.
 */
#include "rooms/business/MapController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/business/MapOfferScreen.h"
#include "rooms/business/MapScreen.h"
#include "rooms/services/IGameController.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarRenderer.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// The list is emptied along with the screen's markers, so neither side starts with an offer the
// other lacks.
void MapController::Init(IGameController* controller) {
  controller_ = controller;
  offers_.clear();
  if (mapScreen) mapScreen->Init(this);
  if (mapOfferScreen) mapOfferScreen->Init(this);
}

void MapController::Start() {
  if (GameData::Initialized()) subscription_ = GameData::progress().Listen(this);
}

void MapController::OnDestroy() {
  subscription_.Reset();
}

bool MapController::Shown() const {
  return mapScreen && mapScreen->Visible();
}

void MapController::Show() {
  if (mapScreen) mapScreen->Show();
  CheckOffers();
}

void MapController::Hide() {
  if (mapScreen) mapScreen->Hide();
}

void MapController::ShowWorkshop() {
  Hide();
  if (controller_) controller_->ShowWorkshop();
}

void MapController::ShowGarage() {
  // The room is tested before Hide, so a refusal leaves the map on screen. A missing controller
  // counts as a missing room.
  if (!controller_ || !controller_->HasRoom(GameRoom::Garage))
    return ShowSoon(LocalizationValues::LabelGarage());
  Hide();
  controller_->ShowGarage();
}

void MapController::ShowMuseum() {
  if (!controller_ || !controller_->HasRoom(GameRoom::Museum))
    return ShowSoon(LocalizationValues::LabelMuseum());
  Hide();
  controller_->ShowMuseum();
}

void MapController::ShowSoon(const std::string& room) {
  if (infoScreen)
    infoScreen->Show(LocalizationValues::LockedTitle(),
                     engine::FormatText(Localization::GetText("MapSoon_descr"), {room}),
                     LocalizationValues::LabelOk(), {});
}

MapConfig::Context MapController::MakeContext() const {
  MapConfig::Context context;
  const engine::Platform* platform = Services().platform;
  context.assets = platform ? platform->assets : nullptr;
  context.random = platform ? platform->random : nullptr;
  // The same clock that CheckOffers passes to Spent and that drives the marker's ring.
  context.now = static_cast<float>(GetTime().RealTime());
  if (GameData::Initialized())
    context.unlockedTemplates = GameData::experience().GetUnlockedTemplates();
  return context;
}

void MapController::CheckOffers() {
  if (!GameData::Initialized()) return;
  const float now = static_cast<float>(GetTime().RealTime());
  // Walking from the end keeps the indices still to visit valid after an erase. The marker is
  // freed first, while the list entry still points to the offer.
  for (size_t i = offers_.size(); i-- > 0;) {
    if (!offers_[i]->Spent(now)) continue;
    if (mapScreen) mapScreen->RemoveOffer(offers_[i]);
    offers_.erase(offers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  MapConfig::Context context = MakeContext();
  // The count passed is taken after the withdrawal, so a spent offer no longer holds a place when
  // new ones are made.
  std::vector<MapOfferPtr> made =
      config.GetOffers(static_cast<int32_t>(offers_.size()), GameData::progress().TimeRaw(),
                       GameData::experience().Level(), context);
  for (MapOfferPtr& offer : made) {
    if (mapScreen) mapScreen->AddOffer(offer);
    offers_.push_back(std::move(offer));
  }
}

void MapController::OnTimeChanged(int32_t time) {
  (void)time;
  CheckOffers();
}

void MapController::OnDayChanged(int32_t day) {
  (void)day;
  // Nothing new is made here: the next CheckOffers starts from a count of zero.
  if (mapScreen) mapScreen->ClearOffers();
  offers_.clear();
}

void MapController::ShowOffer(const MapOfferPtr& offer) {
  if (!offer || !offer->carData) return;
  // The car must be set before the dialog shows, because the dialog's Refresh calls TotalPoints
  // and RenderOffer, which read car_. Without a drawn car the dialog still opens, with details
  // from the data and no camera points.
  car_ = carRenderer ? carRenderer->Show(offer->carData) : nullptr;
  if (car_ == nullptr) engine::Log::Warning("Car market: the offer's car cannot be drawn");
  const CarInfo carInfo = car_ ? car_->GetCarInfo() : CarInfo(offer->carData, 0);
  lastOffer_ = offer;
  if (mapOfferScreen) {
    mapOfferScreen->ShowEstimate(Estimate(*offer->carData));
    mapOfferScreen->Show(carInfo);
  }
}

int32_t MapController::TotalPoints() const {
  return car_ ? static_cast<int32_t>(car_->offerPoints.size()) : 0;
}

void MapController::RenderOffer(int32_t viewIndex) {
  if (car_ == nullptr || carRenderer == nullptr) return;
  if (viewIndex < 0 || viewIndex >= TotalPoints()) return;
  // With three points, indices 0 and 1 pass false and index 2 passes true. This comes before the
  // render so that the picture shows it.
  car_->OpenHood(viewIndex + 1 == TotalPoints());
  const engine::Node* point = car_->offerPoints[static_cast<size_t>(viewIndex)];
  if (point) carRenderer->Render(point->Position(), point->Rotation());
}

void MapController::PurchaseOffer() {
  if (infoScreen)
    infoScreen->Show(Localization::GetText("PurchaseCarComplete_title"),
                     Localization::GetText("PurchaseCarComplete_descr"),
                     LocalizationValues::LabelGreat(), {});
  // The next offer check withdraws it.
  if (lastOffer_) lastOffer_->carData = nullptr;
}

std::optional<OfferEstimate> MapController::Estimate(const CarData& car) const {
  const engine::Platform* platform = Services().platform;
  CarTemplatePtr carTemplate = CarTemplates::GetItem(car.templateId);
  if (!GameData::Initialized() || !carTemplate || !platform || !platform->assets)
    return std::nullopt;
  CarConfigPtr model = CarConfig::Find(*platform->assets, car.id);
  // A model with no parts gives no estimate, and the dialog then hides that section.
  if (!model || model->carModel.Parts().empty()) return std::nullopt;
  const Progress& progress = GameData::progress();
  return EstimateOffer(car, *carTemplate, model->carModel, progress.config->time,
                       progress.config->DailyRent(GameData::experience().Level()));
}
