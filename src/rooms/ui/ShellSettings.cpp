// The settings screen: quitting, the title and the close button in the title band; tabs on
// the left, the page of the chosen tab on the right (the switches; languages; links; the
// drawing quality). The panel keeps clear of the HUD above it and shrinks to short screens.
#include <iterator>

#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/SettingsLanguageView.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/SettingsSocialView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr glm::vec2 kPanel{1400, 860};
constexpr float kBand = 124;
constexpr float kTabWidth = 380;
constexpr float kTabHeight = 112;
constexpr float kTabGap = 16;
constexpr float kQuitWidth = 380;
// The hints' button in the title band, left of the close button (the tab column is full on the
// shortest screens).
constexpr float kHintsWidth = 250;

// A labelled switch: a track with a knob shown while the setting is on. Returns the knob.
engine::Node* Switch(engine::Node* page, const std::string& name, const std::string& caption,
                     float y, std::function<void()> onClick) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(page, name, {0, 1}, {kTabWidth + 100, y}, {820, 120}, {0, 1});
  Panel(row, theme.panelLight, theme.cornerRadius * 2);
  engine::Node* text = Place(row, "Caption", {0, 0.5f}, {40, 0}, {480, 100}, {0, 0.5f});
  Text(text, caption, theme.fontLarge, theme.text, engine::HAlign::Left)->bold = true;
  // The whole track is the button: 220 x 112, larger than the smallest touch target.
  engine::Node* track = Place(row, "Track", {1, 0.5f}, {-30, 0}, {220, 112}, {1, 0.5f});
  MakeButton(track, "", theme.sliderTrack, std::move(onClick));
  track->GetComponent<engine::Image>()->cornerRadius = 56;
  // Off: the knob on the left and the word on the right; on: the green fill covers both.
  engine::Node* knobOff = Place(track, "KnobOff", {0, 0.5f}, {10, 0}, {92, 92}, {0, 0.5f});
  Panel(knobOff, theme.textDim, 46);
  Text(Place(track, "OffMark", {1, 0.5f}, {-14, 0}, {100, 80}, {1, 0.5f}),
       Localization::GetText("Settings_off"), theme.fontSmall, theme.text)
      ->bold = true;
  engine::Node* on = Fill(track, "On");
  Panel(on, theme.success, 56);
  engine::Node* knobOn = Place(on, "Knob", {1, 0.5f}, {-10, 0}, {92, 92}, {1, 0.5f});
  Panel(knobOn, theme.text, 46);
  Text(Place(on, "Mark", {0, 0.5f}, {14, 0}, {100, 80}, {0, 0.5f}),
       Localization::GetText("Settings_on"), theme.fontSmall, theme.textDark)
      ->bold = true;
  return on;
}

}  // namespace

