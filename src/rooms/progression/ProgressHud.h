#pragma once
// The day flow's part of the HUD: the clock, which ends the day when tapped; under it the
// fast-forward button (1x, 4x, 8x) while the day runs, and the day-over tag in its place once
// the working day has ended; the day (number and weekday), which opens the history. It
// follows the day clock and the controller's state.
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

class ProgressController;

class ProgressHud : public engine::Component, public IProgressListener {
 public:
  ProgressController* controller = nullptr;
  engine::Button* clockButton = nullptr;
  engine::Node* dayOverTag = nullptr;
  engine::Button* speedButton = nullptr;
  engine::Label* speedLabel = nullptr;
  engine::Button* historyButton = nullptr;

  // Shows what holds now: the tag while the day has ended, the speed while the day runs.
  void Refresh();

  void OnTimeChanged(int32_t time) override;
  void OnDayChanged(int32_t day) override;

 protected:
  void Start() override;

 private:
  Subscription subscription_;
  int32_t shownSpeed_ = 0;
};
