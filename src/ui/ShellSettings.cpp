// The settings screen: tabs on the left, the page of the chosen tab on the right (sound and
// music switches and the drawing quality; languages; links and quitting), a close button in
// the title band.
#include "engine/scene/Scene.h"
#include "services/Localization.h"
#include "services/SettingsController.h"
#include "services/SettingsLanguageView.h"
#include "services/SettingsScreen.h"
#include "services/SettingsSocialView.h"
#include "services/SoundBox.h"
#include "ui/Shell.h"
#include "ui/ShellWidgets.h"
#include "ui/ToggleView.h"

using namespace shell_widgets;

namespace {

// The band takes the top 132 of the panel. Content to the right of the tabs starts at kTabWidth +
// 100 = 480 and is 820 wide, so it ends at 1300 and leaves 100 free on the right.
constexpr glm::vec2 kPanel{1400, 860};
constexpr float kBand = 132;
constexpr float kTabWidth = 380;
constexpr float kTabHeight = 120;

// A labelled switch: a track with a knob shown while the setting is on. Returns the knob.
engine::Node* Switch(engine::Node* page, const std::string& name, const std::string& caption,
                     float y, std::function<void()> onClick) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(page, name, {0, 1}, {kTabWidth + 100, y}, {820, 130}, {0, 1});
  Panel(row, theme.panelLight, theme.cornerRadius * 2);
  engine::Node* text = Place(row, "Caption", {0, 0.5f}, {40, 0}, {500, 100}, {0, 0.5f});
  Text(text, caption, theme.fontLarge, theme.text, engine::HAlign::Left)->bold = true;
  engine::Node* track = Place(row, "Track", {1, 0.5f}, {-40, 0}, {190, 96}, {1, 0.5f});
  MakeButton(track, "", theme.sliderTrack, std::move(onClick));
  // MakeButton puts the Image on the track, so the rounding has to follow it; 48 is half of the 96
  // height and gives round ends.
  track->GetComponent<engine::Image>()->cornerRadius = 48;
  // On is the whole look of the switched-on state: the coloured fill, the right-hand knob and the
  // mark belong to it, so showing or hiding the returned node changes all of them together.
  engine::Node* on = Fill(track, "On");
  Panel(on, theme.success, 48);
  engine::Node* knobOn = Place(on, "Knob", {1, 0.5f}, {-8, 0}, {80, 80}, {1, 0.5f});
  Panel(knobOn, theme.text, 40);
  Text(Place(on, "Mark", {0, 0.5f}, {22, 0}, {70, 70}, {0, 0.5f}),
       Localization::GetText("Settings_on"), theme.fontSmall, theme.textDark)
      ->bold = true;
  engine::Node* knobOff = Place(track, "KnobOff", {0, 0.5f}, {8, 0}, {80, 80}, {0, 0.5f});
  Panel(knobOff, theme.textDim, 40);
  // The off knob (x 8 to 88) shares the left end with the mark (x 22 to 92). As first sibling it
  // lies beneath On, which hides it while shown; left last, it would cover the mark.
  knobOff->SetSiblingIndex(0);
  return on;
}

}  // namespace

