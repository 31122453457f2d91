#pragma once
// The icons of the tool store and the repair screen's tool cards, painted from shapes: a carry
// case in the kit's colour with its handle and latches, a badge with an engine piston on its
// front, and on the lid the profile of the car model it fits (all three on the universal kit).
#include <string>
#include <vector>

#include "paint/Painter.h"

namespace toolicons {

constexpr int kIconSize = 256;

enum class Profile { Hatch, Saloon, Pickup };

struct IconDesign {
  // The icon's asset name under Textures/Tools.
  std::string name;
  paint::Color caseColor;
  std::vector<Profile> profiles;
};

// The icons of the shipped tools, one per tool asset.
std::vector<IconDesign> ShippedIcons();

paint::Image PaintIcon(const IconDesign& design);

}  // namespace toolicons
