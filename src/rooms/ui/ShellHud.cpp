// The HUD the rooms share, along the top of the safe area: level badge with its bar, day and
// weekday, the clock, both balances and the settings button; and the room title below it.
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "rooms/ui/DayView.h"
#include "rooms/ui/LevelView.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/MoneyViewPlayer.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/ScreenLabel.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/TimeView.h"
#include "rooms/ui/TitlePlace.h"
#include "rooms/ui/UiIcons.h"

using namespace shell_widgets;

namespace {

// The HUD's pills are as high as the smallest touch target (the settings button is one); their
// widths keep the whole bar inside the narrowest canvas the scale allows, and hold there at
// 12 dp the longest weekday of the shipped languages beside the history icon, the largest cash
// (ten digits) and seven digits of premium.
constexpr float kBar = 108;
constexpr float kLevelWidth = 224;
constexpr float kDayWidth = 236;
constexpr float kClockWidth = 210;
constexpr float kPremiumWidth = 234;
constexpr float kCashWidth = 280;
// The level's bar gives up width on a narrow row, down to this pill's width.
constexpr float kLevelNarrow = 188;

// The left group of the row (level, day, clock) from the left edge: where the row is narrow
// (a phone held sideways inside its safe area) the level's progress bar shortens, so a touch
// target still fits between the clock and the balances (the clock's fast-forward, which then
// stands beside the clock rather than under it, over the room).
class HudRow : public engine::Widget {
 public:
  engine::Rect* level = nullptr;
  engine::Rect* track = nullptr;
  engine::Rect* day = nullptr;
  engine::Rect* clock = nullptr;

  void BeforeLayout() override {
    if (GetRect() == nullptr || !level || !track || !day || !clock) return;
    const engine::Theme& theme = Theme();
    const float right = kBar + kPremiumWidth + kCashWidth + 2 * theme.spacing;
    const float fixed = kDayWidth + kClockWidth + 2 * theme.spacing;
    const float reserve = TouchFloor(Services().ui) + 2 * theme.spacing;
    const float width = GetRect()->CanvasBox().Width();
    const float levelWidth = std::clamp(width - right - fixed - reserve, kLevelNarrow, kLevelWidth);
    level->offsetMax.x = level->offsetMin.x + levelWidth;
    track->offsetMax.x = track->offsetMin.x + (levelWidth - (kLevelWidth - 86));
    Move(day, levelWidth + theme.spacing);
    Move(clock, levelWidth + kDayWidth + 2 * theme.spacing);
  }

 private:
  static void Move(engine::Rect* r, float x) {
    const float w = r->OffsetSize().x;
    r->offsetMin.x = x;
    r->offsetMax.x = x + w;
  }
};

engine::Node* Pill(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, float width, glm::vec2 pivot) {
  engine::Node* node = Place(parent, name, anchor, position, {width, kBar}, pivot);
  Panel(node, Theme().panel, kBar / 2);
  return node;
}

MoneyView* Balance(engine::Node* bar, const std::string& name, float right, float width,
                   std::shared_ptr<const engine::Picture> icon) {
  const engine::Theme& theme = Theme();
  engine::Node* pill = Pill(bar, name, {1, 1}, {-right, 0}, width, {1, 1});
  engine::Node* iconNode = Place(pill, "Icon", {0, 0.5f}, {16, 0}, {68, 68}, {0, 0.5f});
  auto* image = iconNode->AddComponent<engine::Image>();
  image->picture = std::move(icon);
  image->preserveAspect = true;
  engine::Node* amount = pill->CreateChild("Amount");
  auto* rect = amount->AddComponent<engine::Rect>();
  rect->Stretch();
  rect->offsetMin.x = 92;
  rect->offsetMax.x = -26;
  auto* view = pill->AddComponent<MoneyView>();
  view->moneyLabel = Text(amount, "0", theme.fontLarge, theme.text, engine::HAlign::Right);
  view->moneyLabel->bold = true;
  view->moneyLabel->wrap = false;
  return view;
}

}  // namespace

