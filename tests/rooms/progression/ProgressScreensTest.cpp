// The day's summary lines and chart, and the history plot.
#include <string>
#include <vector>

#include "engine/ui/Rect.h"
#include "rooms/progression/ProgressDayChart.h"
#include "rooms/progression/ProgressFixture.h"
#include "rooms/progression/ProgressStatView.h"
#include "rules/progression/History.h"

namespace {

using Stat = Progress::StatType;

// Each test gets a scene of its own and one frame behind it, so the day flow has already started
// when the body begins.
class ProgressScreensTest : public test::ProgressFixture {
 protected:
  // The base constructor has written the texts and day events by now, so the world that Build
  // starts finds them. The start argument is left at its default, which adds a first frame of 0.05
  // seconds.
  void SetUp() override { Build(); }
};

// One screen is shown for all four cases without being rebuilt. Going from ten statistics to
// three, and from eight to none, proves that lines left over from the case before are hidden
// again.
TEST_F(ProgressScreensTest, SummaryShowsTheFirstEightStatisticsInTheirColours) {
  ProgressDayEndScreen* summary = day.dayEndScreen;
  struct Case {
    size_t count;
    size_t shown;
  } cases[] = {{10, 8}, {3, 3}, {8, 8}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.count) + " statistics");
    // Values 1, 0, -1, 2, 0, -2, ... so every colour turns up.
    std::vector<ProgressStat> stats;
    for (size_t i = 0; i < c.count; ++i) {
      // The remainder picks the sign and the quotient the size: i = 3 gives 1 * 2 = 2, i = 4 gives
      // 0 and i = 5 gives -1 * 2 = -2.
      const int32_t sign = static_cast<int32_t>(i % 3) == 0 ? 1 : i % 3 == 1 ? 0 : -1;
      // Types wrap after seven, so with eight or more statistics a type comes twice. The lines are
      // therefore matched to the statistics by position and not by type.
      stats.emplace_back(static_cast<Stat>(i % 7), sign * static_cast<int32_t>(i / 3 + 1));
    }
    int calls = 0;
    summary->Show(4, stats, [&calls] { ++calls; });
    EXPECT_TRUE(summary->Visible());
    // Days count from 0 inside the game and from 1 on screen, so day 4 reads as day 5.
    EXPECT_EQ(summary->titleLabel->text, "Day 5 is over");
    ASSERT_EQ(summary->Views().size(), 8u) << "the lines are made once";
    size_t visible = 0;
    for (size_t i = 0; i < 8; ++i) {
      ProgressStatView* line = summary->Views()[i];
      if (!line->GetNode()->ActiveSelf()) continue;
      ++visible;
      const int32_t value = stats[i].value;
      EXPECT_EQ(line->valueLabel->text, std::to_string(value));
      EXPECT_EQ(line->titleLabel->text, Progress::GetStatText(stats[i].type));
      // The values are whole numbers, so the last branch is reached by 0 alone. For the first
      // three statistics, 1, 0 and -1, the materials are positive, zero and negative in turn.
      EXPECT_EQ(line->valueLabel->material, value >= 1  ? line->positiveMat
                                            : value < 0 ? line->negativeMat
                                                        : line->zeroMat)
          << "value " << value;
    }
    EXPECT_EQ(visible, c.shown);
    // The button goes on; the screen stays up until the controller hides it.
    summary->ButtonClicked();
    // The counter is new in each case, so exactly 1 also shows that a single click calls the
    // callback once.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(summary->Visible());
    summary->Hide();
  }
  EXPECT_EQ(scene->FindComponents<ProgressStatView>(true).size(), 9u)
      << "eight lines and the template, however often it is shown";
}

TEST_F(ProgressScreensTest, TheSumLineStandsApart) {
  day.dayEndScreen->Show(0, {{Stat::Cars, 300}, {Stat::Total, 300}}, {});
  const auto& lines = day.dayEndScreen->Views();
  EXPECT_FALSE(lines[0]->totalRule->ActiveSelf());
  EXPECT_TRUE(lines[1]->totalRule->ActiveSelf());
}

