// The paintshop in the real game window, played by tests/window/scripts/paintshop.txt: a car
// repainted (metallic body, tinted windows, the upgrade for the wheels, darker wheels), paid for
// and sprayed, in English and German at 16:9 and 4:3, and the saved car checked afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RoomScript.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"

namespace {

class PaintshopWindow : public test::RoomScript {
 protected:
  // A game at the paintshop's experience level with the paintshop at its second level, money
  // for the last upgrade and a paint job, and a red clean car of the starting variant in the
  // workshop.
  static void GameWithCar() {
    for (int i = 0; i < GameData::paintshop().UnlockLevel(); ++i)
      GameData::Levelup(Money::Cash(0), Money::Premium(0));
    GameData::warehouse().SetCash(1'000'000);
    GameData::TryUpgradePaintshop(GameData::paintshop().UpgradePrice());
    GameData::warehouse().SetCash(12000);
    CarTemplatePtr starter = CarTemplates::GetItem("minnowFactory");
    ASSERT_TRUE(starter);
    CarDataPtr car = starter->CreateCarData();
    car->color = {0.8f, 0.12f, 0.1f, 1};
    GameData::TryPurchaseCar(car, Money::Cash(0));
  }
};

TEST_F(PaintshopWindow, AScriptRepaintsTheCarInEveryLanguageAndSize) {
  const Shots shots{"paintshop",
                    "paint-",
                    {"open", "metallic", "metallic-turned", "windows", "upgrade", "wheels",
                     "confirm", "spray", "back"}};
  const std::vector<Case> cases = {{"English", "1280x720"},
                                   {"German", "1280x720"},
                                   {"English", "1024x768"},
                                   {"German", "1024x768"}};
  PlayEveryCase(cases, "paintshop.txt", GameWithCar, shots, [this] {
    // The upgrade and the paint job were paid and saved: a metallic body in a new colour, tinted
    // windows, darker wheels.
    const nlohmann::json stored = Stored("Warehouse");
    ASSERT_TRUE(stored.is_object());
    const nlohmann::json& car = stored["car"];
    EXPECT_EQ(car.value("colorType", -1), 1);
    EXPECT_LT(car["color"].value("r", 1.0f), 0.5f) << car.dump();
    EXPECT_NEAR(car["windowsColor"].value("a", 0.0f), 0.5f, 0.05f) << car.dump();
    EXPECT_LT(car["wheelsColor"].value("g", 1.0f), 0.6f) << car.dump();
    EXPECT_EQ(stored.value("money", -1), 12000 - 10000 - 450 - 100 - 150);
    EXPECT_EQ(Stored("Paintshop").value("level", -1), 2);
  });
}

}  // namespace
