/*
 * Shows a finished job's pay, experience, time and stars, and holds the caller's callback until OK
 * is tapped.
 */
#include "rooms/orders/JobResultScreen.h"

#include "rooms/services/SoundBox.h"
#include "rooms/ui/PriceView.h"

void JobResultScreen::Show(const JobInfoResult& result, std::function<void()> callback) {
  callback_ = std::move(callback);
  if (desrLabel) desrLabel->SetText(result.DescrText());
  if (expLabel) expLabel->SetText(result.ExpText());
  if (fee) fee->Setup(result.Fee());
  if (timeLabel) timeLabel->SetText(result.TimeText());
  const int32_t speed = result.Speed();
  // A speed of 2 lights the stars at 0 and 1.
  for (size_t i = 0; i < stars.size(); ++i)
    if (stars[i]) stars[i]->color = static_cast<int32_t>(i) < speed ? showMat : hideMat;
  SoundBox::PlayScreenShowSound();
  ShowCanvas();
}

void JobResultScreen::OkButtonClicked() {
  // Ignores a second tap after closing.
  if (!Visible()) return;
  HideCanvas();
  // Moved out first, so the callback can call Show again and set a new one.
  if (std::function<void()> callback = std::move(callback_)) callback();
}

int32_t JobResultScreen::StarsShown() const {
  int32_t count = 0;
  for (const engine::Image* star : stars)
    if (star && star->color == showMat) ++count;
  return count;
}
