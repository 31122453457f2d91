// The interface shell in a real window: the HUD, an information dialog, a purchase
// confirmation and the settings screen, in English, Russian and German, at 16:9 and 4:3. The
// pictures go to SPANNER_SHOT_DIR when it is set; the checks make sure each one shows a lit
// panel with text on a dimmed background, and that the window measures text as the headless
// layout checks do.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TrueTypeMetrics.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "support/ShotCase.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

using test::Pixel;

class ShellShots : public ::testing::TestWithParam<test::ShotCase> {
 protected:
  void SetUp() override {
    game_.InitGame(GetParam().language);
    GameData::warehouse().SetMoney(Money::Type::Cash, 12850);
    GameData::warehouse().SetMoney(Money::Type::Premium, 45);
    GameData::progress().ChangeTime(135);
    ASSERT_NO_FATAL_FAILURE(
        game_.OpenScene(GetParam().Size(), "Shell", [this](engine::Scene& scene) {
          // A plain room behind the shell.
          engine::Node* eye = scene.CreateNode("Camera");
          eye->SetPosition({0, 2, -6});
          eye->LookAt({0, 0, 0});
          eye->AddComponent<engine::Camera>()->clearColor = {0.36f, 0.42f, 0.5f, 1};
          shell_ = BuildShell(scene);
        }));
  }

  engine::Picture Shoot(const std::string& name) {
    return game_.Shot(name + "-" + GetParam().suffix + ".png", 40);
  }

  // Text pixels inside the middle of the picture, where the dialogs put their panels.
  int BrightInCentre(const engine::Picture& shot) {
    const test::Region centre{shot.width / 4, shot.height / 4, shot.width / 2, shot.height / 2};
    return test::CountBright(shot, centre, 200);
  }

  test::WindowGame game_{7};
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
                         ::testing::Values(test::ShotCase{LanguageId::English, "en", 1280, 720},
                                           test::ShotCase{LanguageId::Russian, "ru", 1280, 720},
                                           test::ShotCase{LanguageId::German, "de", 1280, 720},
                                           test::ShotCase{LanguageId::English, "en-4x3", 960, 720},
                                           test::ShotCase{LanguageId::Russian, "ru-4x3", 960, 720},
                                           test::ShotCase{LanguageId::German, "de-4x3", 960, 720}),
                         test::ShotCaseName);

// The window's glyphs (baked at the screen's size, regular and bold) are as wide as the font
// file says, which is what the headless text checks measure with (tests/app/TextFitTest.cpp).
TEST(WindowFonts, MeasureTextAsTheFontFileDoes) {
  engine::TrueTypeMetrics file;
  ASSERT_TRUE(file.Load(SPANNER_SOURCE_DIR "/assets"));
  for (int width : {1280, 960}) {  // two interface scales, so two bakes of the glyphs
    test::WindowGame game{7};
    ASSERT_NO_FATAL_FAILURE(game.OpenScene({width, 720}, "Empty", [](engine::Scene&) {}));
    game.Steps(3);
    const engine::FontMetrics& drawn = game.window->Ui().Fonts();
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