void BuildShellHud(engine::Scene& scene, Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* hud = MakeCanvas(scene, "Hud", Shell::kHud, true);
  shell.hud = hud;
  engine::Node* safe = hud->GetNode()->CreateChild("Safe");
  auto* safeArea = safe->AddComponent<SafeArea>();
  safeArea->rect = safe->AddComponent<engine::Rect>();
  engine::Node* bar = Fill(safe, "Bar", theme.margin);

  // Level: a round badge with the number, the bar of the level's progress beside it.
  engine::Node* levelPill = Pill(bar, "Level", {0, 1}, {0, 0}, kLevelWidth, {0, 1});
  engine::Node* badge = Place(levelPill, "Badge", {0, 0.5f}, {10, 0}, {88, 88}, {0, 0.5f});
  Panel(badge, theme.accent, 44);
  auto* level = levelPill->AddComponent<LevelView>();
  level->levelLabel = Text(Fill(badge, "Number", 8), "1", theme.fontLarge, theme.textDark);
  level->levelLabel->bold = true;
  engine::Node* track = Place(levelPill, "Track", {0, 0.5f}, {114, 0}, {86, 24}, {0, 0.5f});
  Panel(track, theme.sliderTrack, 12);
  engine::Node* fill = Fill(track, "Fill");
  level->proggessView = Panel(fill, theme.accent, 12);
  level->proggessView->fill = engine::Image::Fill::Horizontal;
  shell.level = level;
  auto* row = bar->AddComponent<HudRow>();
  row->level = levelPill->GetComponent<engine::Rect>();
  row->track = track->GetComponent<engine::Rect>();

  // Day: number over weekday.
  engine::Node* dayPill =
      Pill(bar, "Day", {0, 1}, {kLevelWidth + theme.spacing, 0}, kDayWidth, {0, 1});
  auto* day = dayPill->AddComponent<DayView>();
  engine::Node* number =
      Place(dayPill, "Number", {0.5f, 1}, {0, -8}, {kDayWidth - 30, 50}, {0.5f, 1});
  day->dayNumberLabel = Text(number, "", theme.fontNormal, theme.text);
  day->dayNumberLabel->bold = true;
  engine::Node* weekday =
      Place(dayPill, "Weekday", {0.5f, 0}, {0, 10}, {kDayWidth - 30, 40}, {0.5f, 0});
  day->dayOfWeekLabel = Text(weekday, "", theme.fontSmall, theme.textDim);
  shell.day = day;
  row->day = dayPill->GetComponent<engine::Rect>();

  // Clock: hours, separator (normal and blinking), minutes; next to the day.
  engine::Node* clock = Pill(bar, "Clock", {0, 1}, {kLevelWidth + kDayWidth + 2 * theme.spacing, 0},
                             kClockWidth, {0, 1});
  auto* time = clock->AddComponent<TimeView>();
  auto digits = [&](const std::string& name, float x, const std::string& text) {
    engine::Node* node = Place(clock, name, {0.5f, 0.5f}, {x, 0}, {80, 80});
    engine::Label* label = Text(node, text, theme.fontTitle, theme.text);
    label->bold = true;
    label->wrap = false;
    return label;
  };
  time->timeHoursLabel = digits("Hours", -52, "09");
  time->delimeterNormal = digits("Colon", 0, ":");
  time->delimeterBlink = digits("ColonBlink", 0, ":");
  time->delimeterBlink->color = Darker(theme.text, 0.45f);
  time->delimeterBlink->SetEnabled(false);
  time->timeMinutesLabel = digits("Minutes", 52, "00");
  time->normalMaterial = engine::Material::Create("hud_clock", theme.text);
  time->dayEndedMaterial = engine::Material::Create("hud_clock_ended", theme.danger);
  shell.time = time;
  row->clock = clock->GetComponent<engine::Rect>();

  // Balances and the settings button on the right.
  auto* money = bar->AddComponent<MoneyViewPlayer>();
  engine::Node* settings = Place(bar, "SettingsButton", {1, 1}, {0, 0}, {kBar, kBar}, {1, 1});
  shell.settingsButton = MakeButton(settings, "", theme.panel, {});
  settings->GetComponent<engine::Image>()->cornerRadius = kBar / 2;
  engine::Node* gear = Fill(settings, "Gear", 14);
  gear->AddComponent<engine::Image>()->picture = ui_icons::Gear();
  money->premium =
      Balance(bar, "Premium", kBar + theme.spacing, kPremiumWidth, ui_icons::Premium());
  money->cash =
      Balance(bar, "Cash", kBar + kPremiumWidth + 2 * theme.spacing, kCashWidth, ui_icons::Cash());
  shell.money = money;

  // The room title, under the HUD, fading out after a few seconds.
  engine::Canvas* titleCanvas = MakeCanvas(scene, "ScreenLabel", Shell::kTitle, true);
  engine::Node* title =
      Place(titleCanvas->GetNode(), "Title", {0.5f, 1}, {0, -170}, {900, 100}, {0.5f, 1});
  auto* screenLabel = title->AddComponent<ScreenLabel>();
  screenLabel->canvasGroup = title->AddComponent<engine::Group>();
  screenLabel->canvasGroup->alpha = 0;
  screenLabel->canvasGroup->blocksInput = false;
  screenLabel->label = Text(title, "", theme.fontTitle, theme.text);
  screenLabel->label->bold = true;
  shell.screenLabel = screenLabel;
  // Clear of the HUD and of the room's own buttons wherever they are.
  auto* place = titleCanvas->GetNode()->AddComponent<TitlePlace>();
  place->title = title->GetComponent<engine::Rect>();
  place->label = screenLabel->label;
  place->group = screenLabel->canvasGroup;
}
