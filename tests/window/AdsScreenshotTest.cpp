// The video placements in a real window: the loading overlay over the workshop, the in-house
// promotion video at each of its scenes with the countdown and the skip button, a skip pressed
// through the window's input, and the settings switch that turns videos off. The pictures go to
// SPANNER_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ads/AdLoadingScreen.h"
#include "rooms/ads/AdsController.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/promo/PromoVideoScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/services/Settings.h"
#include "support/ShotCase.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

using test::Pixel;

class AdsShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void SetUp() override {
    game_.clock.SetUtcNow(engine::kFileTimeUnixEpoch + 1'700'000'000LL * 10'000'000);
    game_.InitGame(GetParam().language);
    ASSERT_NO_FATAL_FAILURE(game_.OpenScene(GetParam().Size(), "Ads", [this](engine::Scene& scene) {
      WorkshopRoom* room = WorkshopRoom::Build(scene.CreateNode("Workshop"), 1);
      const auto variant = CarTemplates::GetItem(GameData::experience().config->defalutCarTemplate);
      if (variant) room->ShowCar(variant->CreateCarData());
      shell_ = BuildShell(scene);
      ads_ = BuildAds(scene);
    }));
    Run(0.5f);
  }

  // Frames of `dt` seconds: the sequences run on play time, so long waits take few frames.
  void Run(float seconds, float dt = 0.25f) {
    for (float t = 0; t < seconds - 1e-3f; t += dt)
      game_.window->Step(std::min(dt, seconds - t));
  }
  // The frame as it stands, without letting any time pass.
  engine::Picture Shot(const std::string& name) {
    return game_.Shot("ads-" + name + "-" + GetParam().suffix + ".png", 1, 0.0f);
  }
  void Tap(engine::Widget* widget) {
    const glm::vec2 at = widget->GetRect()->ScreenBox().Center();
    game_.window->Input().InjectPointer(0, static_cast<int>(engine::UiSystem::PointerAction::Down),
                                        at);
    game_.window->Step(0.05f);
    game_.window->Input().InjectPointer(0, static_cast<int>(engine::UiSystem::PointerAction::Up),
                                        at);
    game_.window->Step(0.05f);
  }

  test::WindowGame game_{7};
  Shell shell_;
  AdsScene ads_;
};

TEST_P(AdsShots, LoadingOverlayPromotionVideoAndTheSettingsSwitch) {
  ASSERT_NE(ads_.controller->provider, nullptr);
  ASSERT_TRUE(ads_.controller->Ready(AdPlacement::CarSale));
  std::vector<AdResult> results;
  ads_.controller->Show(AdPlacement::CarSale, [&](AdResult r) { results.push_back(r); });

  Run(1.0f);
  const engine::Picture loading = Shot("loading");
  EXPECT_TRUE(ads_.loading->Visible());
  EXPECT_GT(test::CountBright(loading, {400, 250, 480, 220}, 200), 300) << "the panel's text";

  // Into the video: the car on its stand, the skip button still counting down.
  Run(1.1f + 3.0f);
  ASSERT_TRUE(ads_.video->Playing());
  const engine::Picture restore = Shot("restore");
  EXPECT_GT(test::CountColours(restore), 40) << "a 3D picture, not a flat screen";
  EXPECT_FALSE(ads_.video->skipButton->CanPress());

  Run(4.5f);
  const engine::Picture shine = Shot("shine");
  EXPECT_GT(test::CountColours(shine), 40);
  EXPECT_TRUE(ads_.video->skipButton->CanPress()) << "skippable from five seconds on";
  Run(4.1f);
  const engine::Picture map = Shot("map");
  // The town: mostly grass green.
  EXPECT_GT(test::CountNear(map, {0, 200, 1280, 200}, {115, 158, 97}, 12), 20000);
  Run(2.6f);
  Shot("end");
  Run(1.5f);
  EXPECT_EQ(results, std::vector<AdResult>{AdResult::Finished});
  EXPECT_FALSE(ads_.video->Playing());
  EXPECT_FALSE(ads_.loading->Visible());

  // A second video over the settings, skipped through the window's input: no reward. Back
  // while it loads or plays closes nothing under it.
  shell_.settingsScreen->Show();
  ads_.controller->Show(AdPlacement::MoneyBonus, [&](AdResult r) { results.push_back(r); });
  Run(1.0f);
  game_.window->Ui().Back();
  Run(1.1f + 2.0f);
  game_.window->Ui().Back();
  Run(4.0f);
  ASSERT_TRUE(ads_.video->Playing());
  EXPECT_TRUE(shell_.settingsScreen->Visible());
  Tap(ads_.video->skipButton);
  Run(0.3f);
  EXPECT_EQ(results, (std::vector<AdResult>{AdResult::Finished, AdResult::Skipped}));
  EXPECT_TRUE(shell_.settingsScreen->Visible());

  // The settings switch: videos off, nothing is offered.
  Run(0.3f);
  Shot("settings-on");
  GameData::settings().SetVideos(false);
  Run(0.3f);
  const engine::Picture off = Shot("settings-off");
  EXPECT_GT(test::CountBright(off, {320, 200, 640, 320}, 200), 300);
  EXPECT_FALSE(shell_.settingsScreen->videosItem->ActiveSelf());
  EXPECT_FALSE(ads_.controller->Ready(AdPlacement::CarDiagnose));
}

INSTANTIATE_TEST_SUITE_P(Languages, AdsShots,
                         ::testing::Values(test::ShotCase{LanguageId::English, "en", 1280, 720},
                                           test::ShotCase{LanguageId::Russian, "ru", 1280, 720},
                                           test::ShotCase{LanguageId::German, "de", 1280, 720}),
                         test::ShotCaseName);

}  // namespace
