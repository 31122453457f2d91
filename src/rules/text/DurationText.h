#pragma once
// A duration in game minutes as the player reads it ("2 h.30 min"), in the current language.
// The day clock shows it, and so does every price card that tells a repair time.
#include <cstdint>
#include <string>

std::string DurationText(int32_t minutes);
