// The settings screen: quitting, the title and the close button in the title band; tabs on
// the left, the page of the chosen tab on the right (the switches; languages; links; the
// drawing quality). The panel keeps clear of the HUD above it and shrinks to short screens.
#include <algorithm>
#include <iterator>
#include <vector>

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
constexpr float kRowHeight = 120;
constexpr float kRowGap = 8;
constexpr float kRowInset = 2;  // a row's button inside it, above and below
// The hints' button in the title band, left of the close button (the tab column is full on the
// shortest screens).
constexpr float kHintsWidth = 250;

// A labelled switch: a track with a knob shown while the setting is on. Returns the knob. The
// track (the button) follows the row's height when the page is fitted to a short screen.
engine::Node* Switch(engine::Node* page, const std::string& name, const std::string& caption,
                     float y, std::function<void()> onClick) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(page, name, {0, 1}, {kTabWidth + 100, y}, {820, kRowHeight}, {0, 1});
  Panel(row, theme.panelLight, theme.cornerRadius * 2);
  engine::Node* text = Inside(row, "Caption", 40, 4, 290, 4);
  Text(text, caption, theme.fontLarge, theme.text, engine::HAlign::Left)->bold = true;
  // The whole track is the button: 220 wide and as high as the row but for a sliver, larger
  // than the smallest touch target.
  engine::Node* track = Inside(row, "Track", 820 - 250, kRowInset, 30, kRowInset);
  MakeButton(track, "", theme.sliderTrack, std::move(onClick));
  track->GetComponent<engine::Image>()->cornerRadius = 56;
  // Off: the knob on the left and the word on the right; on: the green fill covers both.
  engine::Node* knobOff = Place(track, "KnobOff", {0, 0.5f}, {10, 0}, {84, 84}, {0, 0.5f});
  Panel(knobOff, theme.textDim, 42);
  Text(Place(track, "OffMark", {1, 0.5f}, {-14, 0}, {100, 80}, {1, 0.5f}),
       Localization::GetText("Settings_off"), theme.fontSmall, theme.text)
      ->bold = true;
  engine::Node* on = Fill(track, "On");
  Panel(on, theme.success, 56);
  engine::Node* knobOn = Place(on, "Knob", {1, 0.5f}, {-10, 0}, {84, 84}, {1, 0.5f});
  Panel(knobOn, theme.text, 42);
  Text(Place(on, "Mark", {0, 0.5f}, {14, 0}, {100, 80}, {0, 0.5f}),
       Localization::GetText("Settings_on"), theme.fontSmall, theme.textDark)
      ->bold = true;
  return on;
}

// The panel's layout for its height: the title band, the tabs down the left and the rows of
// each page beside them, at their full size where the panel has it; on a short screen the band
// and the paddings shrink, then the gaps, then the tabs and rows down to the smallest touch
// target (the panel itself keeps enough height for that, FitPanel's minimum).
class SettingsFit : public engine::Widget {
 public:
  engine::Rect* band = nullptr;
  std::vector<engine::Rect*> bandButtons;  // they fill the band's height, less its inset
  std::vector<engine::Rect*> tabs;
  std::vector<engine::Rect*> marks;  // each tab's mark, level with it
  // The rows of each page (the switches, the quality): a column each.
  std::vector<std::vector<engine::Rect*>> rows;
  engine::Rect* languages = nullptr;

  // The band's height and the padding under it for a panel of `height`.
  static float Band(float height, float floor) {
    return height >= kPanel.y - 1 ? kBand : std::min(kBand, floor + 6);
  }

  void BeforeLayout() override {
    if (GetRect() == nullptr || band == nullptr) return;
    const engine::Theme& theme = Theme();
    const float height = GetRect()->CanvasBox().Height();
    const float floor = TouchFloor(Services().ui);
    const float bandHeight = Band(height, floor);
    const bool full = height >= kPanel.y - 1;
    const float pad = full ? theme.padding : theme.padding / 2;
    band->offsetMin.y = -bandHeight;
    const float button = std::min(108.0f, bandHeight - 6);
    for (engine::Rect* b : bandButtons) {
      b->offsetMin.y = -button / 2;
      b->offsetMax.y = button / 2;
    }
    const float top = bandHeight + pad;
    const float room = height - top - pad;
    auto column = [&](const std::vector<engine::Rect*>& items, float preferred, float gap,
                      float least) {
      int count = 0;
      for (engine::Rect* r : items)
        if (r->GetNode()->ActiveSelf()) ++count;
      const ColumnFit fit = FitColumn(count, room, preferred, gap, 8, least);
      float y = top;
      for (engine::Rect* r : items) {
        if (!r->GetNode()->ActiveSelf()) continue;
        r->offsetMax.y = -y;
        r->offsetMin.y = -y - fit.height;
        y += fit.height + fit.spacing;
      }
    };
    column(tabs, kTabHeight, kTabGap, floor);
    for (size_t i = 0; i < marks.size() && i < tabs.size(); ++i) {
      marks[i]->offsetMax.y = tabs[i]->offsetMax.y;
      marks[i]->offsetMin.y = tabs[i]->offsetMin.y;
    }
    for (const std::vector<engine::Rect*>& page : rows)
      column(page, kRowHeight, kRowGap, floor + 2 * kRowInset);
    if (languages) {
      languages->offsetMax.y = -top;
      languages->offsetMin.y = -top - room;
    }
  }
};

}  // namespace

