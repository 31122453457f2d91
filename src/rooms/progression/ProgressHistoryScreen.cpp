/*
 * Turns recent days of history into two stacked plots, cash above profit, by stretching prebuilt
 * interface nodes instead of drawing. Show passes the stored days to Plot, which keeps the latest
 * ones, chooses a scale for each plot and then places the line, dots, bars and day numbers.
 * Positions are fractions of the plot area, so one Range has to serve both the grid and the marks
 * of a plot, or the marks would no longer match the printed values.
 */
#include "rooms/progression/ProgressHistoryScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "rooms/services/SoundBox.h"
#include "rules/facade/GameData.h"
#include "rules/text/Localization.h"

namespace {

// At least this many day slots across, so a short history keeps slim bars.
constexpr size_t kMinSlots = 7;
// Day numbers along the bottom, at most.
constexpr size_t kDayLabels = 6;

// Anchors are fractions of the parent and offsets are added in design units. Equal anchors on an
// axis leave the size there to the offsets alone, which gives dots and labels a fixed size.
void Span(engine::Node* node, float x0, float y0, float x1, float y1, glm::vec2 offsetMin = {},
          glm::vec2 offsetMax = {}) {
  auto* rect = node->GetComponent<engine::Rect>();
  rect->anchorMin = {x0, y0};
  rect->anchorMax = {x1, y1};
  rect->offsetMin = offsetMin;
  rect->offsetMax = offsetMax;
}

float Fraction(int64_t value, const ProgressHistoryScreen::Range& range) {
  // At least 1, so an empty range cannot divide by zero.
  const double span = static_cast<double>(std::max<int64_t>(range.high - range.low, 1));
  return static_cast<float>(static_cast<double>(value - range.low) / span);
}

}  // namespace

ProgressHistoryScreen::Range ProgressHistoryScreen::NiceRange(int64_t low, int64_t high,
                                                              int maxSteps) {
  // Both this and the widening of equal ends keep the raw step above zero, which the logarithm
  // needs.
  maxSteps = std::max(maxSteps, 1);
  if (high < low) std::swap(low, high);
  if (high == low) high = low + 1;
  const double raw = static_cast<double>(high - low) / maxSteps;
  double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  // For 0 to 1234 in 5 steps the raw step is 246.8, so the magnitude starts at 100. Steps of 100
  // and 200 need 13 and 7 steps; 250 needs 5 and gives 0 to 1250.
  for (;; magnitude *= 10.0) {
    for (double factor : {1.0, 2.0, 2.5, 5.0}) {
      const double candidate = factor * magnitude;
      // Skips fractional steps, such as 2.5 at magnitude 1, because the scale counts in whole
      // numbers.
      if (candidate < 1.0 || candidate != std::floor(candidate)) continue;
      const auto step = static_cast<int64_t>(candidate);
      // Rounded down and up to whole steps (a negative low rounds down too).
      int64_t lo = low / step * step;
      // Integer division truncates towards zero: -30 with step 50 gives 0, which this moves to
      // -50.
      if (lo > low) lo -= step;
      int64_t hi = high / step * step;
      if (hi < high) hi += step;
      if ((hi - lo) / step <= maxSteps) return Range{lo, hi, step};
    }
  }
}