// Builds the node tree from the back forwards, handing the screen component pointers to the parts
// it drives, then joins screen and controller and publishes both in shell. shell.confirmScreen
// must be set beforehand, because its pointer is copied here.
void BuildShellSettings(engine::Scene& scene, Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "SettingsScreen", Shell::kSettings);
  Dim(canvas->GetNode());
  engine::Node* panel = Place(canvas->GetNode(), "Panel", {0.5f, 0.5f}, {0, 0}, kPanel);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  engine::Node* band = Place(panel, "TitleBand", {0.5f, 1}, {0, 0}, {kPanel.x, kBand}, {0.5f, 1});
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  engine::Label* title = Text(Fill(band, "Title", theme.padding),
                              Localization::GetText("Settings_title"), theme.fontTitle, theme.text);
  title->bold = true;

  auto* screen = canvas->GetNode()->AddComponent<SettingsScreen>();
  screen->canvas = canvas;
  engine::Node* close = Place(band, "Close", {1, 0.5f}, {-20, 0}, {100, 100}, {1, 0.5f});
  MakeButton(close, "×", theme.danger, [screen] {
    SoundBox::PlayButtonSound();
    screen->Hide();
  });
  close->GetComponent<engine::Image>()->cornerRadius = 50;

  // Tabs and pages.
  const char* tabs[] = {"Settings_tab_sound", "Settings_tab_language", "Settings_tab_links"};
  for (int i = 0; i < 3; ++i) {
    // Negative because positions run down from the panel's top edge; each tab starts 140 (height
    // 120 plus a gap of 20) below the one before.
    const float y = -(kBand + theme.padding * 2 + static_cast<float>(i) * (kTabHeight + 20));
    engine::Node* tab = Place(panel, std::string("Tab") + std::to_string(i), {0, 1},
                              {theme.padding * 2, y}, {kTabWidth, kTabHeight}, {0, 1});
    auto* toggle = tab->AddComponent<ToggleView>();
    engine::Label* caption = nullptr;
    // i is captured by value, since the handler runs long after the loop has ended.
    toggle->button = MakeButton(
        tab, Localization::GetText(tabs[i]), theme.secondary,
        [screen, i] {
          SoundBox::PlayButtonSound();
          screen->ChangeMenuItem(i);
        },
        &caption);
    caption->color = theme.text;
    caption->fontSize = theme.fontNormal;
    // The page: everything right of the tabs, and the mark beside its own tab.
    engine::Node* page = Fill(panel, std::string("Page") + std::to_string(i));
    // The page fills the panel, so the tab's own y fits here too. The 12 wide mark ends 4 to the
    // left of the tab and, as a child of the page, hides and shows along with it.
    engine::Node* mark =
        Place(page, "TabMark", {0, 1}, {theme.padding * 2 - 4, y}, {12, kTabHeight}, {1, 1});
    Panel(mark, theme.accent, 6);
    toggle->selectedObject = mark;
    // Pushed in loop order, so a page's index equals the i its tab passes to ChangeMenuItem; the
    // lookups of pages 0, 1 and 2 below rely on it.
    screen->menuItems.push_back(page);
  }

  // Page 0: the switches.
  engine::Node* audio = screen->menuItems[0];
  // Rows are 130 high and start 160 apart (-190, -350, -510), which leaves gaps of 30; the last
  // ends at 640 of the panel's 860.
  screen->soundItem = Switch(audio, "Sound", Localization::GetText("Settings_sound"), -190,
                             [screen] { screen->SoundButtonClicked(); });
  screen->musicItem = Switch(audio, "Music", Localization::GetText("Settings_music"), -350,
                             [screen] { screen->MusicButtonClicked(); });
  // The drawing quality: a button naming the choice; a tap moves on to the next.
  engine::Node* quality =
      Place(audio, "Quality", {0, 1}, {kTabWidth + 100, -510}, {820, 130}, {0, 1});
  Panel(quality, theme.panelLight, theme.cornerRadius * 2);
  Text(Place(quality, "Caption", {0, 0.5f}, {40, 0}, {380, 100}, {0, 0.5f}),
       Localization::GetText("Settings_quality"), theme.fontLarge, theme.text, engine::HAlign::Left)
      ->bold = true;
  engine::Node* choice = Place(quality, "Choice", {1, 0.5f}, {-40, 0}, {340, 96}, {1, 0.5f});
  // The label starts blank, and MakeButton writes its address to screen->qualityLabel, which the
  // two statements after it dereference.
  MakeButton(
      choice, "", theme.secondary, [screen] { screen->QualityButtonClicked(); },
      &screen->qualityLabel);
  screen->qualityLabel->color = theme.text;
  screen->qualityLabel->fontSize = theme.fontNormal;

  // Page 1: one button per language, in a column.
  engine::Node* languages =
      Place(screen->menuItems[1], "Languages", {0, 1}, {kTabWidth + 100, -190}, {820, 600}, {0, 1});
  languages->AddComponent<StackLayout>()->horizontal = false;
  screen->languageViewsContainer = languages;
  // The pattern hangs from the canvas, outside the stacked container, so it takes no place in the
  // column; its flag, text and click action are left blank here.
  engine::Node* languageTemplate =
      Place(canvas->GetNode(), "LanguageTemplate", {0.5f, 0.5f}, {0, 0}, {640, 120});
  auto* languageView = languageTemplate->AddComponent<SettingsLanguageView>();
  languageView->button = MakeButton(languageTemplate, "", theme.panelLight, {});
  engine::Node* flag = Place(languageTemplate, "Flag", {0, 0.5f}, {30, 0}, {110, 110}, {0, 0.5f});
  languageView->view = flag->AddComponent<engine::Image>();
  languageView->view->preserveAspect = true;
  engine::Node* name = Place(languageTemplate, "Name", {0, 0.5f}, {170, 0}, {440, 100}, {0, 0.5f});
  languageView->label = Text(name, "", theme.fontLarge, theme.text, engine::HAlign::Left);
  languageView->label->bold = true;
  // Inactive, or the blank pattern would show in the middle of the canvas.
  languageTemplate->SetActive(false);
  screen->languageTemplate = languageTemplate;

  // Page 2: the social links in a row, and quitting the game.
  engine::Node* links = screen->menuItems[2];
  engine::Node* followNode =
      Place(links, "Follow", {0, 1}, {kTabWidth + 100, -180}, {820, 70}, {0, 1});
  Text(followNode, Localization::GetText("Settings_follow"), theme.fontNormal, theme.textDim);
  engine::Node* socials =
      Place(links, "Socials", {0, 1}, {kTabWidth + 100, -270}, {820, 170}, {0, 1});
  socials->AddComponent<StackLayout>()->horizontal = true;
  screen->socialViewsContainer = socials;
  engine::Node* socialTemplate =
      Place(canvas->GetNode(), "SocialTemplate", {0.5f, 0.5f}, {0, 0}, {160, 160});
  auto* socialView = socialTemplate->AddComponent<SettingsSocialView>();
  socialView->button = MakeButton(socialTemplate, "", theme.secondary, {});
  socialTemplate->GetComponent<engine::Image>()->cornerRadius = 36;
  socialView->view = Fill(socialTemplate, "Icon", 24)->AddComponent<engine::Image>();
  socialView->view->preserveAspect = true;
  socialTemplate->SetActive(false);
  screen->socialTemplate = socialTemplate;
  // Pivoted at its bottom centre: 480 + 410 = 890 is the middle of the 820 wide content column, so
  // the button spans 630 to 1150.
  engine::Node* quit =
      Place(links, "Quit", {0, 0}, {kTabWidth + 100 + 410, 60}, {520, 116}, {0.5f, 0});
  engine::Label* quitCaption = nullptr;
  MakeButton(
      quit, Localization::GetText("Settings_quit"), theme.danger,
      [screen] { screen->LeaveButtonClicked(); }, &quitCaption);
  quitCaption->color = theme.text;

  auto* controller = scene.CreateNode("SettingsController")->AddComponent<SettingsController>();
  controller->settingsScreen = screen;
  controller->confirmScreen = shell.confirmScreen;
  shell.settingsController = controller;
  shell.settingsScreen = screen;
  // Comes last, once all three pages are in menuItems; the screen starts on the sound page.
  screen->ChangeMenuItem(0);
}
