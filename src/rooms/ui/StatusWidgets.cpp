// The always-present status widgets: balances, clock, day and level.
#include <string>

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "rooms/ui/CountAnimation.h"
#include "rooms/ui/DayView.h"
#include "rooms/ui/LevelView.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/MoneyViewPlayer.h"
#include "rooms/ui/TimeView.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/text/LocalizationValues.h"

// --- MoneyView ---

void MoneyView::ChangeMoney(int32_t amount, bool animate) {
  // A repeated notification with the same amount neither restarts the count nor touches the label.
  if (amount == oldAmount_) return;
  if (animate) {
    // Ends the previous count first, as two running at once would write different values to the
    // same label.
    StopSequence(count_);
    count_ = ui_count::Start(*this, oldAmount_, amount, animationTime,
                             [this](int32_t value) { ShowAmount(value); });
  } else {
    ShowAmount(amount);
  }
  // Holds the target, not the number on screen. If 200 changes to 250 while the label still counts
  // up to 200, the next count starts at 200.
  oldAmount_ = amount;
}

void MoneyView::ShowAmount(int32_t amount) {
  if (moneyLabel) moneyLabel->SetText(std::to_string(amount));
}

void MoneyView::Show(bool visible) {
  // Finds or adds the group on first use, so the node needs no group set up beforehand. Hiding
  // changes just the alpha; the node stays active.
  if (!canvasGroup_) {
    canvasGroup_ = GetNode()->GetComponent<engine::Group>();
    if (!canvasGroup_) canvasGroup_ = GetNode()->AddComponent<engine::Group>();
  }
  canvasGroup_->alpha = visible ? 1.0f : 0.0f;
}

// --- MoneyViewPlayer ---

void MoneyViewPlayer::Start() {
  if (!GameData::Initialized()) return;
  Warehouse& warehouse = GameData::warehouse();
  subscription_ = warehouse.Listen(this);
  // The listener reports changes, so the balances held at the start are read here once.
  if (cash) cash->ChangeMoney(warehouse.GetMoney(Money::Type::Cash));
  if (premium) premium->ChangeMoney(warehouse.GetMoney(Money::Type::Premium));
}

void MoneyViewPlayer::OnDestroy() {
  subscription_.Reset();
}

void MoneyViewPlayer::OnMoneyChanged(Money::Type type, int32_t amount) {
  // Any type other than Premium goes to the cash view.
  MoneyView* view = type == Money::Type::Premium ? premium : cash;
  if (view) view->ChangeMoney(amount, true);
}

// --- TimeView ---

void TimeView::Start() {
  if (!GameData::Initialized()) return;
  subscription_ = GameData::progress().Listen(this);
  ChangeTime(GameData::progress().Time(), false);
}

void TimeView::OnDestroy() {
  subscription_.Reset();
}

// Toggles the separator now, and the count started by ChangeTime toggles it again when it
// finishes. `blink_` thus goes from false to true for the count and back; two overlapping counts
// toggle four times and also end where they began.
void TimeView::OnTimeChanged(int32_t time) {
  ChangeTime(time, true);
  ToggleSeparator();
}

void TimeView::OnDayChanged(int32_t) {
  blink_ = false;
  SetMaterial(normalMaterial);
}

void TimeView::ChangeTime(int32_t value, bool animate) {
  if (animate) {
    // A count still running goes on; the later one has the last word.
    ui_count::Start(
        *this, oldTime_, value, animationTime, [this](int32_t t) { ShowTime(t); },
        [this] { ToggleSeparator(); });
  } else {
    ShowTime(value);
  }
  oldTime_ = value;
  // Nothing here restores the normal material; OnDayChanged does that when the next day comes.
  if (GameData::Initialized() && GameData::progress().DayEnded()) SetMaterial(dayEndedMaterial);
}

void TimeView::ShowTime(int32_t time) {
  if (timeHoursLabel) timeHoursLabel->SetText(Progress::GetHoursText(time));
  if (timeMinutesLabel) timeMinutesLabel->SetText(Progress::GetMinutesText(time));
}

// Exactly one of the two separator labels is enabled after a toggle, provided both are set.
void TimeView::ToggleSeparator() {
  blink_ = !blink_;
  if (delimeterNormal) delimeterNormal->SetEnabled(!blink_);
  if (delimeterBlink) delimeterBlink->SetEnabled(blink_);
}

void TimeView::SetMaterial(const std::shared_ptr<engine::Material>& material) {
  // `delimeterBlink` is left out and keeps its own material.
  for (engine::Label* label : {timeHoursLabel, timeMinutesLabel, delimeterNormal})
    if (label) label->material = material;
}

// --- DayView ---

void DayView::Start() {
  if (!GameData::Initialized()) return;
  subscription_ = GameData::progress().Listen(this);
  ShowDay(GameData::progress().Day());
}

void DayView::OnDestroy() {
  subscription_.Reset();
}

void DayView::ShowDay(int32_t day) {
  if (dayNumberLabel) {
    // Days count from zero, so day 0 shows as 1. Widening before the addition keeps the largest
    // int32_t from overflowing. The weekday below takes the day without the added one.
    const int64_t shown = static_cast<int64_t>(day) + 1;
    dayNumberLabel->SetText(engine::FormatText(LocalizationValues::LabelDay(), {shown}));
  }
  if (dayOfWeekLabel) dayOfWeekLabel->SetText(Progress::GetDayText(day));
}

// --- LevelView ---

void LevelView::Start() {
  if (!GameData::Initialized()) return;
  Experience& experience = GameData::experience();
  subscription_ = experience.Listen(this);
  ShowLevel(experience.Level(), experience.LevelRate());
}

void LevelView::OnDestroy() {
  subscription_.Reset();
}

void LevelView::OnChanged(int32_t level, int32_t, float rate) {
  ShowLevel(level, rate);
}

void LevelView::ShowLevel(int32_t level, float rate) {
  // Levels count from zero as well: level 4 shows as 5, widened for the same reason as the day.
  if (levelLabel) levelLabel->SetText(std::to_string(static_cast<int64_t>(level) + 1));
  if (proggessView) proggessView->SetFillAmount(rate);
}