void ProgressHistoryScreen::Show() {
  // Without game data the screen still opens, with whatever was plotted before.
  if (GameData::Initialized()) Plot(GameData::history().Last(kDays));
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void ProgressHistoryScreen::Close() {
  SoundBox::PlayButtonSound();
  HideCanvas();
}

void ProgressHistoryScreen::PlotScale(Scale& scale, const Range& range) {
  scale.low = range.low;
  scale.high = range.high;
  const auto steps = static_cast<size_t>(std::max<int64_t>(range.Steps(), 1));
  const size_t lines = std::min(scale.grid.size(), scale.values.size());
  for (size_t k = 0; k < lines; ++k) {
    // One line more than there are steps, since both ends get one.
    const bool used = k <= steps;
    scale.grid[k]->GetNode()->SetActive(used);
    scale.values[k]->GetNode()->SetActive(used);
    if (!used) continue;
    const float y = static_cast<float>(k) / static_cast<float>(steps);
    Span(scale.grid[k]->GetNode(), 0, y, 1, y, {0, -1}, {0, 1});
    Span(scale.values[k]->GetNode(), 0, y, 0, y, {-200, -22}, {-16, 22});
    scale.values[k]->SetText(std::to_string(range.low + range.step * static_cast<int64_t>(k)));
  }
}

void ProgressHistoryScreen::Plot(const std::vector<History::Entry>& days) {
  const size_t first = days.size() > kDays ? days.size() - kDays : 0;
  plotted_.assign(days.begin() + static_cast<std::ptrdiff_t>(first), days.end());
  const size_t n = plotted_.size();

  if (emptyLabel) emptyLabel->GetNode()->SetActive(n == 0);
  // The plots with their captions (the areas' parents) only when there is something to plot.
  for (Scale* scale : {&cash, &profit}) {
    if (!scale->area) continue;
    engine::Node* section = scale->area->Parent() ? scale->area->Parent() : scale->area;
    section->SetActive(n > 0);
  }
  // All labels go off first; the loop at the end turns on just those it fills.
  for (engine::Label* label : dayLabels)
    label->GetNode()->SetActive(false);
  if (rangeLabel) {
    rangeLabel->SetText(n == 0 ? std::string()
                               : engine::FormatText(Localization::GetText("ProgressHistory_range"),
                                                    {plotted_.front().day + int64_t{1},
                                                     plotted_.back().day + int64_t{1}}));
  }
  if (n == 0) return;

  // Starting from zero keeps the zero line inside the profit scale even when all days gain or all
  // lose.
  int64_t most = 0;
  int64_t best = 0;
  int64_t worst = 0;
  for (const History::Entry& day : plotted_) {
    most = std::max<int64_t>(most, day.cash);
    best = std::max<int64_t>(best, day.profit);
    worst = std::min<int64_t>(worst, day.profit);
  }
  const int steps = static_cast<int>(kMaxLines) - 1;
  const Range cashRange = NiceRange(0, std::max<int64_t>(most, 1), steps);
  const Range profitRange = NiceRange(worst, std::max<int64_t>(best, worst + 1), steps);
  PlotScale(cash, cashRange);
  PlotScale(profit, profitRange);

  const size_t slots = std::max(n, kMinSlots);
  const float slot = 1.0f / static_cast<float>(slots);
  // The middle of a day's slot, shared by dots, bars and day numbers so they line up.
  auto x = [slot](size_t i) { return slot * (static_cast<float>(i) + 0.5f); };

  // Cash: a line through the days, a dot on each.
  if (cashLine) {
    cashLine->points.clear();
    for (size_t i = 0; i < n; ++i)
      cashLine->points.emplace_back(x(i), Fraction(plotted_[i].cash, cashRange));
    // A line needs two points; a single day shows as its dot.
    cashLine->GetNode()->SetActive(n >= 2);
  }
  for (size_t i = 0; i < cashDots.size(); ++i) {
    engine::Node* dot = cashDots[i]->GetNode();
    dot->SetActive(i < n);
    if (i >= n) continue;
    const float y = Fraction(plotted_[i].cash, cashRange);
    Span(dot, x(i), y, x(i), y, {-8, -8}, {8, 8});
  }

  // Profit: a bar up or down from the zero line for each day.
  const float zero = Fraction(0, profitRange);
  if (profitZero) Span(profitZero->GetNode(), 0, zero, 1, zero, {0, -1.5f}, {0, 1.5f});
  for (size_t i = 0; i < profitBars.size(); ++i) {
    engine::Image* bar = profitBars[i];
    bar->GetNode()->SetActive(i < n);
    if (i >= n) continue;
    const int32_t value = plotted_[i].profit;
    const float y = Fraction(value, profitRange);
    const float x0 = x(i) - slot * 0.32f;
    const float x1 = x(i) + slot * 0.32f;
    // With profits from -300 to 700 the scale is -500 to 750 and zero sits at 0.4: the best bar
    // rises to 0.96, the worst falls to 0.16. A profit of exactly zero gets a sliver 2 units high.
    if (value >= 0)
      Span(bar->GetNode(), x0, zero, x1, y, {0, 0}, {0, value > 0 ? 0.0f : 2.0f});
    else
      Span(bar->GetNode(), x0, y, x1, zero);
    bar->color = value >= 0 ? gain : loss;
  }

  // Day numbers under the bars: evenly spaced, always the last day.
  const size_t every = (n + kDayLabels - 1) / kDayLabels;
  size_t label = 0;
  // Counts back from the newest day. With 30 days every is 5, so indices 29, 24, 19, 14, 9 and 4
  // get numbers.
  for (size_t i = n; i-- > 0 && label < dayLabels.size();) {
    if ((n - 1 - i) % every != 0) continue;
    engine::Label* text = dayLabels[label++];
    text->SetText(std::to_string(plotted_[i].day + int64_t{1}));
    Span(text->GetNode(), x(i), 0, x(i), 0, {-60, -48}, {60, -8});
    text->GetNode()->SetActive(true);
  }
}
