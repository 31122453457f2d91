#pragma once
// The paintshop in play, headless: the play driver's main scene with the paintshop built into
// it as the game builds it, opened from the workshop's button. The player has reached the
// paintshop's experience level, has money, and a clean car of the starting variant in a known
// colour stands in the workshop.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "rooms/paintshop/ColorTypeView.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/paintshop/PaintshopScreen.h"
#include "rooms/ui/NotEnoughMoneyScreen.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "support/PlayDriver.h"

namespace test {

inline const engine::Color kRed{0.8f, 0.1f, 0.1f, 1};

class PaintshopFixture : public ::testing::Test {
 public:
  PaintshopFixture()
      : play(PlayDriver::Options{},
             PlayDriver::Rooms{
                 .build = [this](engine::Scene& scene, const Shell& shell, FakeGame& game) {
                   parts = BuildPaintshop(scene, shell);
                   game.rooms = {GameRoom::Workshop, GameRoom::Paintshop};
                   PaintshopController* controller = parts.controller;
                   game.open[GameRoom::Paintshop] = [controller] { controller->Show(); };
                   controller->Init(&game);
                 }}) {}

  // A new game at the paintshop's experience level with `cash`, a car in kRed of the starting
  // variant, the paintshop at `level`; then the workshop opens.
  void Start(int level = 0, int32_t cash = 50000) {
    for (int i = 0; i < GameData::paintshop().UnlockLevel(); ++i)
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
    for (int i = 0; i < level; ++i) {
      GameData::warehouse().SetCash(1'000'000);
      GameData::TryUpgradePaintshop(GameData::paintshop().UpgradePrice());
    }
    GameData::warehouse().SetCash(cash);
    NewCar();
  }
  // Another clean car in kRed in the workshop, which opens with it.
  void NewCar() {
    GameData::warehouse().SetCar(nullptr);
    car = play.GiveCar("minnowFactory", 0.0f);
    car->color = kRed;
    // Saved in that colour.
    GameData::warehouse().SetCarTemplate(car->templateId);
    play.Enter();
  }
  // From the workshop's button, as a player does.
  bool Open() {
    if (!play.Tap("PaintshopButton")) return false;
    play.Frames(2);
    return Controller().Open();
  }

  PaintshopController& Controller() { return *parts.controller; }
  PaintshopScreen& Screen() { return *parts.screen; }
  // The saved workshop car.
  nlohmann::json SavedCar() { return play.Saved("Warehouse")["car"]; }
  static engine::Color ColorOf(const nlohmann::json& c) {
    return {c.value("r", -1.0f), c.value("g", -1.0f), c.value("b", -1.0f), c.value("a", -1.0f)};
  }

  PaintshopParts parts;
  PlayDriver play;
  CarDataPtr car;
};

}  // namespace test
