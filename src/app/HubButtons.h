#pragma once
// The started view over the workshop room (the hub): two buttons at the bottom right, Map and
// Sell the car, until the workshop's own screen carries them. Map follows the map's level gate
// (the locked dialog names the level it opens at); Sell shows only while the workshop holds the
// player's car and opens the sale dialog with the workshop's way to sell. Leaving for the map
// hides the hub and switches the 3D room off under the map; ShowWorkshop brings both back.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {
class Scene;
class Node;
}  // namespace engine
class IGameController;
class TitleScreen;
class InfoScreen;
class CarSaleScreen;
class WorkshopCarSale;
class WorkshopStage;

class HubButtons : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;
  engine::Button* mapButton = nullptr;
  engine::Button* sellButton = nullptr;
  TitleScreen* title = nullptr;
  WorkshopStage* stage = nullptr;
  // The room's touch area, off while the player is in another room.
  engine::Canvas* touchArea = nullptr;
  InfoScreen* infoScreen = nullptr;
  CarSaleScreen* carSaleScreen = nullptr;
  WorkshopCarSale* workshopSale = nullptr;
  IGameController* controller = nullptr;

  static HubButtons* Build(engine::Scene& scene);

  // Back in the workshop: the room and the buttons show again.
  void Show();
  // Off to another room.
  void Hide();
  bool Away() const { return away_; }

  void MapClicked();
  void SellClicked();

 protected:
  void Update() override;

 private:
  bool away_ = false;
};
