#pragma once
// The overlay at the start of a day: the day's number, its weekday and the opening time over
// a dark veil, held for a moment and then faded away; it hides itself when the fade is over.
#include "engine/ui/Label.h"
#include "rooms/ui/FadeScreen.h"

class ProgressDayStartScreen : public FadeScreen {
 public:
  engine::Label* dayLabel = nullptr;
  engine::Label* weekdayLabel = nullptr;
  engine::Label* openingLabel = nullptr;
  // Seconds shown at full strength before the fade (anim) starts.
  float holdTime = 1.2f;

  // Shows the overlay for `day` (counted from 0); a second Show starts it again.
  void Show(int32_t day);
  // Hides it at once.
  void Close();

 private:
  engine::SequenceId sequence_ = 0;
};
