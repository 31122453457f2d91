/*
 * Shows the running job's remaining time as a bar. Job and tutorial events switch it on or off,
 * and Update redraws it at intervals while it is on.
 */
#include "rooms/orders/JobProgressView.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "rules/business/Jobs.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"

void JobProgressView::Start() {
  if (!GameData::Initialized()) return;
  jobs_ = GameData::jobs().Listen(this);
  tutorial_ = GameData::tutorial().Listen(this);
  Check();
}

void JobProgressView::OnDestroy() {
  jobs_.Reset();
  tutorial_.Reset();
}

// Works the state out afresh from the front screen and the job; with an empty `screenTypes` it
// hides.
void JobProgressView::Check() {
  if (!GameData::Initialized()) return Show(false);
  const TutorialScreenType current = GameData::tutorial().CurrentScreen();
  const bool here = std::find(screenTypes.begin(), screenTypes.end(), current) != screenTypes.end();
  Show(GameData::jobs().Active() && here);
}

// Hides by transparency, so the component itself stays active.
void JobProgressView::Show(bool arg) {
  shown_ = arg;
  if (canvasGroup) canvasGroup->alpha = arg ? 1.0f : 0.0f;
  if (arg) Refresh();
}

void JobProgressView::Refresh() {
  sinceRefresh_ = 0;
  // The clamp keeps an overrun job at an empty bar.
  if (progress) progress->SetFillAmount(std::clamp(GameData::JobProgress(), 0.0f, 1.0f));
}

void JobProgressView::Update() {
  if (!shown_) return;
  sinceRefresh_ += GetTime().DeltaTime();
  if (sinceRefresh_ >= kRefreshSeconds) Refresh();
}

void JobProgressView::OnJobStarted() {
  Show(true);
}

void JobProgressView::OnJobFinished() {
  Show(false);
}

void JobProgressView::OnScreenChanged(TutorialScreenType) {
  Check();
}
