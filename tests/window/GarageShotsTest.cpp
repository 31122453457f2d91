// The garage and the museum in a real window, the game's own main scene: three cars parked
// (the first lot, the second reached with the arrow, an empty lot), the car card over a
// parked car, photo mode, and the museum's stand with an owned and a locked variant, in
// English, German and Russian at 16:9 and 4:3. The pictures go to SPANNER_SHOT_DIR when it is
// set; the checks make sure each shows what it should: a lit room, a car with many colours in
// the middle, the locked look's few.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "app/SceneController.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/storage/MemoryStore.h"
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
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"
#include "support/TutorialSeen.h"
#include "support/WindowPixels.h"

namespace {

struct ShotCase {
  LanguageId language;
  const char* suffix;
  int width, height;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.suffix;
}

class GarageShots : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override {
    platform_.store = &store_;
    platform_.assets = &assets_;
    platform_.clock = &clock_;
    platform_.device = &device_;
    platform_.random = &random_;
    // A player past the map's level with two minnows restored: the minnow's sport variant is
    // ready to unlock, its rally variant locked (and for sale, the factory minnow being owned).
    store_.Set(
        "Experience",
        R"({"level":4,"exp":1200,"unlockedCarTemplates":["minnowFactory","larkspurFactory"],)"
        R"("repairedCars":[{"carId":"minnow","count":2}]})");
    store_.Set("Tutorial", test::TutorialSeenRecord(assets_));
    Settings settings(store_, GetParam().language);
    settings.SetLanguage(GetParam().language);
    Localization::SetAssets(&assets_);

    window_ = std::make_unique<engine::GameWindow>(platform_, assets_);
    engine::WindowOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    std::string error;
    ASSERT_TRUE(window_->Open(options, false, &error)) << error;
    RegisterScenes(window_->Loop().Scenes());
    SceneController::SetLoader(&window_->Loop().Scenes());
    window_->Loop().Scenes().LoadNow(static_cast<int>(Scene::Main));
    Steps(3);
    GameData::warehouse().SetMoney(Money::Type::Cash, 24500);
    // Three cars parked: restored ones in their own colours.
    for (const char* id : {"minnowSport", "larkspurFactory", "brambleFactory"}) {
      CarDataPtr car = CarTemplates::GetItem(id)->CreateCarData();
      car->repaired = true;
      GameData::garage().AddCar(car);
    }
  }
  void TearDown() override {
    SceneController::SetLoader(nullptr);
    window_.reset();
    GameData::Reset();
    Localization::Reset();
  }

  engine::Scene& Current() { return *window_->Loop().CurrentScene(); }
  template <class T>
  T* Find(const std::string& node) {
    engine::Node* n = Current().FindNode(node);
    return n ? n->GetComponent<T>() : nullptr;
  }
  void Steps(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i)
      window_->Step(dt);
  }
  engine::Picture Shoot(const std::string& name, int steps = 20) {
    Steps(steps);
    engine::Picture shot = window_->Capture();
    test::SaveShot(shot, name + "-" + GetParam().suffix + ".png");
    return shot;
  }
  // Distinct colours in the middle of the screen, where the car stands.
  static int CentreColours(const engine::Picture& shot) {
    engine::Picture part;
    part.width = shot.width / 3;
    part.height = shot.height / 3;
    for (int y = 0; y < part.height; ++y)
      for (int x = 0; x < part.width; ++x) {
        const test::Pixel p = test::Pixel::At(shot, shot.width / 3 + x, shot.height / 3 + y);
        part.pixels.insert(part.pixels.end(), {static_cast<uint8_t>(p.r), static_cast<uint8_t>(p.g),
                                               static_cast<uint8_t>(p.b), 255});
      }
    return test::CountColours(part);
  }
  void StartAndOpenMap() {
    Find<TitleScreen>("TitleCanvas")->StartClicked();
    // The day's opening overlay comes and goes first.
    for (int i = 0; i < 12; ++i)
      Steps(1, 0.5f);
    Steps(10);
    Find<WorkshopScreen>("WorkshopScreen")->MapClicked();
    ASSERT_TRUE(Find<MapController>("MapController")->Shown());
  }

  engine::MemoryStore store_;
  engine::Assets assets_{SPANNER_SOURCE_DIR "/assets"};
  engine::ManualClock clock_;
  engine::RecordingDevice device_;
  engine::Random random_{11};
  engine::Platform platform_;
  std::unique_ptr<engine::GameWindow> window_;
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

const ShotCase kCases[] = {
    {LanguageId::English, "en-16x9", 1280, 720}, {LanguageId::German, "de-16x9", 1280, 720},
    {LanguageId::Russian, "ru-16x9", 1280, 720}, {LanguageId::English, "en-4x3", 1024, 768},
    {LanguageId::Russian, "ru-4x3", 1024, 768},
};

INSTANTIATE_TEST_SUITE_P(Screens, GarageShots, ::testing::ValuesIn(kCases), [](const auto& row) {
  std::string name = row.param.suffix;
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
});

}  // namespace
