// The day's summary with its lines, the day-start overlay and the day flow's part of the HUD.
#include <string>

#include "engine/core/TextFormat.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Theme.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayChart.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/ProgressHud.h"
#include "rooms/progression/ProgressStatView.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

// --- ProgressStatView ---

void ProgressStatView::Show(const ProgressStat& stat) {
  // Both labels and the rule may be missing, and a line without one still shows the rest.
  if (titleLabel) titleLabel->SetText(Progress::GetStatText(stat.type));
  if (valueLabel) {
    valueLabel->SetText(std::to_string(stat.value));
    valueLabel->material = stat.value >= 1 ? positiveMat : stat.value < 0 ? negativeMat : zeroMat;
  }
  // Set for every type, not only Total: the views are reused from one summary to the next, so a
  // line that held the sum before has to lose its rule.
  if (totalRule) totalRule->SetActive(stat.type == Progress::StatType::Total);
  GetNode()->SetActive(true);
}

// The labels keep their old text, which Show overwrites before the line is visible again.
void ProgressStatView::Hide() {
  GetNode()->SetActive(false);
}

// The pointers copied from the template still lead to the template's own labels and rule. The map
// swaps them for their counterparts in the copy; without this each line would write into the
// template. The materials are not mapped, so all lines share them.
void ProgressStatView::OnCopied(const engine::CloneMap& map) {
  titleLabel = map.Map(titleLabel);
  valueLabel = map.Map(valueLabel);
  totalRule = map.Map(totalRule);
}

// --- ProgressDayEndScreen ---

void ProgressDayEndScreen::Show(int32_t day, const std::vector<ProgressStat>& stats,
                                std::function<void()> callback) {
  callback_ = std::move(callback);
  if (titleLabel) {
    // Days count from zero, so day 0 reads as 1. The sum is made in 64 bits so that the largest
    // day cannot overflow.
    const int64_t shown = static_cast<int64_t>(day) + 1;
    titleLabel->SetText(
        engine::FormatText(LocalizationValues::ProgressDayEndFinishTitle(), {shown}));
  }
  // The lines are copied on the first Show only, and later calls refill them.
  if (views_.empty() && lineTemplate && viewsContainer) {
    for (size_t i = 0; i < kLines; ++i) {
      engine::Node* line = GetScene()->Copy(*lineTemplate->GetNode(), viewsContainer);
      line->SetName("Line" + std::to_string(i));
      // A copy without the component leaves a null here, which the loop below skips, so index i
      // still means line i.
      views_.push_back(line->GetComponent<ProgressStatView>());
    }
  }
  for (size_t i = 0; i < views_.size(); ++i) {
    if (!views_[i]) continue;
    if (i < stats.size())
      views_[i]->Show(stats[i]);
    else
      views_[i]->Hide();
  }
  if (chart) chart->Show(stats);
  FadeScreen::Show();
}

void ProgressDayEndScreen::ButtonClicked() {
  // Both the next-day button and back end up here, so a press while the screen is hidden must do
  // nothing.
  if (!Visible() || !callback_) return;
  // A copy: the callback may show this screen again, which replaces the stored one.
  std::function<void()> call = callback_;
  call();
}

void ProgressDayEndScreen::HistoryClicked() {
  if (showHistory) showHistory();
}

// --- ProgressDayStartScreen ---

void ProgressDayStartScreen::Show(int32_t day) {
  const int64_t shown = static_cast<int64_t>(day) + 1;
  if (dayLabel) dayLabel->SetText(engine::FormatText(LocalizationValues::LabelDay(), {shown}));
  // Takes the zero-based day, unlike the label above.
  if (weekdayLabel) weekdayLabel->SetText(Progress::GetDayText(day));
  if (openingLabel && GameData::Initialized()) {
    const int32_t opening = GameData::progress().config->timeOffset;
    openingLabel->SetText(engine::FormatText(Localization::GetText("ProgressDayStart_descr"),
                                             {Progress::GetClockText(opening)}));
  }
  // A sequence left from an earlier Show would otherwise reach its Close and hide this day's
  // overlay too early.
  StopSequence(sequence_);
  sequence_ = 0;
  ShowCanvas();
  // The last run left the group faded out, so it goes back to the starting alpha before the hold.
  if (anim) {
    anim->Stop();
    if (anim->group) anim->group->alpha = anim->from;
  }
  if (!IsActiveAndEnabled()) return;
  // Hold, fade, wait for the fade to end, then close. Without an animation the wait ends at once
  // and the overlay closes right after the hold.
  sequence_ = StartSequence(engine::Sequence()
                                .Wait(holdTime)
                                .Do([this] {
                                  if (anim) anim->Play();
                                })
                                .WaitUntil([this] { return !anim || !anim->Playing(); })
                                .Do([this] { Close(); }));
}

// This is also the last step of the sequence, so it may stop the very sequence that is calling it.
void ProgressDayStartScreen::Close() {
  StopSequence(sequence_);
  sequence_ = 0;
  if (anim) anim->Stop();
  Hide();
}

// --- ProgressHud ---

void ProgressHud::Start() {
  if (GameData::Initialized()) subscription_ = GameData::progress().Listen(this);
  // Fills the HUD from the current state at once instead of waiting for the first change.
  Refresh();
}

void ProgressHud::OnTimeChanged(int32_t) {
  Refresh();
}

void ProgressHud::OnDayChanged(int32_t) {
  Refresh();
}

void ProgressHud::Refresh() {
  if (!GameData::Initialized()) return;
  const bool ended = GameData::progress().DayEnded();
  // Refresh runs on each time change, so the nodes are touched only when their state really
  // differs.
  if (dayOverTag && dayOverTag->ActiveSelf() != ended) dayOverTag->SetActive(ended);
  const bool running = controller && controller->GetState() == ProgressController::State::Running;
  if (speedButton && speedButton->GetNode()->ActiveSelf() != running)
    speedButton->GetNode()->SetActive(running);
  // The text is made only when the speed changed, not on every minute.
  if (speedLabel && controller && controller->Speed() != shownSpeed_) {
    // Remembered first, as the text below is made from it and the next Refresh compares against
    // it.
    shownSpeed_ = controller->Speed();
    speedLabel->SetText(
        engine::FormatText(Localization::GetText("ProgressSpeed_label"), {shownSpeed_}));
    // A clock running fast stands out: the accent colour with dark text.
    const engine::Theme& theme = engine::Theme::Default();
    const bool fast = shownSpeed_ > 1;
    speedLabel->color = fast ? theme.textDark : theme.text;
    if (speedButton) {
      speedButton->normalColor = fast ? theme.accent : theme.panel;
      speedButton->pressedColor = fast ? theme.buttonPressed : theme.panelLight;
    }
  }
}
