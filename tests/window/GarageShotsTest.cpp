// The garage and the museum in a real window, the game's own main scene: three cars parked
// (the first lot, the second reached with the arrow, an empty lot), the car card over a
// parked car, photo mode, and the museum's stand with an owned and a locked variant, in
// English, German and Russian at 16:9 and 4:3. The pictures go to SPANNER_SHOT_DIR when it is
// set; the checks make sure each shows what it should: a lit room, a car with many colours in
// the middle, the locked look's few.
#include <gtest/gtest.h>

#include <string>

#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/MapController.h"
#include "rooms/garage/GarageController.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/museum/MuseumController.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Garage.h"
#include "support/ShotCase.h"
#include "support/TutorialSeen.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

class GarageShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void SetUp() override {
    // A player past the map's level with two minnows restored: the minnow's sport variant is
    // ready to unlock, its rally variant locked (and for sale, the factory minnow being owned).
    game_.store.Set(
        "Experience",
        R"({"level":4,"exp":1200,"unlockedCarTemplates":["minnowFactory","larkspurFactory"],)"
        R"("repairedCars":[{"carId":"minnow","count":2}]})");
    game_.store.Set("Tutorial", test::TutorialSeenRecord(game_.assets));
    ASSERT_NO_FATAL_FAILURE(game_.Open(GetParam().language, GetParam().Size()));
    GameData::warehouse().SetMoney(Money::Type::Cash, 24500);
    // Three cars parked: restored ones in their own colours.
    for (const char* id : {"minnowSport", "larkspurFactory", "brambleFactory"}) {
      CarDataPtr car = CarTemplates::GetItem(id)->CreateCarData();
      car->repaired = true;
      GameData::garage().AddCar(car);
    }
  }

  template <class T>
  T* Find(const std::string& node) {
    return game_.Find<T>(node);
  }
  void Steps(int n) { game_.Steps(n); }
  engine::Picture Shoot(const std::string& name, int steps = 20) {
    return game_.Shot(name + "-" + GetParam().suffix + ".png", steps);
  }
  static int CentreColours(const engine::Picture& shot) {
    return test::WindowGame::CentreColours(shot);
  }
  void StartAndOpenMap() {
    game_.StartPlay();
    Find<WorkshopScreen>("WorkshopScreen")->MapClicked();
    ASSERT_TRUE(Find<MapController>("MapController")->Shown());
  }

  test::WindowGame game_;
};

TEST_P(GarageShots, TheGarageWithThreeCarsAndTheMuseumStandsLookRight) {
  StartAndOpenMap();
  Find<MapController>("MapController")->ShowGarage();
  auto* garage = Find<GarageController>("Garage");
  ASSERT_TRUE(garage->Shown());
  ASSERT_TRUE(garage->HasCar());
  const engine::Picture first = Shoot("garage-lot1", 40);
  EXPECT_GT(CentreColours(first), 120) << "a car in the middle";
  auto* screen = Find<GarageScreen>("GarageScreen");
  screen->NextClicked();
  const engine::Picture second = Shoot("garage-lot2", 90);
  EXPECT_GT(CentreColours(second), 120);
  screen->NextClicked();
  Shoot("garage-lot3", 90);
  screen->NextClicked();
  const engine::Picture empty = Shoot("garage-empty", 90);
  EXPECT_FALSE(garage->HasCar());
  screen->PrevClicked();
  Steps(90);
  screen->InfoClicked();
  ASSERT_TRUE(Find<CarInfoScreen>("CarInfoScreen")->Visible());
  Shoot("garage-card");
  Find<CarInfoScreen>("CarInfoScreen")->Hide();
  screen->PhotoClicked();
  ASSERT_TRUE(Find<PhotoMode>("GaragePhotoMode")->Visible());
  Shoot("garage-photo");
  Find<PhotoMode>("GaragePhotoMode")->Close();
  screen->BackClicked();
  ASSERT_TRUE(Find<MapController>("MapController")->Shown());

  Find<MapController>("MapController")->ShowMuseum();
  auto* museum = Find<MuseumController>("Museum");
  ASSERT_TRUE(museum->Shown());
  const engine::Picture owned = Shoot("museum-owned", 40);
  EXPECT_GT(CentreColours(owned), 120);
  auto* museumScreen = Find<MuseumScreen>("MuseumScreen");
  // The minnow's sport variant, ready to unlock; its rally variant, locked, for premium.
  museumScreen->NextModClicked();
  ASSERT_TRUE(museumScreen->unlockView->ActiveSelf());
  Shoot("museum-ready", 40);
  museumScreen->NextModClicked();
  ASSERT_TRUE(museum->TemplateLocked());
  const engine::Picture locked = Shoot("museum-locked", 40);
  EXPECT_LT(CentreColours(locked), CentreColours(owned)) << "the locked look is plain";
  museumScreen->NextClicked();
  museumScreen->NextModClicked();
  Shoot("museum-larkspur-locked", 40);
  museumScreen->Hide();

  // The garage's other looks, one per level.
  for (int level = 1; level < 4; ++level) {
    GameData::garage().data->level = level;
    Find<MapController>("MapController")->ShowGarage();
    ASSERT_TRUE(garage->Shown());
    const engine::Picture look = Shoot("garage-level" + std::to_string(level), 60);
    EXPECT_GT(CentreColours(look), 120);
    screen->BackClicked();
  }
}

const test::ShotCase kCases[] = {
    {LanguageId::English, "en-16x9", 1280, 720}, {LanguageId::German, "de-16x9", 1280, 720},
    {LanguageId::Russian, "ru-16x9", 1280, 720}, {LanguageId::English, "en-4x3", 1024, 768},
    {LanguageId::Russian, "ru-4x3", 1024, 768},
};

INSTANTIATE_TEST_SUITE_P(Screens, GarageShots, ::testing::ValuesIn(kCases), test::ShotCaseName);

}  // namespace
