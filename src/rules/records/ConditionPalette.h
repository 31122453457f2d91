#pragma once
// The colours that tell a part's condition wherever it is shown (card icons, lists, the status
// looks of the 3D car). They stay apart under the common colour-vision deficiencies: a blue to
// orange scale that also falls and rises in lightness, never red against green. Colour is only
// a help: every place that shows a condition also shows its percentage and a shape-coded icon.
#include "engine/core/Color.h"
#include "rules/records/CarPartCondition.h"

namespace condition_palette {

inline constexpr engine::Color kGood{0.00f, 0.45f, 0.70f, 1.0f};     // deep blue
inline constexpr engine::Color kNormal{0.34f, 0.71f, 0.91f, 1.0f};   // sky blue
inline constexpr engine::Color kBad{0.94f, 0.80f, 0.20f, 1.0f};      // yellow
inline constexpr engine::Color kBroken{0.84f, 0.37f, 0.00f, 1.0f};   // vermillion
inline constexpr engine::Color kMissing{0.60f, 0.62f, 0.66f, 1.0f};  // grey

inline constexpr engine::Color Of(CarPartCondition::Type type) {
  switch (type) {
    case CarPartCondition::Type::Good:
      return kGood;
    case CarPartCondition::Type::Normal:
      return kNormal;
    case CarPartCondition::Type::Bad:
      return kBad;
    case CarPartCondition::Type::Broken:
      return kBroken;
    case CarPartCondition::Type::Missing:
      break;
  }
  return kMissing;
}

}  // namespace condition_palette
