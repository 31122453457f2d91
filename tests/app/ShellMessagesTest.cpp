// What a new player meets on the first screens: the portrait "turn your device" screen, the
// word that a damaged save was set aside, and the radio's tap target.
#include <filesystem>
#include <fstream>

#include "MainSceneFixture.h"
#include "app/Scenes.h"
#include "app/TitleScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/DamagedSaveNotice.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/workshop/WorkshopStereo.h"
#include "rules/services/Settings.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Messages = test::MainSceneFixture;

TEST_F(Messages, PortraitShowsOnlyTheTurnMessageUntilLandscape) {
  EXPECT_FALSE(Visible("TurnDeviceScreen"));
  ui.SetScreen({720, 1280});
  Frames(1);
  ASSERT_TRUE(Visible("TurnDeviceScreen"));
  // It takes the presses and swallows back: nothing under it moves.
  Tap("TitleCanvas", "Menu/StartButton");
  EXPECT_FALSE(Find<TitleScreen>("TitleCanvas")->StartedView());
  ui.Back();
  Frames(1);
  EXPECT_FALSE(Visible("ConfirmScreen")) << "back on the turn message asks nothing";
  // Its texts read on a portrait phone.
  auto* title =
      Current().FindNode("TurnDeviceScreen")->Find("Title")->GetComponent<engine::Label>();
  EXPECT_EQ(title->text, "Turn your device");
  EXPECT_GE(title->Layout(ui.Fonts()).fontSize * ui.Scale(), ui.MinTextPixels());

  ui.SetScreen({1280, 720});
  Frames(1);
  EXPECT_FALSE(Visible("TurnDeviceScreen"));
  Tap("TitleCanvas", "Menu/StartButton");
  EXPECT_TRUE(Find<TitleScreen>("TitleCanvas")->StartedView());
}

// A save file that is not a database: the store keeps it aside, the first main scene names
// the kept file in a dialog once, and a reload of the scene (a language change) says nothing.
TEST_F(Messages, ADamagedSaveIsToldOnceWithTheKeptFile) {
  test::TempDir dir;
  const auto file = dir.Path() / "save.db";
  std::ofstream(file) << "this is not a database, it is a shopping list";
  auto damaged = engine::SqliteStore::Open(file);
  ASSERT_TRUE(damaged && damaged->Ok());
  ASSERT_FALSE(damaged->MovedAside().empty());
  const std::string kept = damaged->MovedAside().filename().string();
  EXPECT_EQ(kept, "save.db.corrupt-1");

  test::LogCapture log;
  TellDamagedSave(kept);
  SceneController::Load(Scene::Main);
  Frames(2);
  auto* info = Find<InfoScreen>("InfoScreen");
  ASSERT_TRUE(info->Visible());
  EXPECT_EQ(info->titleLabel->text, "Your save could not be read");
  EXPECT_NE(info->descrLabel->text.find("save.db.corrupt-1"), std::string::npos)
      << info->descrLabel->text;
  EXPECT_TRUE(log.Has(engine::LogType::Warning, {"told the player", "save.db.corrupt-1"}));
  Back();
  EXPECT_FALSE(info->Visible()) << "back closes it as OK";

  SceneController::Load(Scene::Main);
  Frames(2);
  EXPECT_FALSE(Find<InfoScreen>("InfoScreen")->Visible()) << "told once, not on every reload";
  EXPECT_EQ(Current().FindNode("DamagedSaveNotice"), nullptr);
}

}  // namespace

namespace {

// The radio is a small target that drifts with the idle camera: a tap on it or within a
// fingertip of it switches the music; a tap well clear of it does not.
TEST_F(Messages, ATapOnOrBesideTheRadioSwitchesTheMusic) {
  Tap("TitleCanvas", "Menu/StartButton");
  WorkshopStereo* stereo = nullptr;
  for (WorkshopStereo* s : Current().FindComponents<WorkshopStereo>())
    if (s->IsActiveAndEnabled()) stereo = s;
  ASSERT_NE(stereo, nullptr);
  auto* cam = Current().FindComponent<WorkshopCamera>();
  cam->orbitAnimation = false;
  auto* hit = stereo->GetNode()->GetComponent<engine::HitVolume>();
  auto screenOf = [&](glm::vec3 local) {
    const glm::vec3 p =
        cam->cam->WorldToScreenPoint(stereo->GetNode()->TransformPoint(local), ui.ScreenSize());
    return glm::vec2(p.x, p.y);
  };
  const glm::vec2 centre = screenOf(hit->center);
  const glm::vec2 top = screenOf(hit->center + glm::vec3(0, hit->size.y / 2, 0));
  auto tapAt = [&](glm::vec2 at) {
    ui.Queue(engine::UiSystem::PointerAction::Down, 0, at);
    ui.Queue(engine::UiSystem::PointerAction::Up, 0, at);
    Frames(2);
  };
  const bool before = GameData::settings().Music();
  tapAt(centre);
  EXPECT_NE(GameData::settings().Music(), before) << "a tap on the radio";
  tapAt(top + glm::vec2(0, ui.MinTouchPixels() * 0.4f));
  EXPECT_EQ(GameData::settings().Music(), before) << "a tap a fingertip above it";
  tapAt(top + glm::vec2(0, ui.MinTouchPixels() * 3));
  EXPECT_EQ(GameData::settings().Music(), before) << "a tap well clear of it changes nothing";
}

}  // namespace

namespace {

// Nothing of the room or the HUD shows through a dialog's panel: panels are opaque, and only
// the dim layer behind them lets the game show, darkened.
TEST_F(Messages, DialogPanelsAreOpaqueAndOnlyTheDimIsNot) {
  const char* dialogs[] = {"InfoScreen",           "ConfirmScreen",   "ConfirmScreenPurchase",
                           "NotEnoughMoneyScreen", "CarRepairScreen", "CarUnlockedScreen",
                           "LevelupScreen",        "SettingsScreen"};
  for (const char* name : dialogs) {
    engine::Node* root = Current().FindNode(name);
    ASSERT_NE(root, nullptr) << name;
    const auto* panel = root->Find("Panel")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(panel->color.a, 1.0f) << name;
    EXPECT_FLOAT_EQ(panel->EffectiveOpacity(), 1.0f) << name;
    const auto* dim = root->Find("Dim")->GetComponent<engine::Image>();
    EXPECT_GT(dim->color.a, 0.0f) << name;
    EXPECT_LT(dim->color.a, 1.0f) << name;
  }
}

}  // namespace
