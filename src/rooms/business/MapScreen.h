#pragma once
// The map room's screen: the town picture with one marker per place, and the buttons that
// leave it (workshop, garage, museum). New offers take a free marker drawn at random; an offer
// that finds none is kept by the controller without a marker.
#include <vector>

#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"
#include "rooms/ui/UiScreen.h"
#include "rules/business/MapOffer.h"

namespace engine {
class Node;
}
class MapController;
class MapOfferView;
class ScreenLabel;

class MapScreen : public UiScreen {
 public:
  ScreenLabel* screenLabel = nullptr;
  // The places of the map, in order.
  std::vector<engine::Rect*> areas;
  // The marker copied into every area by Init; it stays hidden itself.
  engine::Node* offerViewTemplate = nullptr;
  // One marker per area, in the order of areas (made by Init).
  std::vector<MapOfferView*> views;
  // The museum button shows only once the museum is in the game.
  engine::Node* museumButton = nullptr;

  void Init(MapController* controller);
  void Show();
  void Hide();
  void AddOffer(const MapOfferPtr& offer);
  void RemoveOffer(const MapOfferPtr& offer);
  void ClearOffers();

  void WorkshopClicked();
  void GarageClicked();
  void MuseumClicked();
  void OnOfferClicked(MapOfferView* view);

  MapController* Controller() const { return controller_; }
  // The marker showing that offer, or null.
  MapOfferView* ViewOf(const MapOfferPtr& offer) const;

 private:
  MapController* controller_ = nullptr;
};

// Lays the map out on its canvas every frame: the picture covers the screen keeping its aspect
// (cropped at the sides or at the top and bottom), so the places stay where they are drawn;
// each marker stands at its place, shifted as drawn but kept inside its place and clear of the
// HUD above, the buttons below and the device's safe area; markers that would lie over one
// another (places close together on a small screen) are pushed apart.
class MapLayout : public engine::Widget {
 public:
  engine::Rect* picture = nullptr;
  glm::vec2 pictureSize{1920.0f, 1080.0f};
  MapScreen* screen = nullptr;
  // Design units kept clear at the top (the HUD), the bottom (the buttons) and the sides.
  float insetTop = 0.0f;
  float insetBottom = 0.0f;
  float insetSides = 0.0f;
  // A marker's reach from its centre: half its size, and what hangs below it (the price).
  glm::vec2 markerHalf{66.0f, 66.0f};
  float markerBelow = 0.0f;
  // The HUD, whose clock may have a button hanging under it on a narrow screen.
  const engine::Canvas* hud = nullptr;

  void BeforeLayout() override;

 private:
  struct Placed {
    engine::Rect* rect;
    glm::vec2 centre, at;
  };
  std::vector<Placed> placed_;  // reused every frame
};
