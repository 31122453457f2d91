// The settings screen and controller: switches, the drawing quality, pages, languages, links
// and quitting.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "rooms/ui/ConfirmScreen.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/SettingsLanguageView.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/SettingsSocialView.h"
#include "rooms/ui/UiFixture.h"
#include "rooms/ui/UiIcons.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"

namespace {

// Presses the buttons of a settings screen and checks what follows in the marks, labels, saved
// settings, renderer, opened links and scene loader. The fixture wires a confirm screen, a
// settings screen with inactive templates and a controller, then runs one frame, after which the
// copied language and link views exist. Changing the language and quitting stop at the confirm
// screen until OkClicked, and a reload then waits in the loader until ApplyPending. The last test
// does without the fixture and reads the config and assets from the source tree.
class SettingsScreenTest : public test::UiFixture {
 protected:
  // The order matters: config, labels, templates and screen references are assigned before the
  // Frame() at the end, because the tests expect the views to be built and the labels filled as
  // soon as the constructor returns.
  SettingsScreenTest() {
    auto config = std::make_shared<SettingsConfig>();
    config->socials = {{"", "https://a.example/news"}, {"", "https://a.example/videos"}};
    config->languages = {{LanguageId::English, "", "English"},
                         {LanguageId::Russian, "", "Русский"}};

    engine::Canvas* confirmCanvas = HiddenCanvas("Confirm");
    confirm = confirmCanvas->GetNode()->AddComponent<ConfirmScreen>();
    confirm->canvas = confirmCanvas;
    confirm->titleLabel = AddLabel(confirmCanvas->GetNode(), "Title");
    confirm->descrLabel = AddLabel(confirmCanvas->GetNode(), "Descr");

    engine::Canvas* canvas = HiddenCanvas("Settings");
    engine::Node* root = canvas->GetNode();
    screen = root->AddComponent<SettingsScreen>();
    screen->canvas = canvas;
    // The order gives the page indices: 0 Audio, 1 Language, 2 Links, 3 Graphics. The containers
    // below use 1 and 2 directly and the quality label uses kGraphicsPage, so a page inserted in
    // the middle would shift them.
    for (const char* page : {"Audio", "Language", "Links", "Graphics"})
      screen->menuItems.push_back(root->CreateChild(page));
    screen->soundItem = root->CreateChild("SoundOn");
    screen->musicItem = root->CreateChild("MusicOn");
    screen->qualityLabel = AddLabel(screen->menuItems[SettingsScreen::kGraphicsPage], "Quality");
    // Set before the first frame, so that the automatic quality already resolves to low when the
    // label is first filled.
    render.softwareRenderer = true;

    screen->socialTemplate = root->CreateChild("SocialTemplate");
    auto* social = screen->socialTemplate->AddComponent<SettingsSocialView>();
    social->view = screen->socialTemplate->AddComponent<engine::Image>();
    social->button = screen->socialTemplate->AddComponent<engine::Button>();
    // The template is only a source for copies. It stays inactive, and the copies go under the
    // container, so the template itself does not appear as an extra button.
    screen->socialTemplate->SetActive(false);
    screen->socialViewsContainer = screen->menuItems[2];

    screen->languageTemplate = root->CreateChild("LanguageTemplate");
    auto* language = screen->languageTemplate->AddComponent<SettingsLanguageView>();
    language->view = screen->languageTemplate->AddComponent<engine::Image>();
    language->label = AddLabel(screen->languageTemplate, "Title");
    language->button = screen->languageTemplate->AddComponent<engine::Button>();
    screen->languageTemplate->SetActive(false);
    screen->languageViewsContainer = screen->menuItems[1];

    controller = scene->CreateNode("SettingsController")->AddComponent<SettingsController>();
    controller->config = config;
    controller->settingsScreen = screen;
    controller->confirmScreen = confirm;

    loader.Register(1, "Main", [](engine::Scene&) {});
    // Load(1) only asks for the scene; the load itself waits for ApplyPending, which lets a test
    // look at the state in between. Index 1 must match the Register call above.
    controller->reloadScene = [this] { loader.Load(1); };
    Frame();
  }

  // The settings as text, or an empty string when nothing has been stored. A find in the empty
  // string gives npos, so a missing save fails the checks that use it.
  std::string Saved() { return world.Store().Get(Settings::KEY).value_or(""); }

