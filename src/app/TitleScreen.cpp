#include "app/TitleScreen.h"

#include <algorithm>

#include "app/SceneController.h"
#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/HudSpace.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"

TitleScreen* TitleScreen::Build(engine::Scene& scene) {
  const engine::Theme& theme = engine::Theme::Default();
  engine::Canvas* canvas = shell_widgets::MakeCanvas(scene, "TitleCanvas", Shell::kTitle, true);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<TitleScreen>();

  // The name of the game, top left, over a soft dark band so it reads on any background; both
  // stop short of the balances on the right, and the name shrinks to fit a narrow screen.
  // The band reaches past the screen's corner so only its lower-right corner shows rounded.
  constexpr float kStatusWidth = 560;
  engine::Node* band = root->CreateChild("Band");
  auto* bandRect = band->AddComponent<engine::Rect>();
  bandRect->anchorMin = {0, 1};
  bandRect->anchorMax = {1, 1};
  bandRect->offsetMin = {-60, -300};
  bandRect->offsetMax = {-(kStatusWidth + 2 * theme.margin), 60};
  shell_widgets::Panel(band, {0.11f, 0.12f, 0.14f, 0.86f}, theme.cornerRadius * 3);
  engine::Node* logo = root->CreateChild("Logo");
  auto* logoRect = logo->AddComponent<engine::Rect>();
  logoRect->anchorMin = {0, 1};
  logoRect->anchorMax = {1, 1};
  logoRect->offsetMin = {theme.margin * 2, -190};
  logoRect->offsetMax = {-(kStatusWidth + 3 * theme.margin), -40};
  engine::Label* name = shell_widgets::Text(logo, "SPANNER STREET", theme.fontTitle * 2.0f,
                                            theme.accent, engine::HAlign::Left);
  name->bold = true;
  name->wrap = false;
  engine::Node* rule =
      shell_widgets::Place(root, "Rule", {0, 1}, {theme.margin * 2, -200}, {520, 10}, {0, 1});
  shell_widgets::Panel(rule, theme.accent, 5);

  // Balances and the day, top right.
  engine::Node* status = shell_widgets::Place(
      root, "Status", {1, 1}, {-theme.margin, -theme.margin}, {kStatusWidth, 200}, {1, 1});
  shell_widgets::Panel(status, theme.panel, theme.cornerRadius);
  // Each balance with its currency's icon, as the HUD shows them.
  auto row = [&](const char* n, float y, const engine::Color& color,
                 std::shared_ptr<const engine::Picture> icon) {
    engine::Node* node = shell_widgets::Place(status, n, {0, 1}, {theme.padding, y},
                                              {560 - 2 * theme.padding, 56}, {0, 1});
    if (icon) {
      engine::Node* mark =
          shell_widgets::Place(node, "Icon", {0, 0.5f}, {0, 0}, {64, 48}, {0, 0.5f});
      auto* image = mark->AddComponent<engine::Image>();
      image->picture = std::move(icon);
      image->preserveAspect = true;
    }
    engine::Label* l = shell_widgets::Text(node, "", theme.fontLarge, color, engine::HAlign::Right);
    l->bold = true;
    return l;
  };
  screen->cash = row("Cash", -theme.padding, theme.cash, ui_icons::Cash());
  screen->premium = row("Premium", -theme.padding - 60, theme.premium, ui_icons::Premium());
  screen->day = row("Day", -theme.padding - 120, theme.text, nullptr);

  // The menu, bottom left.
  engine::Node* menu =
      shell_widgets::Place(root, "Menu", {0, 0}, {theme.margin * 2, theme.margin * 2},
                           {620, 2 * theme.buttonHeight + 3 * theme.padding}, {0, 0});
  // The whole title (name, balances and menu) fades as one when the player starts.
  screen->menu = root->AddComponent<engine::Group>();
  shell_widgets::Panel(menu, theme.panel, theme.cornerRadius * 1.5f);
  const glm::vec2 buttonSize{620 - 2 * theme.padding, theme.buttonHeight};
  engine::Node* start = shell_widgets::Place(menu, "StartButton", {0, 1},
                                             {theme.padding, -theme.padding}, buttonSize, {0, 1});
  screen->startButton =
      shell_widgets::MakeButton(start, Localization::GetText("Label_start"), theme.buttonNormal,
                                [screen] { screen->StartClicked(); });
  engine::Node* language = shell_widgets::Place(menu, "LanguageButton", {0, 0},
                                                {theme.padding, theme.padding}, buttonSize, {0, 0});
  engine::Label* languageCaption = nullptr;
  screen->languageButton = shell_widgets::MakeButton(
      language, Localization::GetText("SettingsLanguageChange_title"), theme.secondary,
      [screen] { screen->LanguageClicked(); }, &languageCaption);
  languageCaption->color = theme.text;

  // The name, the balances and the menu keep to the device's safe area (the band behind the
  // name runs past the screen's edge on purpose).
  auto* safe = root->AddComponent<hud_space::BelowHud>();
  safe->safeArea = true;
  for (engine::Node* node : {logo, rule, status, menu})
    safe->Add(node->GetComponent<engine::Rect>());

  // Back: on the menu it asks whether to quit; in the started view (the rooms' hub, under
  // every room and dialog) it returns to the menu.
  engine::BackHandler::Add(
      canvas,
      [screen] {
        if (screen->settingsController) screen->settingsController->QuitGame();
      },
      [screen] { return !screen->started_; });
  engine::BackHandler::Add(
      canvas, [screen] { screen->Back(); }, [screen] { return screen->started_; }, Shell::kHubBack);
  return screen;
}

