#pragma once
// The main scene with a player who has reached the market (level 3, the map open at level
// index 2) and the business rooms at hand: the map, its controller, the offer and sale dialogs
// and the level-up flow. Everything is driven through the buttons a player presses.
#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "engine/core/Curve.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/LevelupController.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferScreen.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/business/MapScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"

namespace test {

class MarketFixture : public MainSceneFixture {
 public:
  explicit MarketFixture(glm::vec2 screen = {1920, 1080}) : MainSceneFixture(screen) {}

  // The stored Experience record the game starts from.
  std::string experienceJson =
      R"({"level":2,"exp":350,"unlockedCarTemplates":["minnowFactory"],"repairedCars":[]})";

  void SetUp() override {
    store.Set("Experience", experienceJson);
    Build();
    GameData::warehouse().SetMoney(Money::Type::Cash, 50000);
  }

  MapController* Map() { return Find<MapController>("MapController"); }
  MapScreen* Screen() { return Find<MapScreen>("MapScreen"); }
  MapOfferScreen* OfferScreen() { return Find<MapOfferScreen>("MapOfferScreen"); }
  CarSaleScreen* Sale() { return Find<CarSaleScreen>("CarSaleScreen"); }
  LevelupController* Levelup() { return Find<LevelupController>("LevelupController"); }

  // Start (unless started), then the workshop's Map button.
  void OpenMap() {
    if (Visible("TitleCanvas")) Tap("TitleCanvas", "Menu/StartButton");
    Tap("WorkshopScreen", "MapButton");
  }
  // The markers holding an offer.
  std::vector<MapOfferView*> Shown() {
    std::vector<MapOfferView*> out;
    for (MapOfferView* v : Screen()->views)
      if (!v->Available()) out.push_back(v);
    return out;
  }
  // A press where the player sees the node.
  void TapNode(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    ui.Layout();
    const glm::vec2 at = node->GetComponent<engine::Rect>()->ScreenBox().Center();
    ui.Queue(engine::UiSystem::PointerAction::Down, 0, at);
    ui.Queue(engine::UiSystem::PointerAction::Up, 0, at);
    Frames(2);
  }
  void TapMarker(MapOfferView* view) { TapNode(view->body->Find("Disc")); }
  // One frame of that many seconds: the running clock moves on by it.
  void Wait(float seconds) { loop->Run(1, seconds); }
  static engine::Curve Flat(float value) { return engine::Curve({{0, value}, {1000, value}}); }
};

}  // namespace test