TEST_F(ProgressScreensTest, ChartBarsGoUpForGainsAndDownForLosses) {
  ProgressDayChart* chart = day.dayEndScreen->chart;
  chart->Show({{Stat::Missions, 3000}, {Stat::Parts, 0}, {Stat::Cars, -1000}, {Stat::Total, 2000}});
  // Four statistics make three columns: the Total gets none, while Parts keeps its column although
  // its value is 0.
  ASSERT_EQ(chart->Shown(), 3u);
  EXPECT_FALSE(chart->emptyLabel->GetNode()->ActiveSelf());
  // The zero line sits at a quarter of the height: 1000 of loss below, 3000 of gain above.
  const engine::Rect* zero = chart->zeroLine->GetNode()->GetComponent<engine::Rect>();
  EXPECT_FLOAT_EQ(zero->anchorMin.y, 0.25f);
  auto bar = [&](size_t i) {
    return chart->columns[i].bar->GetNode()->GetComponent<engine::Rect>();
  };
  // The whole height stands for 3000 + 1000 = 4000. The gain starts at 1000 / 4000 = 0.25 and adds
  // 3000 / 4000, which ends at 1; the loss hangs from 0.25 down to 0.
  EXPECT_FLOAT_EQ(bar(0)->anchorMin.y, 0.25f);
  EXPECT_FLOAT_EQ(bar(0)->anchorMax.y, 1.0f);
  EXPECT_FLOAT_EQ(bar(2)->anchorMin.y, 0.0f);
  EXPECT_FLOAT_EQ(bar(2)->anchorMax.y, 0.25f);
  // Signed values and names, gains and losses in their colours, a zero in neither.
  EXPECT_EQ(chart->columns[0].value->text, "+3000");
  EXPECT_EQ(chart->columns[1].value->text, "0");
  EXPECT_EQ(chart->columns[2].value->text, "-1000");
  EXPECT_EQ(chart->columns[2].name->text, "Cars");
  EXPECT_EQ(chart->columns[0].bar->color, chart->gain);
  EXPECT_EQ(chart->columns[1].bar->color, chart->zero);
  EXPECT_EQ(chart->columns[2].bar->color, chart->loss);
  // Columns beyond the shown ones stay in the list but are switched off, so a column index says
  // nothing about visibility.
  EXPECT_FALSE(chart->columns[3].node->ActiveSelf());

  // A day without money says so.
  chart->Show({{Stat::Total, 0}});
  // A Total alone leaves nothing to plot. The column used by the first Show must go dark as well,
  // or the old bar would stand behind the empty text.
  EXPECT_EQ(chart->Shown(), 0u);
  EXPECT_TRUE(chart->emptyLabel->GetNode()->ActiveSelf());
  EXPECT_FALSE(chart->columns[0].node->ActiveSelf());
}

TEST_F(ProgressScreensTest, HistoryOfFortyDaysPlotsTheLastThirtyInOrder) {
  // Cash grows by 1000 a day. Profit is 100 * d, except on days 3, 7, 11 and so on, where it is
  // -200 * d: day 10 gains 1000 and day 11 loses 2200.
  for (int32_t d = 0; d < 40; ++d)
    GameData::history().Record(History::Entry{d, 1000 * d, d % 4 == 3 ? -200 * d : 100 * d});
  Press(day.hud->historyButton);
  ProgressHistoryScreen* screen = day.historyScreen;
  ASSERT_TRUE(screen->Visible());
  ASSERT_EQ(screen->Plotted().size(), 30u);
  // Days 0 to 39 are recorded and the oldest ten fall away, so index 0 is day 10 and index 29 is
  // day 39. The label below adds one to both ends.
  for (size_t i = 0; i < 30; ++i)
    EXPECT_EQ(screen->Plotted()[i].day, static_cast<int32_t>(i) + 10);
  EXPECT_EQ(screen->rangeLabel->text, "Days 11 to 40");

  // The cash line rises through every day from left to right, on a scale from 0 to 40000.
  ASSERT_EQ(screen->cashLine->points.size(), 30u);
  for (size_t i = 1; i < 30; ++i) {
    EXPECT_GT(screen->cashLine->points[i].x, screen->cashLine->points[i - 1].x);
    EXPECT_GT(screen->cashLine->points[i].y, screen->cashLine->points[i - 1].y);
  }
  // The lowest plotted cash is 10000, yet the scale starts at 0. The top is rounded up from 39000
  // to 40000, which puts the last point at 0.975 of the height.
  EXPECT_EQ(screen->cash.low, 0);
  EXPECT_EQ(screen->cash.high, 40000);
  EXPECT_FLOAT_EQ(screen->cashLine->points.back().y, 39000.0f / 40000.0f);
  // Profit bars: losses (every fourth day) in the loss colour, going below the zero line.
  EXPECT_LT(screen->profit.low, 0);
  EXPECT_EQ(screen->profitBars[0]->color, screen->gain);  // day 10
  EXPECT_EQ(screen->profitBars[1]->color, screen->loss);  // day 11
  const auto* zero = screen->profitZero->GetNode()->GetComponent<engine::Rect>();
  const auto* loss = screen->profitBars[1]->GetNode()->GetComponent<engine::Rect>();
  // A loss bar hangs from the zero line, so its upper edge meets the line and its lower edge lies
  // below.
  EXPECT_FLOAT_EQ(loss->anchorMax.y, zero->anchorMin.y);
  EXPECT_LT(loss->anchorMin.y, loss->anchorMax.y);
  // The last day is always named along the bottom.
  bool lastNamed = false;
  // The visibility check matters, since a label that is switched off must not count even if its
  // text matches. Day index 39 is written as 40.
  for (const engine::Label* label : screen->dayLabels)
    lastNamed |= label->GetNode()->ActiveSelf() && label->text == "40";
  EXPECT_TRUE(lastNamed);
  Press(screen->canvas->GetNode()->Find("Panel/TitleBand/Close")->GetComponent<engine::Button>());
  EXPECT_FALSE(screen->Visible());
}