void TitleScreen::Update() {
  // The title fades out once started and back in on Esc.
  const float target = started_ ? 0.0f : 1.0f;
  const float step = GetTime().DeltaTime() * 3.0f;
  menuAlpha_ = menuAlpha_ < target ? std::min(target, menuAlpha_ + step)
                                   : std::max(target, menuAlpha_ - step);
  if (menu) {
    menu->alpha = menuAlpha_;
    menu->interactable = !started_;
    menu->blocksInput = !started_;
  }
  Refresh();
}

void TitleScreen::Refresh() {
  if (!GameData::Initialized()) return;
  const Warehouse& warehouse = GameData::warehouse();
  const int32_t dayNumber = GameData::progress().Day();
  // Texts are made only when a value changed, not every frame.
  if (cash && warehouse.Cash() != shownCash_) {
    shownCash_ = warehouse.Cash();
    cash->text = engine::FormatText("{0}", {warehouse.Cash()});
  }
  if (premium && warehouse.Premium() != shownPremium_) {
    shownPremium_ = warehouse.Premium();
    premium->text = engine::FormatText("{0}", {warehouse.Premium()});
  }
  if (day && dayNumber != shownDay_) {
    shownDay_ = dayNumber;
    // Shown plus one, computed wide: the last representable day must not wrap to a negative.
    day->text = engine::FormatText(Localization::GetText("Label_day"),
                                   {static_cast<int64_t>(dayNumber) + 1});
  }
}

void TitleScreen::StartClicked() {
  if (started_) return;
  started_ = true;
  if (hud) hud->Show();
  if (dayFlow) dayFlow->SetActive(true);
  if (onStart) onStart();
}

void TitleScreen::Back() {
  if (!started_) return;
  started_ = false;
  if (hud) hud->Hide();
  if (dayFlow) dayFlow->SetActive(false);
  if (onBack) onBack();
}

void TitleScreen::LanguageClicked() {
  if (settingsScreen == nullptr) return;
  SoundBox::PlayButtonSound();
  settingsScreen->ChangeMenuItem(SettingsScreen::kLanguagePage);
  settingsScreen->Show();
}