void BuildShellSettings(engine::Scene& scene, Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "SettingsScreen", Shell::kSettings);
  Dim(canvas->GetNode());
  engine::Node* panel = Place(canvas->GetNode(), "Panel", {0.5f, 0.5f}, {0, 0}, kPanel);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  // Below the HUD, so the day, the clock and the balances stay in sight.
  auto* fit = canvas->GetNode()->AddComponent<FitPanel>();
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->preferred = kPanel;
  fit->insetTop = HudClearance();
  fit->insetBottom = fit->insetSides = theme.margin;
  engine::Node* band = Place(panel, "TitleBand", {0.5f, 1}, {0, 0}, {kPanel.x, kBand}, {0.5f, 1});
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  // The title between the quit button (left) and the close button (right).
  engine::Node* titleNode = Fill(band, "Title", theme.padding);
  titleNode->GetComponent<engine::Rect>()->offsetMin.x = kQuitWidth + 2 * theme.padding;
  titleNode->GetComponent<engine::Rect>()->offsetMax.x = -(140 + kHintsWidth + theme.padding);
  engine::Label* title =
      Text(titleNode, Localization::GetText("Settings_title"), theme.fontTitle, theme.text);
  title->bold = true;
  title->wrap = false;

  auto* screen = canvas->GetNode()->AddComponent<SettingsScreen>();
  screen->canvas = canvas;
  engine::Node* close = Place(band, "Close", {1, 0.5f}, {-8, 0}, {108, 108}, {1, 0.5f});
  auto closeSettings = [screen] {
    SoundBox::PlayButtonSound();
    screen->Hide();
  };
  MakeButton(close, "×", theme.danger, closeSettings);
  engine::BackHandler::Add(canvas, closeSettings);
  close->GetComponent<engine::Image>()->cornerRadius = 54;
  // Quitting has its own place: the left of the title band, on every page.
  engine::Node* quit = Place(band, "Quit", {0, 0.5f}, {8, 0}, {kQuitWidth, 108}, {0, 0.5f});
  engine::Label* quitCaption = nullptr;
  MakeButton(
      quit, Localization::GetText("Settings_quit"), theme.danger,
      [screen] { screen->LeaveButtonClicked(); }, &quitCaption);
  quitCaption->color = theme.text;
  quitCaption->fontSize = theme.fontNormal;

  // Tabs and pages.
  const char* tabs[] = {"Settings_tab_sound", "Settings_tab_language", "Settings_tab_links",
                        "Settings_tab_graphics"};
  for (int i = 0; i < static_cast<int>(std::size(tabs)); ++i) {
    const float y = -(kBand + theme.padding + static_cast<float>(i) * (kTabHeight + kTabGap));
    engine::Node* tab = Place(panel, std::string("Tab") + std::to_string(i), {0, 1},
                              {theme.padding * 2, y}, {kTabWidth, kTabHeight}, {0, 1});
    auto* toggle = tab->AddComponent<ToggleView>();
    engine::Label* caption = nullptr;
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
    engine::Node* mark =
        Place(page, "TabMark", {0, 1}, {theme.padding * 2 - 4, y}, {12, kTabHeight}, {1, 1});
    Panel(mark, theme.accent, 6);
    toggle->selectedObject = mark;
    screen->menuItems.push_back(page);
  }

  // Page 0: the switches.
  engine::Node* audio = screen->menuItems[0];
  screen->soundItem = Switch(audio, "Sound", Localization::GetText("Settings_sound"), -140,
                             [screen] { screen->SoundButtonClicked(); });
  screen->musicItem = Switch(audio, "Music", Localization::GetText("Settings_music"), -268,
                             [screen] { screen->MusicButtonClicked(); });
  screen->videosItem = Switch(audio, "Videos", Localization::GetText("Settings_videos"), -396,
                              [screen] { screen->VideosButtonClicked(); });
  screen->quickBoltsItem = Switch(audio, "QuickBolts", Localization::GetText("Settings_quickBolts"),
                                  -524, [screen] { screen->QuickBoltsButtonClicked(); });

  // Page 1: one button per language, in a column.
  engine::Node* languages =
      Place(screen->menuItems[1], "Languages", {0, 1}, {kTabWidth + 100, -164}, {820, 400}, {0, 1});
  languages->AddComponent<StackLayout>()->horizontal = false;
  screen->languageViewsContainer = languages;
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
  languageTemplate->SetActive(false);
  screen->languageTemplate = languageTemplate;

  // Page 2: the social links in a row, and quitting the game.
  engine::Node* links = screen->menuItems[2];
  engine::Node* followNode =
      Place(links, "Follow", {0, 1}, {kTabWidth + 100, -160}, {820, 70}, {0, 1});
  Text(followNode, Localization::GetText("Settings_follow"), theme.fontNormal, theme.textDim);
  engine::Node* socials =
      Place(links, "Socials", {0, 1}, {kTabWidth + 100, -250}, {820, 170}, {0, 1});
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

  // Page 3: the drawing quality, a row like the switches' with a button naming the choice; a
  // tap moves on to the next.
  engine::Node* quality = Place(screen->menuItems[SettingsScreen::kGraphicsPage], "Quality", {0, 1},
                                {kTabWidth + 100, -140}, {820, 120}, {0, 1});
  Panel(quality, theme.panelLight, theme.cornerRadius * 2);
  Text(Place(quality, "Caption", {0, 0.5f}, {40, 0}, {380, 100}, {0, 0.5f}),
       Localization::GetText("Settings_quality"), theme.fontLarge, theme.text, engine::HAlign::Left)
      ->bold = true;
  engine::Node* choice = Place(quality, "Choice", {1, 0.5f}, {-30, 0}, {340, 112}, {1, 0.5f});
  MakeButton(
      choice, "", theme.secondary, [screen] { screen->QualityButtonClicked(); },
      &screen->qualityLabel);
  screen->qualityLabel->color = theme.text;
  screen->qualityLabel->fontSize = theme.fontNormal;

  auto* controller = scene.CreateNode("SettingsController")->AddComponent<SettingsController>();
  controller->settingsScreen = screen;
  controller->confirmScreen = shell.confirmScreen;
  shell.settingsController = controller;
  shell.settingsScreen = screen;
  // The hints seen, a page without a tab, opened from the title band; the tutorial guide
  // (rooms/orders) fills it.
  screen->menuItems.push_back(Fill(panel, "Page" + std::to_string(SettingsScreen::kHintsPage)));
  engine::Node* hints = Place(band, "HintsButton", {1, 0.5f}, {-(8 + 108 + theme.padding), 0},
                              {kHintsWidth, 108}, {1, 0.5f});
  engine::Label* hintsCaption = nullptr;
  MakeButton(
      hints, Localization::GetText("Settings_tab_hints"), theme.secondary,
      [screen] {
        SoundBox::PlayButtonSound();
        screen->ChangeMenuItem(SettingsScreen::kHintsPage);
      },
      &hintsCaption);
  hintsCaption->color = theme.text;
  hintsCaption->fontSize = theme.fontNormal;
  screen->ChangeMenuItem(0);
}
