#pragma once
// The warehouse browser in play, headless: the play driver's main scene with the browser built
// into it as the game builds it, opened from the workshop's button, over stored parts the test
// puts in the warehouse.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "rooms/warehouse/Warehouse.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/warehouse/WarehousePartView.h"
#include "rooms/warehouse/WarehouseScreen.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "support/PlayDriver.h"

namespace test {

class WarehouseFixture : public ::testing::Test {
 public:
  WarehouseFixture()
      : play(PlayDriver::Options{},
             PlayDriver::Rooms{
                 .build = [this](engine::Scene& scene, const Shell& shell, FakeGame& game) {
                   parts = BuildWarehouse(scene, shell);
                   game.rooms = {GameRoom::Workshop, GameRoom::Warehouse};
                   WarehouseController* controller = parts.controller;
                   game.open[GameRoom::Warehouse] = [controller] { controller->Show(); };
                   controller->Init(&game);
                 }}) {}

  // Stores a part record under a model id, as taking it off a car does.
  CarPartDataPtr Store(const std::string& carId, const std::string& id, float damage) {
    auto part = std::make_shared<CarPartData>(id, damage);
    GameData::warehouse().AddPart(carId, part);
    return part;
  }
  // The workshop, then the browser from its button.
  bool Open() {
    play.Enter();
    if (!play.Tap("WarehouseButton")) return false;
    play.Frames(2);
    return Controller().Open();
  }

  WarehouseController& Controller() { return *parts.controller; }
  WarehouseScreen& Screen() { return *parts.screen; }
  // The rows on show, in order.
  std::vector<WarehousePartView*> Rows() {
    std::vector<WarehousePartView*> rows;
    for (WarehousePartView* v : Screen().views)
      if (v->GetNode()->ActiveSelf()) rows.push_back(v);
    return rows;
  }
  // The ids stored under a model in the saved record.
  std::vector<std::string> SavedIds(const std::string& carId) {
    std::vector<std::string> ids;
    const nlohmann::json saved = play.Saved("Warehouse");
    for (const nlohmann::json& entry : saved["carParts"])
      if (entry.value("carId", "") == carId)
        for (const nlohmann::json& p : entry["parts"])
          ids.push_back(p.value("id", ""));
    return ids;
  }

  WarehouseParts parts;
  PlayDriver play;
};

}  // namespace test