TEST_F(ProgressScreensTest, AnEmptyHistorySaysWhatWillShowThere) {
  controller->ShowHistory();
  ProgressHistoryScreen* screen = day.historyScreen;
  EXPECT_TRUE(screen->Plotted().empty());
  EXPECT_TRUE(screen->emptyLabel->GetNode()->ActiveSelf());
  // The check is made through the hierarchy, so it holds whether the area itself or a node above
  // it is switched off.
  EXPECT_FALSE(screen->cash.area->ActiveInHierarchy());
  EXPECT_EQ(screen->rangeLabel->text, "");
  // One day: a dot and a bar, no line to draw.
  GameData::history().Record(History::Entry{0, 6000, 1000});
  // Show is called again while the screen is already up, and it must read the history anew to pick
  // up the entry just recorded.
  screen->Show();
  EXPECT_FALSE(screen->emptyLabel->GetNode()->ActiveSelf());
  EXPECT_FALSE(screen->cashLine->GetNode()->ActiveSelf());
  EXPECT_TRUE(screen->cashDots[0]->GetNode()->ActiveSelf());
  EXPECT_FALSE(screen->cashDots[1]->GetNode()->ActiveSelf());
}

// NiceRange is static, so no fixture is needed. In the last case a step of 500000000 would have to
// run from -500000000 to 2500000000, which is six steps, so the step becomes 1000000000 with four.
// The bounds are 64 bits wide because 3000000000 does not fit in 32 signed bits.
TEST(ProgressHistoryScale, NiceRangesCoverTheValuesInWholeSteps) {
  struct Case {
    int64_t low, high;
    int64_t lo, hi, step;
  } cases[] = {
      {0, 83914, 0, 100000, 20000},
      {-8500, 12500, -10000, 15000, 5000},
      {0, 1, 0, 1, 1},
      {0, 7, 0, 8, 2},
      {-300, 0, -300, 0, 100},
      {0, 0, 0, 1, 1},
      {1200, 1200, 1200, 1201, 1},
      {-1, 2147483647, -1000000000, 3000000000, 1000000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.low) + ".." + std::to_string(c.high));
    const auto range = ProgressHistoryScreen::NiceRange(c.low, c.high, 5);
    EXPECT_EQ(range.low, c.lo);
    EXPECT_EQ(range.high, c.hi);
    EXPECT_EQ(range.step, c.step);
    // The limit of five is the third argument above. The range 0 to 100000 in steps of 20000 uses
    // all five, while 0 to 7 becomes 0 to 8 in four steps of 2.
    EXPECT_LE(range.Steps(), 5);
    EXPECT_LE(range.low, c.low);
    EXPECT_GE(range.high, c.high);
  }
}

}  // namespace
