#pragma once
// Where a video is offered, and of which kind it is.
#include <cstdint>

// The value's name is the id under which its cooldown is stored.
enum class AdPlacement : int32_t { DayEnd = 0, CarSale = 1, MoneyBonus = 2, CarDiagnose = 3 };

enum class AdType : int32_t { Interstitial = 0, Rewarded = 1 };
