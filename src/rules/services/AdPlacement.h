#pragma once
// Where a video is offered, and of which kind it is.
#include <cstdint>
#include <optional>
#include <string_view>

// The value's name is the id under which its cooldown is stored.
enum class AdPlacement : int32_t { DayEnd = 0, CarSale = 1, MoneyBonus = 2, CarDiagnose = 3 };

enum class AdType : int32_t { Interstitial = 0, Rewarded = 1 };

// "DayEnd", "CarSale", "MoneyBonus", "CarDiagnose"; "" for a value outside the list.
inline const char* AdPlacementName(AdPlacement placement) {
  switch (placement) {
    case AdPlacement::DayEnd:
      return "DayEnd";
    case AdPlacement::CarSale:
      return "CarSale";
    case AdPlacement::MoneyBonus:
      return "MoneyBonus";
    case AdPlacement::CarDiagnose:
      return "CarDiagnose";
  }
  return "";
}

inline std::optional<AdPlacement> AdPlacementFromName(std::string_view name) {
  for (AdPlacement p : {AdPlacement::DayEnd, AdPlacement::CarSale, AdPlacement::MoneyBonus,
                        AdPlacement::CarDiagnose})
    if (name == AdPlacementName(p)) return p;
  return std::nullopt;
}
