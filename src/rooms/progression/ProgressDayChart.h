#pragma once
// The small bar chart of the day's summary: one column per statistic of the day, gains as
// bars going up from the zero line and losses going down, each with its signed value at the
// bar's end and its name below, in the colours of a gain and a loss (told apart by direction
// and sign as well). The columns are made once and reused.
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/progression/Progress.h"

class ProgressDayChart : public engine::Component {
 public:
  struct Column {
    engine::Node* node = nullptr;
    engine::Image* bar = nullptr;
    engine::Label* value = nullptr;
    engine::Label* name = nullptr;
  };

  // The area of the bars, the zero line across it, the columns (one per statistic type that
  // can be booked) and the text shown on a day without money.
  engine::Node* plot = nullptr;
  engine::Image* zeroLine = nullptr;
  std::vector<Column> columns;
  engine::Label* emptyLabel = nullptr;
  engine::Color gain{0.36f, 0.68f, 0.98f, 1.0f};
  engine::Color loss{0.95f, 0.42f, 0.22f, 1.0f};
  engine::Color zero{0.66f, 0.68f, 0.72f, 1.0f};
  // Room kept above and below the bars for their values, in design units.
  float labelSpace = 48.0f;

  // Builds the chart into `node` (which has a rect): the plot over a row of names.
  static ProgressDayChart* Build(engine::Node* node);

  // The day's statistics in their order (the Total line is left out); beyond the columns
  // there are, the rest are not shown.
  void Show(const std::vector<ProgressStat>& stats);
  // The columns in use by the last Show.
  size_t Shown() const { return shown_; }

 private:
  size_t shown_ = 0;
};