  ConfirmScreen* confirm = nullptr;
  SettingsScreen* screen = nullptr;
  SettingsController* controller = nullptr;
  engine::SceneLoader loader;
};

TEST_F(SettingsScreenTest, BuildsOneButtonPerEntryInOrderWiredToTheController) {
  ASSERT_EQ(screen->LanguageViews().size(), 2u);
  ASSERT_EQ(screen->SocialViews().size(), 2u);
  // Index 1 is the second config entry, so the title checked next also proves that the views keep
  // the config's order.
  SettingsLanguageView* russian = screen->LanguageViews()[1];
  EXPECT_EQ(russian->label->text, "Русский");
  EXPECT_EQ(russian->GetNode()->Parent(), screen->languageViewsContainer);
  // A copy whose label still pointed into the template would write its title there, and the
  // visible button would keep the old text.
  EXPECT_NE(russian->label, screen->languageTemplate->GetComponent<SettingsLanguageView>()->label)
      << "the copy shows its own title";
  EXPECT_FALSE(screen->languageTemplate->ActiveSelf());

  // A press on a copied link button opens that link.
  screen->SocialViews()[1]->button->Click();
  EXPECT_EQ(world.device.openedUrls, (std::vector<std::string>{"https://a.example/videos"}));
}

TEST_F(SettingsScreenTest, SwitchesSaveEveryPressAndTheMarksFollow) {
  EXPECT_TRUE(screen->soundItem->ActiveSelf());
  EXPECT_TRUE(screen->musicItem->ActiveSelf());
  // Drops the writes made during setup, so that the list compared below holds just the two sound
  // presses.
  world.Store().ClearWrites();
  screen->SoundButtonClicked();
  EXPECT_FALSE(GameData::settings().Sound());
  EXPECT_FALSE(screen->soundItem->ActiveSelf());
  EXPECT_NE(Saved().find("\"sound\":false"), std::string::npos) << Saved();
  screen->SoundButtonClicked();
  EXPECT_TRUE(GameData::settings().Sound());
  EXPECT_TRUE(screen->soundItem->ActiveSelf());
  // One key per press: turning the sound off and on again ends where it began, yet both presses
  // are written. This is checked before the music press, which would add to the list.
  EXPECT_EQ(world.Store().WrittenKeys(), (std::vector<std::string>{"Settings", "Settings"}));

  screen->MusicButtonClicked();
  EXPECT_FALSE(screen->musicItem->ActiveSelf());
  EXPECT_TRUE(screen->soundItem->ActiveSelf());
}

TEST_F(SettingsScreenTest, QualityGoesRoundSavesAndReachesTheRenderer) {
  // A new game draws automatically: low on this software renderer.
  EXPECT_EQ(render.quality, engine::RenderQuality::Automatic);
  EXPECT_EQ(render.Effective(), engine::RenderQuality::Low);
  EXPECT_EQ(screen->qualityLabel->text, "Automatic (low)");
  // One press per row, starting from Automatic: Low is saved as 1, High as 2, then Automatic again
  // as 0. The rows depend on this order, since a press moves on from the quality the row before
  // left.
  const struct {
    engine::RenderQuality quality;
    const char* shown;
    const char* saved;
  } presses[] = {{engine::RenderQuality::Low, "Low", "\"quality\":1"},
                 {engine::RenderQuality::High, "High", "\"quality\":2"},
                 {engine::RenderQuality::Automatic, "Automatic (low)", "\"quality\":0"}};
  for (const auto& p : presses) {
    SCOPED_TRACE(p.shown);
    screen->QualityButtonClicked();
    EXPECT_EQ(render.quality, p.quality);
    EXPECT_EQ(screen->qualityLabel->text, p.shown);
    EXPECT_NE(Saved().find(p.saved), std::string::npos) << Saved();
  }
  // On a GPU the same choice draws at high quality, and says so.
  render.softwareRenderer = false;
  // Three presses make a full round, Low, High and back to Automatic, so the label is written
  // again with the renderer flag now off.
  screen->QualityButtonClicked();
  screen->QualityButtonClicked();
  screen->QualityButtonClicked();
  EXPECT_EQ(screen->qualityLabel->text, "Automatic (high)");
}

TEST_F(SettingsScreenTest, OpensOnThePageLastChosen) {
  screen->Show();
  EXPECT_TRUE(screen->Visible());
  EXPECT_TRUE(screen->menuItems[0]->ActiveSelf());
  EXPECT_FALSE(screen->menuItems[1]->ActiveSelf());
  // Page 2 must survive both the hiding and the bad index below. With four pages the valid indices
  // are 0 to 3, so 7 must leave the choice at 2 instead of clearing it or showing nothing.
  screen->ChangeMenuItem(2);
  EXPECT_FALSE(screen->menuItems[0]->ActiveSelf());
  EXPECT_TRUE(screen->menuItems[2]->ActiveSelf());
  screen->Hide();
  EXPECT_FALSE(screen->Visible());
  screen->ChangeMenuItem(7);  // no such page: ignored
  screen->Show();
  EXPECT_EQ(screen->MenuItemIndex(), 2);
  EXPECT_TRUE(screen->menuItems[2]->ActiveSelf());
  EXPECT_FALSE(screen->menuItems[1]->ActiveSelf());
}

TEST_F(SettingsScreenTest, LanguageChangeAsksThenSavesAndReloadsTheMainScene) {
  // Taken as a base because the test cares about one more load, not about how many the loader
  // counted before.
  const int loadsBefore = loader.LoadCount();
  screen->LanguageViews()[1]->button->Click();
  ASSERT_TRUE(confirm->Visible());
  EXPECT_NE(confirm->descrLabel->text.find("Русский"), std::string::npos)
      << confirm->descrLabel->text;

  // No: nothing changes.
  confirm->Hide();
  EXPECT_EQ(GameData::settings().Language(), LanguageId::English);
  EXPECT_FALSE(loader.Pending());

  // Yes: saved, and the main scene is loaded again at the end of the frame.
  screen->LanguageViews()[1]->button->Click();
  confirm->OkClicked();
  EXPECT_EQ(GameData::settings().Language(), LanguageId::Russian);
  // Russian is stored as its enum number, 30, not as its place in the config list, which is 1.
  // Reordering the languages therefore leaves saved settings readable.
  EXPECT_NE(world.Committed(Settings::KEY).find("\"language\":30"), std::string::npos)
      << world.Committed(Settings::KEY);
  EXPECT_TRUE(loader.Pending());
  // Stands in for the end of the frame: the fixture's Frame() runs the scene but does not touch
  // the loader.
  loader.ApplyPending();
  EXPECT_EQ(loader.LoadCount(), loadsBefore + 1);
  EXPECT_EQ(loader.CurrentIndex(), 1);
}

// English is the language from the start, so the saved value cannot show that anything happened;
// the pending load is the evidence. A shortcut for an unchanged language would break this.
TEST_F(SettingsScreenTest, TheLanguageInUseStillAsksAndReloads) {
  screen->LanguageViews()[0]->button->Click();
  ASSERT_TRUE(confirm->Visible());
  confirm->OkClicked();
  EXPECT_EQ(GameData::settings().Language(), LanguageId::English);
  EXPECT_TRUE(loader.Pending());
}

TEST_F(SettingsScreenTest, QuitAsksFirst) {
  screen->LeaveButtonClicked();
  ASSERT_TRUE(confirm->Visible());
  EXPECT_EQ(confirm->titleLabel->text, "Leave the game?");
  confirm->Hide();
  // The test device counts the requests, so the process goes on. Hiding the dialog must leave the
  // count at 0, and the second question must then add exactly one.
  EXPECT_EQ(world.device.quitRequests, 0);
  screen->LeaveButtonClicked();
  confirm->OkClicked();
  EXPECT_EQ(world.device.quitRequests, 1);
}

TEST(SettingsConfigTest, ShippedConfigOffersTheShippedLanguages) {
  // The real assets directory, not the fixture's small config, so a shipped entry with a missing
  // text file or flag fails here.
  engine::Assets assets(std::string(SPANNER_SOURCE_DIR) + "/assets");
  auto config = SettingsConfig::Find(assets);
  ASSERT_NE(config, nullptr);
  ASSERT_FALSE(config->socials.empty());
  // rfind with position 0 can match only at the very start, which makes it a test for the prefix.
  for (const auto& social : config->socials)
    EXPECT_EQ(social.url.rfind("https://", 0), 0u) << social.url;
  std::vector<LanguageId> languages;
  for (const auto& language : config->languages) {
    languages.push_back(language.language);
    EXPECT_FALSE(language.title.empty());
    EXPECT_TRUE(assets.Exists("Localization/" + std::string(LanguageName(language.language))))
        << language.title;
    // Each has its flag (painted, or a picture among the assets).
    EXPECT_TRUE(ui_icons::Find(language.icon) || assets.FindPicture(language.icon))
        << language.title << ": no picture " << language.icon;
  }
  // Compares the order as well as the contents, so adding or moving a language in the config means
  // changing this list too.
  EXPECT_EQ(languages, (std::vector<LanguageId>{LanguageId::English, LanguageId::German,
                                                LanguageId::Russian}));
}

}  // namespace
