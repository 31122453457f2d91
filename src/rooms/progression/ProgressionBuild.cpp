// The controller, the day-start overlay and the day flow's buttons on the HUD.
#include <algorithm>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widget.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/DayView.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/MoneyViewPlayer.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/TimeView.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

// Puts the clock's companions (the fast-forward, the day-over tag) beside the clock when the
// HUD's row has room between the clock and the balances, so they cover nothing of the rooms
// below; the fast-forward narrows down to a touch target to stay there. Where even that does
// not fit (a narrow screen), a companion hangs under the clock instead.
class ClockCompanions : public engine::Widget {
 public:
  engine::Rect* balances = nullptr;  // the first pill to the right of the clock
  std::vector<engine::Rect*> companions;
  engine::Rect* narrowing = nullptr;  // the one that may narrow: the fast-forward
  float gap = 16.0f;

  void BeforeLayout() override {
    engine::Rect* clock = GetRect();
    engine::Node* barNode = GetNode()->Parent();
    const engine::Rect* bar = barNode ? barNode->GetComponent<engine::Rect>() : nullptr;
    if (clock == nullptr || bar == nullptr || balances == nullptr) return;
    if (widths_.size() != companions.size()) {
      widths_.clear();
      for (const engine::Rect* c : companions)
        widths_.push_back(c->OffsetSize().x);
    }
    // Both edges in the bar's own units, from its rects' anchors and offsets.
    const float width = bar->CanvasBox().Size().x;
    const float clockRight = width * clock->anchorMax.x + clock->offsetMax.x;
    const float balancesLeft = width * balances->anchorMin.x + balances->offsetMin.x;
    const float room = balancesLeft - clockRight - 2 * gap;
    const float floor = TouchFloor(Services().ui);
    for (size_t i = 0; i < companions.size(); ++i) {
      engine::Rect* c = companions[i];
      glm::vec2 size{widths_[i], c->OffsetSize().y};
      if (c == narrowing && room < size.x) size.x = std::max(floor, room);
      const bool beside = room >= size.x;
      if (!beside) size.x = widths_[i];
      if (beside) {
        c->anchorMin = c->anchorMax = {1.0f, 0.5f};
        c->offsetMin = {gap, -size.y / 2};
      } else {
        c->anchorMin = c->anchorMax = {0.5f, 0.0f};
        c->offsetMin = {-size.x / 2, -gap / 2 - size.y};
      }
      c->offsetMax = c->offsetMin + size;
    }
  }

 private:
  std::vector<float> widths_;  // as built
};

ProgressDayStartScreen* BuildDayStart(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "ProgressDayStartScreen", Progression::kDayStart);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<ProgressDayStartScreen>();
  screen->canvas = canvas;
  // A dark veil the room shows through. It never holds the player up: presses go through it
  // to what lies below (and back is not taken either).
  Panel(Fill(root, "Veil"), {0.06f, 0.07f, 0.08f, 0.82f}, 0);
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
  screen->anim->group->blocksInput = false;
  screen->anim->from = 1;
  screen->anim->to = 0;
  screen->anim->duration = 0.6f;
  return screen;
}

ProgressHud* BuildHud(const Shell& shell, ProgressController* controller) {
  const engine::Theme& theme = Theme();
  if (!shell.time || !shell.day) return nullptr;
  engine::Node* clock = shell.time->GetNode();
  auto* hud = clock->AddComponent<ProgressHud>();
  hud->controller = controller;
  const glm::vec2 pill = clock->GetComponent<engine::Rect>()->OffsetSize();

  // The clock itself ends the day when tapped.
  hud->clockButton = clock->AddComponent<engine::Button>();
  hud->clockButton->target = clock->GetComponent<engine::Image>();
  hud->clockButton->normalColor = theme.panel;
  hud->clockButton->pressedColor = Darker(theme.panel, 0.7f);
  hud->clockButton->onClick.Add([controller] { controller->ClockClicked(); });

  // Beside the clock (under it where the HUD's row has no room), in one place: the fast-forward
  // while the day runs, the day-over tag once it has ended (never both).
  engine::Node* speed =
      Place(clock, "SpeedButton", {0.5f, 0}, {0, -theme.spacing / 2},
            {std::max(pill.x * 0.7f, theme.minTouchSize), theme.minTouchSize}, {0.5f, 1});
  hud->speedButton = MakeButton(speed, "", theme.panel, [controller] { controller->NextSpeed(); });
  hud->speedButton->normalColor = theme.panel;
  hud->speedButton->pressedColor = theme.panelLight;
  speed->GetComponent<engine::Image>()->cornerRadius = theme.minTouchSize / 2;
  hud->speedLabel = Text(Fill(speed, "Speed", 10), "", theme.fontLarge, theme.text);
  hud->speedLabel->bold = true;
  hud->speedLabel->wrap = false;

  engine::Node* tag =
      Place(clock, "DayOver", {0.5f, 0}, {0, -theme.spacing / 2}, {pill.x, 52}, {0.5f, 1});
  Panel(tag, theme.danger, 26);
  engine::Label* tagText =
      Text(Fill(tag, "Text", 4), Localization::GetText("ProgressClock_dayOver"), theme.fontSmall,
           theme.text);
  tagText->bold = true;
  tagText->wrap = false;
  tag->SetActive(false);
  hud->dayOverTag = tag;
  auto* companions = clock->AddComponent<ClockCompanions>();
  companions->companions = {speed->GetComponent<engine::Rect>(), tag->GetComponent<engine::Rect>()};
  companions->narrowing = speed->GetComponent<engine::Rect>();
  companions->gap = theme.spacing;
  if (shell.money && shell.money->cash)
    companions->balances = shell.money->cash->GetNode()->GetComponent<engine::Rect>();

  // The day (number and weekday) opens the history of the days gone by; a small chart at its
  // right edge says so.
  engine::Node* day = shell.day->GetNode();
  hud->historyButton = day->AddComponent<engine::Button>();
  hud->historyButton->target = day->GetComponent<engine::Image>();
  hud->historyButton->normalColor = theme.panel;
  hud->historyButton->pressedColor = Darker(theme.panel, 0.7f);
  hud->historyButton->onClick.Add([controller] { controller->ShowHistory(); });
  engine::Node* icon = Place(day, "HistoryIcon", {1, 0.5f}, {-20, 0}, {26, 30}, {1, 0.5f});
  // The day's texts move over to make room for it.
  for (engine::Label* label : {shell.day->dayNumberLabel, shell.day->dayOfWeekLabel}) {
    if (!label) continue;
    auto* rect = label->GetNode()->GetComponent<engine::Rect>();
    rect->offsetMin.x -= 10;
    rect->offsetMax.x -= 40;
  }
  const float heights[] = {12, 20, 30};
  for (int i = 0; i < 3; ++i) {
    engine::Node* column = Place(icon, "Bar" + std::to_string(i), {0, 0},
                                 {static_cast<float>(i) * 9, 0}, {7, heights[i]}, {0, 0});
    Panel(column, i == 2 ? theme.accent : theme.textDim, 2);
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
