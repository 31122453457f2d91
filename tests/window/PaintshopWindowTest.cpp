// The paintshop in the real game window, played by committed scripts.
#include "RoomWindowFixture.h"
#include "rules/cars/CarTemplate.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/Paintshop.h"

namespace {

class PaintshopWindow : public test::RoomWindowFixture {
 protected:
  // A game at the paintshop's experience level, with money, a clean car of the starting
  // variant in the workshop and the paintshop at `level`.
  void GameWithCar(int level) {
    Prepare([level] {
      for (int i = 0; i < GameData::paintshop().UnlockLevel(); ++i)
        GameData::Levelup(Money::Cash(0), Money::Premium(0));
      GameData::warehouse().SetCash(60000);
      CarTemplatePtr starter = CarTemplates::GetItem("minnowFactory");
      ASSERT_TRUE(starter);
      CarDataPtr car = starter->CreateCarData();
      car->color = {0.8f, 0.12f, 0.1f, 1};
      GameData::TryPurchaseCar(car, Money::Cash(0));
      for (int i = 0; i < level; ++i)
        GameData::TryUpgradePaintshop(GameData::paintshop().UpgradePrice());
    });
  }
};

TEST_F(PaintshopWindow, Look) {
  GameWithCar(2);
  ASSERT_EQ(Run("paintshop-look.txt", "--window 1280x720"), 0) << Output();
  for (const char* shot :
       {"look-open", "look-metallic", "look-metallic-turned", "look-gloss-turned",
        "look-pearl-turned", "look-matte-turned", "look-windows"})
    Keep(std::string(shot) + ".png", std::string("paintshop-") + shot + ".png");
}

}  // namespace
