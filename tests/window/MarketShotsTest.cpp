// The market in a real window, the game's own main scene: the town map with offers counting
// down, the offer dialog at its first and last camera point (hood open), the purchase, the sale
// dialog, the level-up and the car-unlocked dialogs, in English and Russian at 16:9 and 4:3.
// The pictures go to SPANNER_SHOT_DIR when it is set; the checks make sure each shows what it
// should: a drawn map, a rendered car in the dialog, lit panels with text.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Rect.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/LevelupController.h"
#include "rooms/business/MapController.h"
#include "rooms/business/MapOfferScreen.h"
#include "rooms/business/MapOfferView.h"
#include "rooms/business/MapScreen.h"
#include "rooms/ui/CarUnlockedScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/LevelupScreen.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "support/ShotCase.h"
#include "support/TutorialSeen.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

class MarketShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void SetUp() override {
    // A player at the market's level with money to spend, two minnows restored and enough
    // experience for the next level, in the language of the case.
    game_.store.Set("Tutorial", test::TutorialSeenRecord(game_.assets));
    game_.store.Set("Experience",
                    R"({"level":2,"exp":650,"unlockedCarTemplates":["minnowFactory"],)"
                    R"("repairedCars":[{"carId":"minnow","count":2}]})");
    ASSERT_NO_FATAL_FAILURE(game_.Open(GetParam().language, GetParam().Size()));
    GameData::warehouse().SetMoney(Money::Type::Cash, 24500);
  }

  template <class T>
  T* Find(const std::string& node) {
    return game_.Find<T>(node);
  }
  void Steps(int n, float dt = 1.0f / 60.0f) { game_.Steps(n, dt); }
  engine::Picture Shoot(const std::string& name) {
    return game_.Shot("market-" + name + "-" + GetParam().suffix + ".png");
  }
  int ColoursIn(const engine::Picture& shot, const std::string& top, const std::string& path) {
    return test::WindowGame::ColoursIn(shot, game_.Current().FindNode(top)->Find(path));
  }
  int BrightInCentre(const engine::Picture& shot) {
    const test::Region centre{shot.width / 4, shot.height / 4, shot.width / 2, shot.height / 2};
    return test::CountBright(shot, centre, 200);
  }

  test::WindowGame game_;
};

TEST_P(MarketShots, TheMapTheOfferTheSaleAndTheLevelUpLookRight) {
  game_.StartPlay();
  Find<WorkshopScreen>("WorkshopScreen")->MapClicked();
  auto* map = Find<MapController>("MapController");
  ASSERT_TRUE(map->Shown());
  ASSERT_GE(map->Offers().size(), 3u);
  // The offers count down: a third of the time gone for the first, the others made later.
  Steps(1, 40.0f);
  map->config.offersMaxCountCurve = engine::Curve({{0, 5}, {1000, 5}});
  map->CheckOffers();
  Steps(1, 15.0f);
  const engine::Picture mapShot = Shoot("map");
  EXPECT_GT(test::CountColours(mapShot), 200);
  // The town's greens and the river's blue are there.
  EXPECT_GT(test::CountNear(mapShot, {0, 0, mapShot.width, mapShot.height}, {131, 190, 226}, 30),
            2000);

  const MapOfferPtr offer = map->Offers().front();
  map->ShowOffer(offer);
  auto* dialog = Find<MapOfferScreen>("MapOfferScreen");
  const engine::Picture first = Shoot("offer");
  EXPECT_GT(ColoursIn(first, "MapOfferScreen", "Panel/View/Car"), 150) << "the car is drawn";
  EXPECT_GT(BrightInCentre(first), 300);
  dialog->NextClicked();
  dialog->NextClicked();
  const engine::Picture last = Shoot("offer-hood");
  EXPECT_GT(ColoursIn(last, "MapOfferScreen", "Panel/View/Car"), 150);

  const CarDataPtr car = offer->carData;
  dialog->YesClicked();
  EXPECT_EQ(GameData::warehouse().Car(), car);
  Shoot("bought");
  Find<InfoScreen>("InfoScreen")->OkButtonClicked();
  map->ShowWorkshop();
  Steps(10);
  Find<WorkshopScreen>("WorkshopScreen")->InfoClicked();
  auto* card = Find<CarInfoScreen>("CarInfoScreen");
  ASSERT_TRUE(card->Visible());
  EXPECT_GT(BrightInCentre(Shoot("card")), 300);
  card->SellClicked();
  auto* sale = Find<CarSaleScreen>("CarSaleScreen");
  ASSERT_TRUE(sale->Visible());
  const engine::Picture saleShot = Shoot("sale");
  EXPECT_GT(BrightInCentre(saleShot), 300);
  sale->SellButtonClicked();
  EXPECT_FALSE(GameData::warehouse().HasCar());

  Find<LevelupController>("LevelupController")->CheckLevelup({});
  ASSERT_TRUE(Find<LevelupScreen>("LevelupScreen")->Visible());
  const engine::Picture levelShot = Shoot("levelup");
  EXPECT_GT(BrightInCentre(levelShot), 300);
  Find<LevelupScreen>("LevelupScreen")->OkButtonClicked();
  ASSERT_TRUE(Find<CarUnlockedScreen>("CarUnlockedScreen")->Visible());
  const engine::Picture unlocked = Shoot("unlocked");
  EXPECT_GT(ColoursIn(unlocked, "CarUnlockedScreen", "Panel/Picture"), 150);
  Find<CarUnlockedScreen>("CarUnlockedScreen")->OkButtonClicked();
  ASSERT_TRUE(Find<CarUnlockedScreen>("CarUnlockedScreen")->Visible()) << "the second variant";
  Shoot("unlocked-second");
}

const test::ShotCase kCases[] = {
    {LanguageId::English, "en-16x9", 1280, 720},
    {LanguageId::Russian, "ru-16x9", 1280, 720},
    {LanguageId::English, "en-4x3", 1024, 768},
    {LanguageId::Russian, "ru-4x3", 1024, 768},
};

INSTANTIATE_TEST_SUITE_P(Screens, MarketShots, ::testing::ValuesIn(kCases), test::ShotCaseName);

}  // namespace
