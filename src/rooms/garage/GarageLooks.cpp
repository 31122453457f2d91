/*
 * Holds the look of the garage as data for four levels, with small builders for the shapes the kit
 * does not supply. A prop row names its builder, place, size, turn, paint and the first and last
 * level that show it; GarageRoom passes the tables to BuildProps once for each level. The local
 * builders work in the prop's own space, standing on y 0 with the front towards -z, and hang their
 * pieces on the site's node. Paint names tie the tables to AddPaints, so the palette has to be
 * filled before props are built from them.
 */
#include "rooms/garage/GarageLooks.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Lettering.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"

namespace garage_looks {

namespace {

using engine::MeshBuilder;
using kit::At;
using kit::kEveryLevel;
using kit::Prop;

// Vertical slats over size.x by size.y on a wall (front -z), a gap between each two.
void Slats(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Slats");
  const float slat = 0.09f;
  const float step = 0.16f;
  // Slats are 0.09 wide and start every 0.16, which leaves gaps of 0.07. A bay's 6.5 m gives 41 of
  // them, centred from -3.205 to 3.195. The 1e-3 keeps a last slat that rounding in the running
  // sum would push just past the limit. A width below about 0.089 gives no slats at all.
  for (float x = -s.x / 2 + slat / 2; x <= s.x / 2 - slat / 2 + 1e-3f; x += step)
    b.Box({slat, s.y, s.z}, At({x, s.y / 2, 0}));
  site.Add("Slats", b, {site.Paint()}, false);
}

// A kerb block behind a wheel: low enough for every camera pose to pass over it.
void WheelStop(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("WheelStop");
  // Like the other builders, this lifts the box by half its height, so that the prop's position is
  // the point it stands on.
  b.RoundedBox(s, s.y * 0.4f, 2, At({0, s.y / 2, 0}));
  // Two bands in the second paint, at a quarter of the width either side of the middle: for 1.6 m
  // they sit at -0.4 and 0.4, each 0.288 wide. The extra 0.004 of depth brings them 2 mm out of
  // the front and back faces, so the two surfaces do not flicker against each other.
  for (float x : {-s.x * 0.25f, s.x * 0.25f})
    b.Box({s.x * 0.18f, s.y * 0.5f, s.z + 0.004f}, At({x, s.y * 0.55f, 0}), 1);
  site.Add("WheelStop", b, {site.Paint(), "Black"}, false);
}

// The parking sign at the hall's ends: a blue board with a white P.
void ParkingSign(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("ParkingSign");
  b.RoundedBox(s, s.z * 0.4f, 2, At({0, s.y / 2, 0}));
  site.Add("ParkingSign", b, {site.Paint()}, false);
  // The letter's size and height follow the board: on the 1.3 m sign it is 0.806 high and placed
  // at y 0.221. It stands 4 mm in front of the board's -z face, otherwise the two would share a
  // plane.
  kit::Lettering* p = kit::Lettering::Add(site.node, "P", s.y * 0.62f, {0.97f, 0.97f, 0.97f, 1});
  p->GetNode()->SetLocalPosition({0, s.y * 0.17f, -s.z / 2 - 0.004f});
  p->SetText("P");
}

// A round stain on the floor, size.x by size.z across.
void Stain(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Stain");
  // A radius of 0.5 makes the cylinder one unit across, so scaling by the size gives the oval
  // directly, 1.2 by 0.8 for the larger stain. The height must stay unscaled: the stain rows give
  // size.y as 0, which would flatten it. The lift of 0.003 keeps it clear of the floor's top at y
  // 0.
  b.Cylinder(0.5f, 0.5f, 0.002f, 28, engine::Shading::Smooth,
             glm::scale(At({0, 0.003f, 0}), glm::vec3(s.x, 1, s.z)));
  site.Add("Stain", b, {site.Paint()}, false);
}

// A caged lamp on a wall, glowing.
void WallLamp(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder base("WallLampBase");
  // The plate takes the back of the depth, from 0.1 to 0.5 of size.z, against the wall. The bars
  // reach forward to -0.45 and the glowing body only to -0.3, so with a depth of 0.18 the cage
  // stands 27 mm in front of the light.
  base.Box({s.x, s.y, s.z * 0.4f}, At({0, s.y / 2, s.z * 0.3f}));
  for (float x : {-s.x * 0.3f, 0.0f, s.x * 0.3f})
    base.Box({0.015f, s.y * 0.8f, s.z * 0.7f}, At({x, s.y / 2, -s.z * 0.1f}), 1);
  site.Add("WallLampBase", base, {site.Paint(), "DarkSteel"}, false);
  MeshBuilder glow("WallLampGlow");
  glow.RoundedBox({s.x * 0.7f, s.y * 0.6f, s.z * 0.5f}, s.z * 0.2f, 2,
                  At({0, s.y / 2, -s.z * 0.05f}));
  site.Add("WallLampGlow", glow, {"WarmGlow"}, false);
}

// Floor lines: size.x by size.z, a frame of lines `size.y` wide (y is the line width here).
void BayLines(const kit::PropSite& site) {
  const glm::vec3 s = site.Size();
  const float w = s.y;
  MeshBuilder b("BayLines");
  // The side lines are centred on half the width, so their outer edges lie half a line further
  // out: 1.76 from the middle for 3.4 m with 0.12 lines. All lines float 4 mm over the floor to
  // keep them from flickering against it.
  b.Plane({w, s.z}, 1, At({-s.x / 2, 0.004f, 0}));
  b.Plane({w, s.z}, 1, At({s.x / 2, 0.004f, 0}));
  // The cross line is one line width longer than the spacing, 3.4 + 0.12 = 3.52, and so fills the
  // corners out to the outer edges of the side lines. Only the +z end is closed; the side at the
  // front of the car stays open.
  b.Plane({s.x + w, w}, 1, At({0, 0.004f, s.z / 2}));
  site.Add("BayLines", b, {site.Paint()}, false);
}

// The structure of every bay and end in one level: floor, ceiling, walls, pillar.
struct Structure {
  // These are palette names, not colours, and have to match the names in AddPaints exactly.
  const char* floor;
  const char* walls;
  const char* ceiling;
  const char* pillar;
};
// Indexed by level, so the rows must stay in level order and there must be kLevels of them; a row
// left out would leave null paint names.
const Structure kStructure[kLevels] = {
    {"ParkConcrete", "Block", "RawCeiling", "Block"},
    {"Epoxy", "PaintWall", "CeilingPaint", "PaintWall"},
    {"TileFloor", "ClubWall", "CeilingWhite", "ClubWall"},
    {"Polished", "HallDark", "HallCeiling", "HallDark"},
};

// Adds the boxes of all levels at once, each with the same first and last level, so one level's
// walls never show together with another's. Boxes stand on their y: the floor starts at -0.12 and
// is 0.12 thick, which puts its top at the y 0 the props stand on. The strip covers x0 to x1, but
// the end wall ignores both and fills x 0 to 0.2, so it fits only a strip that ends at 0.
void AddStructure(std::vector<Prop>& out, float x0, float x1, bool endWall) {
  const float w = x1 - x0;
  const float mx = (x0 + x1) / 2;
  // The long walls are 0.2 thick and centred 0.1 beyond kHalfDepth, which puts their inner faces
  // exactly at 7.5. The added 0.4 carries floor and ceiling out to 7.7 on both sides, under and
  // over the walls, 15.4 in all.
  const float depth = 2 * kHalfDepth + 0.4f;
  for (int l = 0; l < kLevels; ++l) {
    const Structure& s = kStructure[l];
    out.push_back({kit::Trim, {mx, -0.12f, 0}, {w, 0.12f, depth}, 0, s.floor, l, l});
    out.push_back({kit::Trim, {mx, kHeight, 0}, {w, 0.15f, depth}, 0, s.ceiling, l, l});
    out.push_back({kit::Trim, {mx, 0, kHalfDepth + 0.1f}, {w, kHeight, 0.2f}, 0, s.walls, l, l});
    out.push_back({kit::Trim, {mx, 0, -kHalfDepth - 0.1f}, {w, kHeight, 0.2f}, 0, s.walls, l, l});
    if (endWall) out.push_back({kit::Trim, {0.1f, 0, 0}, {0.2f, kHeight, depth}, 0, s.walls, l, l});
  }
}

std::vector<Prop> MakeBay() {
  std::vector<Prop> p;
  const float h = kBay / 2;
  AddStructure(p, -h, h, false);
  // Half a pillar at each edge of a bay against both long walls: two bays side by side make
  // one whole pillar, and the row ends with a half against each end wall.
  for (int l = 0; l < kLevels; ++l)
    for (float x : {-h + 0.125f, h - 0.125f})
      for (float z : {kHalfDepth - 0.3f, -kHalfDepth + 0.3f}) {
        // The centre lies 0.125 inside the bay's edge, half of the 0.25 width, so the pillar ends
        // flush at 3.5 and meets its neighbour's half there. In depth it runs from 6.9 to the wall
        // at 7.5.
        p.push_back({kit::Trim, {x, 0, z}, {0.25f, kHeight, 0.6f}, 0, kStructure[l].pillar, l, l});
        // The hazard band belongs to the bare car park alone. Its centre is 0.31 from the pillar's
        // towards the middle of the hall, at 6.89, so the 0.02 thick band lies right on the
        // pillar's face at 6.9; the sign of z picks the side.
        if (l == 0)
          p.push_back({kit::Trim,
                       {x, 0, z - (z > 0 ? 0.31f : -0.31f)},
                       {0.26f, 0.9f, 0.02f},
                       0,
                       "Hazard",
                       0,
                       0});
      }
  // Centre lines for trims 0.02 thick: at 7.49 such a trim touches the wall at 7.5 without sinking
  // into it. Thicker pieces subtract more.
  const float back = kHalfDepth - 0.01f;
  const float front = -kHalfDepth + 0.01f;
  // A row may span levels: the wheel stop serves 0 and 1, the extinguisher 1 and 2. The boards
  // behind the lot number in levels 1 to 3 are centred near y 2.65 and come no nearer than z 7.41,
  // so they stay behind the number, which GarageRoom puts at 7.38. In level 3 the open front of
  // BayLines lies at 0.1 - 6.3 / 2 = -3.05, where a LedWarm decal closes the frame; its 3.55 is
  // the width plus one line.
  p.insert(
      p.end(),
      {
          // ---- 0: a bare concrete car park.
          {BayLines, {0, 0, 0.2f}, {3.4f, 0.12f, 6.2f}, 0, "LinePaint", 0, 0},
          {WheelStop, {0, 0, 2.75f}, {1.6f, 0.12f, 0.18f}, 0, "Hazard", 0, 1},
          {Stain, {0.35f, 0, 0.4f}, {1.2f, 0, 0.8f}, 15, "OilStain", 0, 0},
          {Stain, {-0.55f, 0, -1.3f}, {0.5f, 0, 0.4f}, -20, "OilStain", 0, 0},
          {kit::Trim, {0, 4.05f, back - 0.04f}, {kBay, 0.08f, 0.08f}, 0, "DarkSteel", 0, 1},
          {WallLamp, {-2.2f, 3.05f, back - 0.1f}, {0.42f, 0.26f, 0.18f}, 0, "CageGreen", 0, 0},
          {WallLamp, {2.2f, 3.05f, back - 0.1f}, {0.42f, 0.26f, 0.18f}, 0, "CageGreen", 0, 0},
          {kit::Trim, {-2.9f, 0, back - 0.02f}, {0.08f, 4.05f, 0.04f}, 0, "DarkSteel", 0, 0},
          {kit::Bulb, {0, 4.3f, 0}, {0.5f, 0.3f, 0.5f}, 0, "CageGreen", 0, 0},
          {kit::Trim, {0, 4.55f, kHalfDepth - 0.5f}, {kBay, 0.12f, 0.12f}, 0, "PipeRed", 0, 0},
          {kit::Trim, {0, 4.55f, -kHalfDepth + 0.5f}, {kBay, 0.12f, 0.12f}, 0, "PipeRed", 0, 0},
          {kit::Trim, {0, 4.75f, 0}, {kBay, 0.2f, 0.3f}, 0, "RawCeiling", 0, 0},
          {kit::Trim, {0, 0, back}, {kBay, 0.18f, 0.02f}, 0, "Grime", 0, 0},

          // ---- 1: a painted garage.
          {kit::Trim, {0, 0, back}, {kBay, 1.1f, 0.02f}, 0, "BandBlue", 1, 1},
          {kit::Trim, {0, 0, front}, {kBay, 1.1f, 0.02f}, 0, "BandBlue", 1, 1},
          {kit::Trim, {0, 2.0f, back - 0.01f}, {1.9f, 1.3f, 0.03f}, 0, "White", 1, 1},
          {BayLines, {0, 0, 0.2f}, {3.4f, 0.12f, 6.2f}, 0, "LineYellow", 1, 1},
          {kit::StripLamp, {-1.2f, 4.35f, 0}, {1.5f, 0.1f, 0.22f}, 90, "LampWhite", 1, 1},
          {kit::StripLamp, {1.2f, 4.35f, 0}, {1.5f, 0.1f, 0.22f}, 90, "LampWhite", 1, 1},
          {kit::RollerDoor,
           {0, 0, -kHalfDepth + 0.06f},
           {4.4f, 3.4f, 0.12f},
           180,
           "DoorGrey",
           1,
           1},
          {WallLamp, {-2.2f, 3.05f, back - 0.1f}, {0.42f, 0.26f, 0.18f}, 0, "LampWhite", 1, 1},
          {WallLamp, {2.2f, 3.05f, back - 0.1f}, {0.42f, 0.26f, 0.18f}, 0, "LampWhite", 1, 1},
          {kit::Extinguisher,
           {-h + 0.45f, 0.9f, kHalfDepth - 0.12f},
           {0.18f, 0.55f, 0.18f},
           0,
           "Red",
           1,
           2},

          // ---- 2: a club garage.
          {kit::Grid, {0, 0, 0}, {kBay, 0, 15}, 0, "TileDark", 2, 2},
          {kit::Decal, {h, 0, 0}, {0.02f, 0, 15}, 0, "TileDark", 2, 2},
          {Slats, {0, 0.5f, back - 0.02f}, {kBay - 0.5f, 3.4f, 0.04f}, 0, "Walnut", 2, 2},
          {kit::Trim, {0, 1.97f, back - 0.06f}, {2.0f, 1.35f, 0.04f}, 0, "BlackGlass", 2, 2},
          {kit::Trim, {0, 0, front}, {kBay, 0.6f, 0.02f}, 0, "Walnut", 2, 2},
          {kit::PanelLight, {0, 4.92f, -1.6f}, {1.4f, 0.08f, 1.4f}, 0, "White", 2, 2},
          {kit::PanelLight, {0, 4.92f, 1.6f}, {1.4f, 0.08f, 1.4f}, 0, "White", 2, 2},
          {kit::Plant, {h - 0.6f, 0, kHalfDepth - 0.5f}, {0.6f, 1.2f, 0.6f}, 0, "Terracotta", 2, 2},
          {kit::RollerDoor,
           {0, 0, -kHalfDepth + 0.06f},
           {4.6f, 3.6f, 0.12f},
           180,
           "DoorWhite",
           2,
           2},
          {BayLines, {0, 0, 0.2f}, {3.4f, 0.08f, 6.2f}, 0, "White", 2, 2},

          // ---- 3: a collector's hall.
          {kit::Decal, {0, 0, 0.1f}, {3.5f, 0, 6.3f}, 0, "Inlay", 3, 3},
          {BayLines, {0, 0.001f, 0.1f}, {3.5f, 0.05f, 6.3f}, 0, "LedWarm", 3, 3},
          {kit::Decal, {0, 0.001f, -3.05f}, {3.55f, 0, 0.05f}, 0, "LedWarm", 3, 3},
          {kit::Trim, {0, 1.9f, back - 0.02f}, {2.2f, 1.5f, 0.04f}, 0, "BlackGlass", 3, 3},
          {kit::Trim, {0, 1.87f, back - 0.015f}, {2.3f, 1.56f, 0.02f}, 0, "LedWarm", 3, 3},
          {kit::Poster, {-2.35f, 1.5f, back - 0.03f}, {1.0f, 1.3f, 0.04f}, 0, "Red", 3, 3},
          {kit::Poster, {2.35f, 1.5f, back - 0.03f}, {1.0f, 1.3f, 0.04f}, 0, "Blue", 3, 3},
          {kit::Bulb, {-1.0f, 4.4f, -0.8f}, {0.36f, 0.25f, 0.36f}, 0, "Black", 3, 3},
          {kit::Bulb, {1.0f, 4.4f, 0.8f}, {0.36f, 0.25f, 0.36f}, 0, "Black", 3, 3},
          {kit::Trim, {0, 4.85f, back - 0.05f}, {kBay, 0.05f, 0.06f}, 0, "LedWhite", 3, 3},
          {kit::Trim, {0, 4.85f, front + 0.05f}, {kBay, 0.05f, 0.06f}, 0, "LedWhite", 3, 3},
          {kit::Trim, {0, 0, front}, {kBay, 0.12f, 0.03f}, 0, "LedWhite", 3, 3},
          {kit::Trim, {0, 0, back}, {kBay, 0.12f, 0.03f}, 0, "LedWhite", 3, 3},
      });
  return p;
}

// Models the +x end of the row: half a bay from x -3.5 to 0, with the wall's inner face at 0. The
// node stands one bay past the last lot, so the strip begins just where that lot's bay stops.
std::vector<Prop> MakeEnd() {
  std::vector<Prop> p;
  AddStructure(p, -kBay / 2, 0.0f, true);
  // The centre of a 0.02 thick trim on the end wall. Deeper props move further out: the sign, 0.05
  // deep, is centred at -0.04 and so stays clear of the wall.
  const float wall = -0.01f;
  // A turn of 90 degrees points a prop's -z front at -x, into the hall, and lays its size.x along
  // z: the slats' 14 m is the hall's 15 less half a metre at each end. The trims on the wall are
  // not turned and give their length as size.z. With kEveryLevel as last level, the sign and the
  // extinguisher stay in every look.
  p.insert(p.end(),
           {
               {ParkingSign,
                {wall - 0.03f, 2.0f, 0},
                {1.3f, 1.3f, 0.05f},
                90,
                "SignBlue",
                0,
                kEveryLevel},
               {kit::Extinguisher,
                {wall - 0.12f, 0.9f, -2.2f},
                {0.18f, 0.55f, 0.18f},
                90,
                "Red",
                0,
                kEveryLevel},
               // 0: pipes and a hazard band.
               {kit::Trim,
                {-kBay / 4, 4.55f, kHalfDepth - 0.5f},
                {kBay / 2, 0.12f, 0.12f},
                0,
                "PipeRed",
                0,
                0},
               {kit::Trim,
                {-kBay / 4, 4.55f, -kHalfDepth + 0.5f},
                {kBay / 2, 0.12f, 0.12f},
                0,
                "PipeRed",
                0,
                0},
               {kit::Trim, {wall, 0, 0}, {0.02f, 0.9f, 2 * kHalfDepth}, 0, "Hazard", 0, 0},
               // 1: the band round the walls, a tyre rack.
               {kit::Trim, {wall, 0, 0}, {0.02f, 1.1f, 2 * kHalfDepth}, 0, "BandBlue", 1, 1},
               {kit::TyreRack, {-0.35f, 0, 3.6f}, {2.4f, 1.4f, 0.6f}, 90, "RackBlue", 1, 1},
               // 2: walnut slats, lockers.
               {Slats,
                {wall - 0.02f, 0.5f, 0},
                {2 * kHalfDepth - 1.0f, 3.4f, 0.04f},
                90,
                "Walnut",
                2,
                2},
               {kit::Locker, {-0.3f, 0, 4.2f}, {0.9f, 1.9f, 0.5f}, 90, "LockerBlue", 2, 2},
               {kit::Locker, {-0.3f, 0, 5.15f}, {0.9f, 1.9f, 0.5f}, 90, "LockerBlue", 2, 2},
               // 3: a lounge.
               {kit::Sofa, {-0.45f, 0, 4.0f}, {1.9f, 0.8f, 0.8f}, 90, "Leather", 3, 3},
               {kit::Plant, {-0.45f, 0, 5.6f}, {0.6f, 1.1f, 0.6f}, 0, "Terracotta", 3, 3},
               {kit::Poster, {wall - 0.03f, 1.4f, -4.2f}, {1.1f, 1.4f, 0.04f}, 90, "Red", 3, 3},
               {kit::Trim,
                {wall - 0.02f, 4.85f, 0},
                {0.06f, 0.05f, 2 * kHalfDepth},
                0,
                "LedWhite",
                3,
                3},
           });
  return p;
}

}  // namespace

// The names are the keys used by the prop tables, kStructure and the dust cover, so a renamed
// paint has to change there too. The number headings only group the paints: LampWhite and
// BlackGlass, for example, serve more than one row or level. OilStain is the only colour with an
// alpha below 1.
void AddPaints(kit::Palette& p) {
  p.Add({
      // 0
      {"ParkConcrete", {0.43f, 0.43f, 0.42f, 1}, 0.15f},
      {"Block", {0.6f, 0.59f, 0.56f, 1}, 0.1f},
      {"RawCeiling", {0.36f, 0.36f, 0.35f, 1}, 0.05f},
      {"LinePaint", {0.9f, 0.9f, 0.85f, 1}, 0.3f},
      {"Hazard", {0.95f, 0.74f, 0.1f, 1}, 0.4f},
      {"OilStain", {0.16f, 0.15f, 0.14f, 0.45f}, 0.7f},
      {"CageGreen", {0.18f, 0.3f, 0.2f, 1}, 0.5f, 0.4f},
      {"PipeRed", {0.62f, 0.12f, 0.08f, 1}, 0.5f, 0.3f},
      {"Grime", {0.22f, 0.2f, 0.18f, 1}},
      // 1
      {"Epoxy", {0.34f, 0.38f, 0.42f, 1}, 0.55f},
      {"PaintWall", {0.82f, 0.81f, 0.77f, 1}, 0.2f},
      {"CeilingPaint", {0.76f, 0.76f, 0.74f, 1}, 0.1f},
      {"BandBlue", {0.16f, 0.32f, 0.56f, 1}, 0.3f},
      {"LineYellow", {0.95f, 0.78f, 0.16f, 1}, 0.4f},
      {"LampWhite", {0.85f, 0.85f, 0.85f, 1}, 0.5f, 0.3f},
      {"DoorGrey", {0.56f, 0.58f, 0.61f, 1}, 0.4f, 0.5f},
      {"RackBlue", {0.12f, 0.3f, 0.65f, 1}, 0.6f, 0.2f},
      // 2
      {"TileFloor", {0.66f, 0.67f, 0.69f, 1}, 0.75f},
      {"TileDark", {0.22f, 0.23f, 0.26f, 1}, 0.8f},
      {"ClubWall", {0.88f, 0.87f, 0.85f, 1}, 0.25f},
      {"CeilingWhite", {0.88f, 0.88f, 0.87f, 1}, 0.15f},
      {"Walnut", {0.42f, 0.26f, 0.15f, 1}, 0.45f},
      {"BlackGlass", {0.05f, 0.05f, 0.06f, 1}, 0.95f, 0.2f},
      {"DoorWhite", {0.86f, 0.87f, 0.88f, 1}, 0.5f, 0.3f},
      {"LockerBlue", {0.2f, 0.3f, 0.5f, 1}, 0.5f, 0.4f},
      // 3
      {"Polished", {0.13f, 0.13f, 0.15f, 1}, 0.95f, 0.1f},
      {"HallDark", {0.23f, 0.23f, 0.26f, 1}, 0.35f},
      {"HallCeiling", {0.16f, 0.16f, 0.18f, 1}, 0.2f},
      {"Inlay", {0.27f, 0.27f, 0.3f, 1}, 0.9f, 0.3f},
      {"LedWarm", {1.0f, 0.8f, 0.45f, 1}, 0, 0, true},
      {"LedWhite", {0.92f, 0.95f, 1.0f, 1}, 0, 0, true},
      {"Leather", {0.38f, 0.17f, 0.1f, 1}, 0.5f},
      // The dust cover of a car that cannot be shown, and the ends.
      {"Cloth", {0.52f, 0.5f, 0.45f, 1}, 0.08f},
      {"SignBlue", {0.1f, 0.3f, 0.72f, 1}, 0.5f},
  });
}

// The inner faces of a bay around its lot: x from -3.5 to 3.5, z from -7.5 to 7.5, ceiling at 5.
// GarageRoom builds the half-bay ends with this same shell.
kit::Shell BayShell() {
  kit::Shell shell;
  shell.halfWidth = kBay / 2;
  shell.front = -kHalfDepth;
  shell.back = kHalfDepth;
  shell.height = kHeight;
  return shell;
}

// The table is made on the first call and kept, so later rooms share it and the returned reference
// stays valid.
const std::vector<kit::Prop>& BayProps() {
  static const std::vector<kit::Prop> props = MakeBay();
  return props;
}

const std::vector<kit::Prop>& EndProps() {
  static const std::vector<kit::Prop> props = MakeEnd();
  return props;
}

kit::Lighting Light(int level) {
  // A high key light from in front of the cars, the ambient bright enough to read every panel.
  static const kit::Lighting kLights[kLevels] = {
      {{-3, 10, -7}, {0.5f, 0, 1}, 0.85f, {1.0f, 0.95f, 0.86f, 1}, {0.44f, 0.44f, 0.45f, 1}},
      {{-3, 10, -7}, {0.5f, 0, 1}, 0.92f, {1.0f, 0.97f, 0.92f, 1}, {0.47f, 0.47f, 0.5f, 1}},
      {{-3, 10, -7}, {0.5f, 0, 1}, 0.96f, {1.0f, 0.97f, 0.93f, 1}, {0.5f, 0.5f, 0.53f, 1}},
      {{-2, 10, -6}, {0.3f, 0, 1}, 1.0f, {1.0f, 0.95f, 0.88f, 1}, {0.42f, 0.41f, 0.43f, 1}},
  };
  // A level out of range is clamped instead of reading past the table: -1 gives the first light, 4
  // or more the last.
  return kLights[level < 0 ? 0 : (level >= kLevels ? kLevels - 1 : level)];
}

// Each row holds the wall number's colour, the floor number's colour and the glow, which applies
// to the wall number alone. Levels are clamped as in Light.
NumberLook Numbers(int level) {
  static const NumberLook kLooks[kLevels] = {
      {{0.9f, 0.9f, 0.85f, 1}, {0.9f, 0.9f, 0.85f, 1}, false},
      {{0.14f, 0.28f, 0.5f, 1}, {0.95f, 0.78f, 0.16f, 1}, false},
      {{0.95f, 0.96f, 1.0f, 1}, {0.92f, 0.92f, 0.9f, 1}, true},
      {{1.0f, 0.82f, 0.46f, 1}, {1.0f, 0.8f, 0.45f, 1}, true},
  };
  return kLooks[level < 0 ? 0 : (level >= kLevels ? kLevels - 1 : level)];
}

}  // namespace garage_looks
