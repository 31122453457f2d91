#pragma once
// The workshop's history over the last 30 days, for players who like to look rather than
// read: the cash at the end of each day as a line with a dot per day over a scale of values,
// and each day's profit as a bar up or down from the zero line below it, the days along the
// bottom. Opened from the HUD and from the day's summary; it reads the history when shown.
#include <cstddef>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "rooms/ui/UiScreen.h"
#include "rules/progression/History.h"

class ProgressHistoryScreen : public UiScreen {
 public:
  static constexpr size_t kDays = 30;
  // Lines of a value scale at most (both ends included); its steps are at most one fewer.
  static constexpr size_t kMaxLines = 6;

  // One plot: its area, the lines across it at each scale value and their values (those past
  // the scale's steps hidden).
  struct Scale {
    engine::Node* area = nullptr;
    std::vector<engine::Image*> grid;
    std::vector<engine::Label*> values;
    // The values at the bottom and the top of the area, after the last Plot.
    int64_t low = 0;
    int64_t high = 0;
  };

  engine::Label* titleLabel = nullptr;
  engine::Label* rangeLabel = nullptr;
  engine::Label* emptyLabel = nullptr;
  Scale cash;
  Scale profit;
  engine::Polyline* cashLine = nullptr;
  std::vector<engine::Image*> cashDots;
  std::vector<engine::Image*> profitBars;
  engine::Image* profitZero = nullptr;
  std::vector<engine::Label*> dayLabels;
  engine::Color gain{0.36f, 0.68f, 0.98f, 1.0f};
  engine::Color loss{0.95f, 0.42f, 0.22f, 1.0f};

  // Reads the last 30 days of the history and shows them.
  void Show();
  // The close button (and back).
  void Close();
  // Draws these days (oldest first; only the last 30 are shown).
  void Plot(const std::vector<History::Entry>& days);
  // The days of the last Plot.
  const std::vector<History::Entry>& Plotted() const { return plotted_; }

  // A "nice" scale for values from `low` to `high`: the smallest step of 1, 2, 2.5 or 5 times a
  // power of ten (a whole number) whose whole steps around the values number at most
  // `maxSteps`; the ends are whole steps.
  struct Range {
    int64_t low = 0;
    int64_t high = 0;
    int64_t step = 1;
    int64_t Steps() const { return (high - low) / step; }
  };
  static Range NiceRange(int64_t low, int64_t high, int maxSteps);

 private:
  void PlotScale(Scale& scale, const Range& range);
  std::vector<History::Entry> plotted_;
};