void BuildShellSettings(engine::Scene& scene, Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "SettingsScreen", Shell::kSettings);
  Dim(canvas->GetNode());
  engine::Node* panel = Place(canvas->GetNode(), "Panel", {0.5f, 0.5f}, {0, 0}, kPanel);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  auto* layout = panel->AddComponent<SettingsFit>();
  layout->rows.resize(SettingsScreen::kGraphicsPage + 1);
  // Below the HUD, so the day, the clock and the balances stay in sight; on a screen too short
  // for the tabs at the smallest touch target below it, over it.
  auto* fit = canvas->GetNode()->AddComponent<FitPanel>();
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->preferred = kPanel;
  fit->insetTop = HudClearance();
  fit->insetBottom = fit->insetSides = theme.margin;
  // The band and four rows of switches, with the paddings and gaps the layout keeps.
  fit->minimumRows = 5;
  fit->minimumExtra = 6 + theme.padding + 4 * 2 * kRowInset + 3 * 8;
  engine::Node* band = Inside(panel, "TitleBand", 0, 0, 0, 0);
  band->GetComponent<engine::Rect>()->anchorMin.y = 1;
  band->GetComponent<engine::Rect>()->offsetMin.y = -kBand;
  layout->band = band->GetComponent<engine::Rect>();
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  // The title between the quit button (left) and the close button (right).
  engine::Node* titleNode = Fill(band, "Title", theme.padding);
  titleNode->GetComponent<engine::Rect>()->offsetMin.x = kQuitWidth + 2 * theme.padding;
  titleNode->GetComponent<engine::Rect>()->offsetMax.x = -(140 + kHintsWidth + theme.padding);
  titleNode->GetComponent<engine::Rect>()->offsetMin.y = 8;
  titleNode->GetComponent<engine::Rect>()->offsetMax.y = -8;
  engine::Label* title =
      Text(titleNode, Localization::GetText("Settings_title"), theme.fontTitle, theme.text);
  title->bold = true;
  title->wrap = false;

  auto* screen = canvas->GetNode()->AddComponent<SettingsScreen>();
  screen->canvas = canvas;
  engine::Node* close = Place(band, "Close", {1, 0.5f}, {-8, 0}, {108, 108}, {1, 0.5f});
  layout->bandButtons.push_back(close->GetComponent<engine::Rect>());
  auto closeSettings = [screen] {
    SoundBox::PlayButtonSound();
    screen->Hide();
  };
  MakeButton(close, "×", theme.danger, closeSettings);
  engine::BackHandler::Add(canvas, closeSettings);
  close->GetComponent<engine::Image>()->cornerRadius = 54;
  // Quitting has its own place: the left of the title band, on every page.
  engine::Node* quit = Place(band, "Quit", {0, 0.5f}, {8, 0}, {kQuitWidth, 108}, {0, 0.5f});
  layout->bandButtons.push_back(quit->GetComponent<engine::Rect>());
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
    layout->tabs.push_back(tab->GetComponent<engine::Rect>());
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
    layout->marks.push_back(mark->GetComponent<engine::Rect>());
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
  for (const char* row : {"Sound", "Music", "Videos", "QuickBolts"})
    layout->rows[SettingsScreen::kSoundPage].push_back(
        audio->Find(row)->GetComponent<engine::Rect>());

  // Page 1: one button per language, in a column.
  engine::Node* languages =
      Place(screen->menuItems[1], "Languages", {0, 1}, {kTabWidth + 100, -164}, {820, 400}, {0, 1});
  auto* languageStack = languages->AddComponent<StackLayout>();
  languageStack->horizontal = false;
  languageStack->itemHeight = 120;
  layout->languages = languages->GetComponent<engine::Rect>();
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
  layout->rows[SettingsScreen::kGraphicsPage].push_back(quality->GetComponent<engine::Rect>());
  Text(Inside(quality, "Caption", 40, 4, 400, 4), Localization::GetText("Settings_quality"),
       theme.fontLarge, theme.text, engine::HAlign::Left)
      ->bold = true;
  engine::Node* choice = Inside(quality, "Choice", 820 - 370, kRowInset, 30, kRowInset);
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
  layout->bandButtons.push_back(hints->GetComponent<engine::Rect>());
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
