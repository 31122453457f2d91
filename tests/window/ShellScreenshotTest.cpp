// The interface shell in a real window: the HUD, an information dialog, a purchase
// confirmation and the settings screen, in English, Russian and German, at 16:9 and 4:3. The
// pictures go to SPANNER_SHOT_DIR when it is set; the checks make sure each one shows a lit
// panel with text on a dimmed background, and that the window measures text as the headless
// layout checks do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/Clock.h"
#include "engine/core/Device.h"
#include "engine/core/Platform.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/GameWindow.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/TrueTypeMetrics.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "support/WindowPixels.h"

namespace {

using test::Pixel;

struct ShotCase {
  LanguageId language;
  const char* suffix;
  int width, height;
};

void PrintTo(const ShotCase& c, std::ostream* os) {
  *os << c.suffix;
}

class ShellShots : public ::testing::TestWithParam<ShotCase> {
 protected:
  void SetUp() override {
    platform_.store = &store_;
    platform_.assets = &assets_;
    platform_.clock = &clock_;
    platform_.device = &device_;
    platform_.random = &random_;
    GameData::Init(platform_);
    GameData::warehouse().SetMoney(Money::Type::Cash, 12850);
    GameData::warehouse().SetMoney(Money::Type::Premium, 45);
    GameData::progress().ChangeTime(135);
    Localization::Init(assets_, GetParam().language);

    window_ = std::make_unique<engine::GameWindow>(platform_, assets_);
    engine::WindowOptions options;
    options.width = GetParam().width;
    options.height = GetParam().height;
    std::string error;
    ASSERT_TRUE(window_->Open(options, false, &error)) << error;
    window_->Loop().Scenes().Register(0, "Shell", [this](engine::Scene& scene) {
      // A plain room behind the shell.
      engine::Node* eye = scene.CreateNode("Camera");
      eye->SetPosition({0, 2, -6});
      eye->LookAt({0, 0, 0});
      eye->AddComponent<engine::Camera>()->clearColor = {0.36f, 0.42f, 0.5f, 1};
      shell_ = BuildShell(scene);
    });
    window_->Loop().Scenes().LoadNow(0);
  }
  void TearDown() override {
    window_.reset();
    GameData::Reset();
    Localization::Reset();
  }

  engine::Picture Shoot(const std::string& name) {
    for (int i = 0; i < 40; ++i)
      window_->Step(1.0f / 60.0f);
    engine::Picture shot = window_->Capture();
    test::SaveShot(shot, name + "-" + GetParam().suffix + ".png");
    return shot;
  }

  // Text pixels inside the middle of the picture, where the dialogs put their panels.
  int BrightInCentre(const engine::Picture& shot) {
    const test::Region centre{shot.width / 4, shot.height / 4, shot.width / 2, shot.height / 2};
    return test::CountBright(shot, centre, 200);
  }

  engine::MemoryStore store_;
  engine::Assets assets_{SPANNER_SOURCE_DIR "/assets"};
  engine::ManualClock clock_;
  engine::RecordingDevice device_;
  engine::Random random_{7};
  engine::Platform platform_;
  std::unique_ptr<engine::GameWindow> window_;
  Shell shell_;
};

TEST_P(ShellShots, HudDialogsAndSettingsLookRight) {
  const engine::Picture hud = Shoot("hud");
  // The HUD's pills are along the top; the middle shows the room.
  const test::Region top{0, 0, hud.width, hud.height / 8};
  EXPECT_GT(test::CountBright(hud, top, 200), 200);
  const Pixel room = Pixel::At(hud, hud.width / 2, hud.height / 2);
  EXPECT_TRUE(room.Near({92, 107, 128}, 12)) << room;

  shell_.infoScreen->Show(Localization::GetText("CarRepair_title"),
                          Localization::GetText("CarRepair_descr"),
                          Localization::GetText("Label_ok"), {});
  const engine::Picture info = Shoot("info");
  EXPECT_GT(BrightInCentre(info), 300);
  const Pixel dimmed = Pixel::At(info, 8, info.height / 2);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, room.r + room.g + room.b) << dimmed;
  shell_.infoScreen->OkButtonClicked();

