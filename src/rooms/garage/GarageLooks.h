#pragma once
// The garage's looks, one per garage level, as room-kit tables: the paints, the props of one
// parking bay (copied into every lot), those of the hall's two ends, and the light.
//   0  a bare concrete car park: block walls, painted bay lines, caged bulbs, sprinkler pipes;
//   1  a painted garage: sealed floor, a blue band round the walls, strip lamps, a roller door
//      at every bay and the numbers on white boards;
//   2  a club garage: a tiled floor, walnut slats behind the cars, panel lights, backlit numbers,
//      plants between the bays;
//   3  a collector's hall: a polished dark floor, a lit inlay under every car, golden glowing
//      numbers, spotlights, framed posters and a lounge at the ends.
// A bay is 7 m wide (the distance between lots) and 15 m deep, the car in the middle facing
// -z. The orbit camera circles each car at up to 5.8 m: everything stands against the walls
// beyond 6.4 m from the middle (and the hall's ends are 7 m from the nearest lot), lies flat
// on the floor, or hangs above 4.2 m.
#include <vector>

#include "rooms/kit/Prop.h"
#include "rooms/kit/RoomLevels.h"

namespace kit {
class Palette;
}

namespace garage_looks {

inline constexpr int kLevels = 4;
inline constexpr float kBay = 7.0f;
inline constexpr float kHalfDepth = 7.5f;
inline constexpr float kHeight = 5.0f;

void AddPaints(kit::Palette& paints);
// The shell the kit's hanging lamps reach up to.
kit::Shell BayShell();
// One bay, centred on its lot.
const std::vector<kit::Prop>& BayProps();
// An end of the hall: half a bay on the -x side of the node and the end wall at the node,
// facing -x (the first lot's end is this turned round).
const std::vector<kit::Prop>& EndProps();
// The key light of each level.
kit::Lighting Light(int level);

// How the lot numbers look in each level: their colour and whether they glow.
struct NumberLook {
  engine::Color wall;
  engine::Color floor;
  bool glow = false;
};
NumberLook Numbers(int level);

}  // namespace garage_looks
