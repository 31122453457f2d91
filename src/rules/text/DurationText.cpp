/*
 * Splits the minutes into whole hours and a remainder and drops a part that is zero: 150 gives
 * hours 2 and minutes 30, 120 only hours, 0 an empty text.
 */
#include "rules/text/DurationText.h"

#include "engine/core/TextFormat.h"
#include "rules/text/Localization.h"

std::string DurationText(int32_t minutes) {
  std::string text;
  if (minutes >= 60) {
    text += engine::FormatText(Localization::GetText("ProgressDay_hours"), {minutes / 60});
  }
  if (minutes % 60 > 0) {
    // The dot goes in only between two parts, so 45 minutes has none.
    if (minutes >= 60) text += '.';
    text += engine::FormatText(Localization::GetText("ProgressDay_minutes"), {minutes % 60});
  }
  return text;
}
