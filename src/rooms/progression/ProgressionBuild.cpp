// The controller, the day-start overlay and the day flow's buttons on the HUD.
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/TimeView.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr float kBar = 104;  // the HUD's pill height
constexpr float kClockWidth = 250;

ProgressDayStartScreen* BuildDayStart(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "ProgressDayStartScreen", Progression::kDayStart);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<ProgressDayStartScreen>();
  screen->canvas = canvas;
  // A dark veil (the room shows through it) that takes presses while it is up.
  engine::Image* veil = Panel(Fill(root, "Veil"), {0.06f, 0.07f, 0.08f, 0.82f}, 0);
  veil->acceptsInput = true;
  engine::Node* card = Place(root, "Card", {0.5f, 0.5f}, {0, 20}, {900, 360});
  engine::Node* rule = Place(card, "Rule", {0.5f, 0.5f}, {0, 18}, {420, 8});
  Panel(rule, theme.accent, 4);
  screen->dayLabel = Text(Place(card, "Day", {0.5f, 1}, {0, 0}, {900, 150}, {0.5f, 1}), "",
                          theme.fontTitle * 1.6f, theme.text);
  screen->dayLabel->bold = true;
  screen->dayLabel->wrap = false;
  screen->weekdayLabel = Text(Place(card, "Weekday", {0.5f, 0.5f}, {0, -40}, {900, 70}), "",
                              theme.fontLarge, theme.accent);
  screen->weekdayLabel->bold = true;
  screen->openingLabel = Text(Place(card, "Opening", {0.5f, 0}, {0, 0}, {900, 60}, {0.5f, 0}), "",
                              theme.fontNormal, theme.textDim);
  screen->anim = root->AddComponent<FadeAnimation>();
  screen->anim->group = root->AddComponent<engine::Group>();
  screen->anim->from = 1;
  screen->anim->to = 0;
  screen->anim->duration = 0.6f;
  return screen;
}

// A round button of the HUD's height with the panel's colour.
engine::Button* RoundButton(engine::Node* node) {
  const engine::Theme& theme = Theme();
  engine::Button* button = MakeButton(node, "", theme.panel, {});
  button->normalColor = theme.panel;
  button->pressedColor = Darker(theme.panel, 0.7f);
  button->GetNode()->GetComponent<engine::Image>()->cornerRadius = kBar / 2;
  return button;
}

ProgressHud* BuildHud(const Shell& shell, ProgressController* controller) {
  const engine::Theme& theme = Theme();
  if (!shell.time) return nullptr;
  engine::Node* clock = shell.time->GetNode();
  engine::Node* bar = clock->Parent();
  auto* hud = clock->AddComponent<ProgressHud>();
  hud->controller = controller;

  // The clock itself ends the day when tapped.
  hud->clockButton = clock->AddComponent<engine::Button>();
  hud->clockButton->target = clock->GetComponent<engine::Image>();
  hud->clockButton->normalColor = theme.panel;
  hud->clockButton->pressedColor = Darker(theme.panel, 0.7f);
  hud->clockButton->onClick.Add([controller] { controller->ClockClicked(); });

  // Under the clock once the day has ended.
  engine::Node* tag = Place(clock, "DayOver", {0.5f, 0}, {0, -10}, {kClockWidth, 46}, {0.5f, 1});
  Panel(tag, theme.danger, 23);
  engine::Label* tagText =
      Text(Fill(tag, "Text", 4), Localization::GetText("ProgressClock_dayOver"), theme.fontSmall,
           theme.text);
  tagText->bold = true;
  tagText->wrap = false;
  tag->SetActive(false);
  hud->dayOverTag = tag;

  // Fast-forward to the right of the clock, the history to its left.
  const float beside = kClockWidth / 2 + theme.spacing;
  engine::Node* speed = Place(bar, "SpeedButton", {0.5f, 1}, {beside, 0}, {kBar, kBar}, {0, 1});
  hud->speedButton = RoundButton(speed);
  hud->speedButton->onClick.Add([controller] { controller->NextSpeed(); });
  hud->speedLabel = Text(Fill(speed, "Speed", 10), "1×", theme.fontLarge, theme.text);
  hud->speedLabel->bold = true;
  hud->speedLabel->wrap = false;

  engine::Node* history =
      Place(bar, "HistoryButton", {0.5f, 1}, {-beside, 0}, {kBar, kBar}, {1, 1});
  hud->historyButton = RoundButton(history);
  hud->historyButton->onClick.Add([controller] { controller->ShowHistory(); });
  // The icon: three bars rising from a base line.
  engine::Node* icon = Place(history, "Icon", {0.5f, 0.5f}, {0, 0}, {56, 52});
  const float heights[] = {22, 36, 50};
  for (int i = 0; i < 3; ++i) {
    engine::Node* column = Place(icon, "Bar" + std::to_string(i), {0, 0},
                                 {static_cast<float>(i) * 20, 0}, {14, heights[i]}, {0, 0});
    Panel(column, i == 2 ? theme.accent : theme.text, 3);
  }
  return hud;
}

}  // namespace

Progression BuildProgression(engine::Scene& scene, const Shell& shell) {
  Progression progression;
  progression.dayStartScreen = BuildDayStart(scene);
  progression.dayEndScreen = BuildProgressSummary(scene);
  progression.historyScreen = BuildProgressHistory(scene);

  auto* controller = scene.CreateNode("ProgressController")->AddComponent<ProgressController>();
  controller->confirmScreen = shell.confirmScreen;
  controller->infoScreen = shell.infoScreen;
  controller->dayStartScreen = progression.dayStartScreen;
  controller->dayEndScreen = progression.dayEndScreen;
  controller->historyScreen = progression.historyScreen;
  progression.dayEndScreen->showHistory = [controller] { controller->ShowHistory(); };
  progression.hud = BuildHud(shell, controller);
  controller->hud = progression.hud;
  progression.controller = controller;
  return progression;
}
