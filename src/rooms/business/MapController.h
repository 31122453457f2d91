#pragma once
// The map room's controller: it keeps the market's offers (in memory only: a fresh start shows
// a fresh market), makes new ones as the day goes on and withdraws the spent ones, opens an
// offer's dialog with the car drawn by the off-screen renderer, and completes a purchase.
//
// Offers run out on the app's running clock (engine Time's real time), not on the game clock
// or the device's clock, so neither the day clock nor a change of the device time moves them.
// The offer check runs on every change of the time of day, whenever the map is shown and on
// every day change (which withdraws every offer), whether or not the map is visible.
//
// Entry point for the other rooms: GameController::ShowMap() (IGameController), which calls
// Show() here.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "rules/business/MapConfig.h"
#include "rules/business/OfferEstimate.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

class IGameController;
class MapScreen;
class MapOfferScreen;
class InfoScreen;
class CarRenderer;
class Car;

class MapController : public engine::Component, public IProgressListener {
 public:
  // A copy of the design data "Map/Config" with this run's shuffle bag.
  MapConfig config;
  MapScreen* mapScreen = nullptr;
  MapOfferScreen* mapOfferScreen = nullptr;
  InfoScreen* infoScreen = nullptr;
  CarRenderer* carRenderer = nullptr;

  void Init(IGameController* controller);
  void Show();
  void Hide();
  // Leave the map for another room. A room that is not in the game yet says so and the map
  // stays.
  void ShowWorkshop();
  void ShowGarage();
  void ShowMuseum();

  void ShowOffer(const MapOfferPtr& offer);
  // Draws the offer car from camera point viewIndex (the last with the hood open).
  void RenderOffer(int32_t viewIndex);
  // After a successful purchase: the purchase message, and the offer marked bought.
  void PurchaseOffer();
  // Withdraws spent offers (run out or bought), then makes as many as the curve asks for.
  void CheckOffers();

  // The camera points of the car in the offer dialog.
  int32_t TotalPoints() const;
  // What the dialog's estimate says about a car: parts, repair days and the profit range.
  // None when the car's variant or model is unknown.
  std::optional<OfferEstimate> Estimate(const CarData& car) const;

  const std::vector<MapOfferPtr>& Offers() const { return offers_; }
  const MapOfferPtr& LastOffer() const { return lastOffer_; }
  Car* GetCar() const { return car_; }
  IGameController* Controller() const { return controller_; }
  bool Shown() const;

  void OnTimeChanged(int32_t time) override;
  void OnDayChanged(int32_t day) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowSoon(const std::string& room);
  MapConfig::Context MakeContext() const;

  IGameController* controller_ = nullptr;
  std::vector<MapOfferPtr> offers_;
  Car* car_ = nullptr;
  MapOfferPtr lastOffer_;
  Subscription subscription_;
};
