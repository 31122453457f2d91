#include "app/TitleScreen.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/SceneController.h"
#include "core/Warehouse.h"
#include "engine/assets/Assets.h"
#include "engine/core/Platform.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UiSystem.h"
#include "progression/Progress.h"
#include "services/LanguageId.h"
#include "services/Localization.h"
#include "services/Settings.h"
#include "ui/SafeArea.h"
#include "ui/Shell.h"
#include "ui/ShellWidgets.h"

TitleScreen* TitleScreen::Build(engine::Scene& scene) {
  const engine::Theme& theme = engine::Theme::Default();
  engine::Canvas* canvas = shell_widgets::MakeCanvas(scene, "TitleCanvas", Shell::kTitle, true);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<TitleScreen>();

  // Everything keeps inside the safe area (clear of a phone's notch and rounded corners).
  engine::Node* safe = root->CreateChild("Safe");
  auto* safeArea = safe->AddComponent<SafeArea>();
  safeArea->rect = safe->AddComponent<engine::Rect>();
  // The name of the game, top left, over a soft dark band so it reads on any background.
  // Placed past the corner (far enough to cover a notch beside the safe area) so only its
  // lower-right corner shows rounded.
  engine::Node* band = shell_widgets::Place(safe, "Band", {0, 1}, {-400, 60}, {1580, 360}, {0, 1});
  shell_widgets::Panel(band, {0.11f, 0.12f, 0.14f, 0.86f}, theme.cornerRadius * 3);
  engine::Node* logo =
      shell_widgets::Place(safe, "Logo", {0, 1}, {theme.margin * 2, -40}, {1100, 150}, {0, 1});
  engine::Label* name = shell_widgets::Text(logo, "SPANNER STREET", theme.fontTitle * 2.0f,
                                            theme.accent, engine::HAlign::Left);
  name->bold = true;
  name->wrap = false;
  engine::Node* rule =
      shell_widgets::Place(safe, "Rule", {0, 1}, {theme.margin * 2, -200}, {520, 10}, {0, 1});
  shell_widgets::Panel(rule, theme.accent, 5);

  // Balances and the day, top right.
  engine::Node* status = shell_widgets::Place(safe, "Status", {1, 1},
                                              {-theme.margin, -theme.margin}, {560, 200}, {1, 1});
  shell_widgets::Panel(status, theme.panel, theme.cornerRadius);
  auto row = [&](const char* n, float y, const engine::Color& color) {
    engine::Node* node = shell_widgets::Place(status, n, {0, 1}, {theme.padding, y},
                                              {560 - 2 * theme.padding, 56}, {0, 1});
    engine::Label* l = shell_widgets::Text(node, "", theme.fontLarge, color, engine::HAlign::Right);
    l->bold = true;
    return l;
  };
  screen->cash = row("Cash", -theme.padding, theme.cash);
  screen->premium = row("Premium", -theme.padding - 60, theme.premium);
  screen->day = row("Day", -theme.padding - 120, theme.text);

  // The menu, bottom left.
  engine::Node* menu =
      shell_widgets::Place(safe, "Menu", {0, 0}, {theme.margin * 2, theme.margin * 2},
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
  return screen;
}

void TitleScreen::Start() {
  if (engine::UiSystem* ui = Services().ui) backHandler_ = ui->onBack.Add([this] { Back(); });
}

void TitleScreen::OnDestroy() {
  if (engine::UiSystem* ui = Services().ui) ui->onBack.Remove(backHandler_);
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
    cash->text = "$ " + engine::FormatText("{0}", {warehouse.Cash()});
  }
  if (premium && warehouse.Premium() != shownPremium_) {
    shownPremium_ = warehouse.Premium();
    premium->text = engine::FormatText("{0}", {warehouse.Premium()}) + " \u2666";
  }
  if (day && dayNumber != shownDay_) {
    shownDay_ = dayNumber;
    day->text = engine::FormatText(Localization::GetText("Label_day"), {dayNumber + 1});
  }
}

void TitleScreen::StartClicked() {
  started_ = true;
  if (hud) hud->Show();
}

void TitleScreen::Back() {
  started_ = false;
  if (hud) hud->Hide();
}

void TitleScreen::LanguageClicked() {
  if (!GameData::Initialized()) return;
  const engine::Platform* platform = Services().platform;
  if (platform == nullptr || platform->assets == nullptr) return;
  // The languages that have a text file, in file order; the next one after the current.
  std::vector<LanguageId> languages;
  for (const std::string& file : platform->assets->ListFolder("Localization")) {
    const auto slash = file.rfind('/');
    if (auto id = LanguageFromName(file.substr(slash + 1)); id && *id != LanguageId::Unknown)
      languages.push_back(*id);
  }
  if (languages.empty()) return;
  const LanguageId current = GameData::settings().Language();
  auto it = std::find(languages.begin(), languages.end(), current);
  const LanguageId next = it == languages.end() || std::next(it) == languages.end()
                              ? languages.front()
                              : *std::next(it);
  GameData::settings().SetLanguage(next);
  SceneController::Load(Scene::Main);
}