  shell_.confirmScreenPurchase->Show(Localization::GetText("SettingsLanguageChange_title"),
                                     Localization::GetText("MapLeave_descr"), Money::Premium(25),
                                     {});
  const engine::Picture purchase = Shoot("purchase");
  EXPECT_GT(BrightInCentre(purchase), 300);
  shell_.confirmScreenPurchase->Hide();

  shell_.settingsScreen->Show();
  const engine::Picture settings = Shoot("settings");
  EXPECT_GT(BrightInCentre(settings), 300);
  shell_.settingsScreen->ChangeMenuItem(1);
  Shoot("settings-language");
  shell_.settingsScreen->ChangeMenuItem(2);
  Shoot("settings-links");
  shell_.settingsScreen->ChangeMenuItem(SettingsScreen::kGraphicsPage);
  Shoot("settings-graphics");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShellShots,
                         ::testing::Values(ShotCase{LanguageId::English, "en", 1280, 720},
                                           ShotCase{LanguageId::Russian, "ru", 1280, 720},
                                           ShotCase{LanguageId::German, "de", 1280, 720},
                                           ShotCase{LanguageId::English, "en-4x3", 960, 720},
                                           ShotCase{LanguageId::Russian, "ru-4x3", 960, 720},
                                           ShotCase{LanguageId::German, "de-4x3", 960, 720}),
                         [](const auto& param) {
                           std::string s = param.param.suffix;
                           for (char& c : s)
                             if (c == '-') c = '_';
                           return s;
                         });

// The window's glyphs (baked at the screen's size, regular and bold) are as wide as the font
// file says, which is what the headless text checks measure with (tests/app/TextFitTest.cpp).
TEST(WindowFonts, MeasureTextAsTheFontFileDoes) {
  engine::MemoryStore store;
  engine::Assets assets{SPANNER_SOURCE_DIR "/assets"};
  engine::ManualClock clock;
  engine::RecordingDevice device;
  engine::Random random{7};
  engine::Platform platform;
  platform.store = &store;
  platform.assets = &assets;
  platform.clock = &clock;
  platform.device = &device;
  platform.random = &random;
  engine::TrueTypeMetrics file;
  ASSERT_TRUE(file.Load(SPANNER_SOURCE_DIR "/assets"));
  for (int width : {1280, 960}) {  // two interface scales, so two bakes of the glyphs
    engine::GameWindow window(platform, assets);
    engine::WindowOptions options;
    options.width = width;
    options.height = 720;
    std::string error;
    ASSERT_TRUE(window.Open(options, false, &error)) << error;
    window.Loop().Scenes().Register(0, "Empty", [](engine::Scene&) {});
    window.Loop().Scenes().LoadNow(0);
    for (int i = 0; i < 3; ++i)
      window.Step(1.0f / 60.0f);
    const engine::FontMetrics& drawn = window.Ui().Fonts();
    ASSERT_NE(&drawn, &file);
    for (const char* text : {"Werkzeugladen", "Stahlstoßstange vorne mit Kuhfänger", "Воскресенье",
                             "Sell +25%", "2147483647"})
      for (float size : {28.0f, 36.0f, 48.0f, 64.0f}) {
        EXPECT_NEAR(drawn.TextWidth(text, size), file.TextWidth(text, size),
                    0.01f * file.TextWidth(text, size))
            << text << " at " << size << " in a window " << width << " wide";
        EXPECT_NEAR(drawn.BoldTextWidth(text, size), file.BoldTextWidth(text, size),
                    0.01f * file.BoldTextWidth(text, size))
            << text << " in bold at " << size << " in a window " << width << " wide";
      }
  }
}

}  // namespace
