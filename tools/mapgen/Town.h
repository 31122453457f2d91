#pragma once
// The town map: one picture of the town the market's offers appear on, and the places on it
// where an offer's marker may stand. Everything is drawn from a fixed plan, so a run gives the
// same picture every time.
#include <string>
#include <vector>

#include "paint/Painter.h"

namespace mapgen {

constexpr int kMapWidth = 1920;
constexpr int kMapHeight = 1080;

// A place of the map: its id (also the key of its name, "MapPlace_<id>"), and the rectangle in
// map pixels where markers of offers there are placed.
struct Place {
  std::string id;
  double x, y, w, h;
};

// Paints the whole town.
paint::Image PaintTown();

// The places, every one inside the part of the map that stays visible when the picture is
// fitted to a 4:3 or a 19.5:9 screen, none overlapping another.
std::vector<Place> Places();

}  // namespace mapgen
