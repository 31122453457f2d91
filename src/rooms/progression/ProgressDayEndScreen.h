#pragma once
// The summary at the end of a day: "Day N is over", a line for each of today's statistics
// (the Total last) beside a bar chart of them, a button to the history and the button that
// goes on to the next day. The controller hides it.
#include <functional>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/ui/FadeScreen.h"
#include "rules/progression/Progress.h"

class ProgressStatView;
class ProgressDayChart;

class ProgressDayEndScreen : public FadeScreen {
 public:
  static constexpr size_t kLines = 8;

  engine::Label* titleLabel = nullptr;
  // The template of one line (inactive) and the parent of the lines made from it.
  ProgressStatView* lineTemplate = nullptr;
  engine::Node* viewsContainer = nullptr;
  ProgressDayChart* chart = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* historyButton = nullptr;
  // Opens the history over the summary.
  std::function<void()> showHistory;

  // Stores the callback; the title takes the day + 1; on the first show makes the 8 lines;
  // line i shows stats[i] below the number of statistics and is hidden otherwise (a ninth and
  // later are not shown); the chart shows them too; then the screen fades in.
  void Show(int32_t day, const std::vector<ProgressStat>& stats, std::function<void()> callback);
  // The next-day button (and back): runs the stored callback; the screen stays up.
  void ButtonClicked();
  void HistoryClicked();
  const std::vector<ProgressStatView*>& Views() const { return views_; }

 private:
  std::vector<ProgressStatView*> views_;
  std::function<void()> callback_;
};
