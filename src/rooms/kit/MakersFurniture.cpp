// The kit's furniture and workshop equipment.
#include <algorithm>
#include <cmath>

#include "rooms/kit/Makers.h"

namespace kit {

namespace {

using engine::MeshBuilder;
using engine::Shading;

// Four castors under a footprint of w by d.
void Castors(MeshBuilder& b, float w, float d, int slot) {
  // Each wheel is 4.5 cm in radius with its centre 4.5 cm up, so it just touches the floor. The
  // quarter turn about z lays the cylinder's upright axis along x.
  for (float x : {-w / 2 + 0.07f, w / 2 - 0.07f})
    for (float z : {-d / 2 + 0.07f, d / 2 - 0.07f})
      b.Cylinder(0.045f, 0.045f, 0.035f, 12, Shading::Smooth, Turned({x, 0.045f, z}, 90, {0, 0, 1}),
                 slot);
}

}  // namespace

void Bench(const PropSite& site) {
  const glm::vec3 s = site.Size();
  // The worktop's surface is at the full height, so the vice and the toolbox stand above s.y.
  const float top = s.y;
  MeshBuilder b("Bench");
  b.Box({s.x, 0.08f, s.z}, At({0, top - 0.04f, 0}));
  b.Box({s.x - 0.1f, 0.04f, s.z - 0.1f}, At({0, 0.25f, 0}));
  // Legs are as long as the height less the 8 cm worktop, so they end at its underside. They go in
  // slot 1, which the paint list at the end makes DarkSteel.
  for (float x : {-s.x / 2 + 0.1f, s.x / 2 - 0.1f})
    for (float z : {-s.z / 2 + 0.08f, s.z / 2 - 0.08f})
      b.Box({0.06f, top - 0.08f, 0.06f}, At({x, (top - 0.08f) / 2, z}), 1);
  // A vice at the right end of the front edge.
  const float vx = s.x / 2 - 0.25f;
  b.Box({0.22f, 0.1f, 0.16f}, At({vx, top + 0.05f, -s.z / 2 + 0.1f}), 1);
  // Centred on the front edge, which is at -z, so this part sticks out 5 cm beyond the worktop.
  b.Box({0.08f, 0.08f, 0.1f}, At({vx, top + 0.08f, -s.z / 2 + 0.0f}), 1);
  b.Cylinder(0.012f, 0.012f, 0.3f, 8, Shading::Smooth,
             Turned({vx, top + 0.07f, -s.z / 2 - 0.03f}, 90, {0, 0, 1}), 1);
  // A toolbox at the left end.
  b.RoundedBox({0.5f, 0.22f, 0.25f}, 0.02f, 2, At({-s.x / 2 + 0.4f, top + 0.11f, 0.05f}), 2);
  b.Box({0.3f, 0.02f, 0.03f}, At({-s.x / 2 + 0.4f, top + 0.24f, 0.05f}), 1);
  site.Add("Bench", b, {site.Paint(), "DarkSteel", "Red"});
}

void Cabinet(const PropSite& site) {
  const glm::vec3 s = site.Size();
  // Twice the castors' 4.5 cm radius, so the body starts where the wheels end. Change it together
  // with Castors.
  const float foot = 0.09f;
  MeshBuilder b("Cabinet");
  b.RoundedBox({s.x, s.y - foot - 0.04f, s.z}, 0.02f, 2,
               At({0, foot + (s.y - foot - 0.04f) / 2, 0}));
  // About one drawer per 17 cm, and at least three, which also keeps the division below away from
  // zero. A cabinet 1 m high gives 0.91 / 0.17, so 5 drawers of 0.162 m each.
  const int drawers = std::max(3, static_cast<int>((s.y - foot) / 0.17f));
  const float step = (s.y - foot - 0.1f) / drawers;
  for (int i = 0; i < drawers; ++i) {
    // The half step puts y at the middle of the drawer's band, as the box is placed by its centre.
    const float y = foot + 0.05f + step * (static_cast<float>(i) + 0.5f);
    // The front is 2.5 cm lower than its band, which leaves a gap between drawers. It lies on the
    // body's face instead of level with it, so the two surfaces don't fight for the same depth.
    b.Box({s.x - 0.08f, step - 0.025f, 0.01f}, At({0, y, -s.z / 2 - 0.005f}), 0);
    b.Box({s.x * 0.5f, 0.018f, 0.025f}, At({0, y + step * 0.25f, -s.z / 2 - 0.02f}), 1);
  }
  b.Box({s.x + 0.04f, 0.04f, s.z + 0.04f}, At({0, s.y - 0.02f, 0}), 2);
  Castors(b, s.x, s.z, 2);
  site.Add("Cabinet", b, {site.Paint(), "Chrome", "Rubber"});
}

void Locker(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Locker");
  b.Box(s, At({0, s.y / 2, 0}));
  // A thin dark strip down the middle makes the single box read as two doors.
  b.Box({0.012f, s.y - 0.1f, 0.01f}, At({0, s.y / 2, -s.z / 2 - 0.005f}), 1);
  for (float x : {-0.06f, 0.06f}) {
    b.Box({0.02f, 0.22f, 0.03f}, At({x, s.y * 0.55f, -s.z / 2 - 0.015f}), 2);
    // Four vent slits per door, 4 cm apart. Their middle is a fixed 0.33 m from the centre line
    // (0.06 * 5.5) while their width follows s.x: on a locker 1 m wide they span 0.18 to 0.48 m,
    // just inside the edge at 0.5.
    for (int i = 0; i < 4; ++i)
      b.Box({s.x * 0.3f, 0.015f, 0.01f},
            At({x * 5.5f, s.y * 0.82f + 0.04f * static_cast<float>(i), -s.z / 2 - 0.005f}), 1);
  }
  site.Add("Locker", b, {site.Paint(), "DarkSteel", "Chrome"});
}

void ToolBoard(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder board("ToolBoard");
  // The board's back is flush with the back of the footprint at +z, where a wall would be, and the
  // tools hang on its -z face.
  board.Box({s.x, s.y, 0.03f}, At({0, s.y / 2, s.z / 2 - 0.015f}));
  site.Add("ToolBoard", board, {site.Paint()});
  MeshBuilder tools("Tools");
  const float front = s.z / 2 - 0.04f;
  // A board 2 m wide gives 7 - 1 = 6 spanners, spread from x = -0.8 to 0.8 in steps of 0.32 m.
  const int spanners = std::max(3, static_cast<int>(s.x / 0.28f) - 1);
  for (int i = 0; i < spanners; ++i) {
    const float x = -s.x / 2 + 0.2f + i * (s.x - 0.4f) / std::max(1, spanners - 1);
    const float len = 0.22f + 0.04f * static_cast<float>(i % 4);
    // Taking off half the length lines up the upper ends at 88% of the height, so the four
    // repeating lengths, 0.22 to 0.34 m, differ only at the bottom.
    const float y = s.y * 0.88f - len / 2;
    tools.Box({0.035f, len, 0.015f}, At({x, y, front}));
    tools.Cylinder(0.035f, 0.035f, 0.015f, 12, Shading::Smooth,
                   Turned({x, y + len / 2, front}, 90, {1, 0, 0}));
  }
  const int drivers = std::max(3, static_cast<int>(s.x / 0.35f));
  for (int i = 0; i < drivers; ++i) {
    const float x = -s.x / 2 + 0.2f + i * (s.x - 0.4f) / std::max(1, drivers - 1);
    tools.Cylinder(0.006f, 0.006f, 0.18f, 6, Shading::Smooth, At({x, s.y * 0.26f, front - 0.01f}),
                   0);
    // The handle starts 8.5 cm above the shaft's centre and the shaft ends at 9 cm, so they
    // overlap by 5 mm and show no gap.
    tools.Cylinder(0.025f, 0.025f, 0.13f, 10, Shading::Smooth,
                   At({x, s.y * 0.26f + 0.15f, front - 0.01f}), 1);
  }
  site.Add("Tools", tools, {"Steel", "Blue"});
}

void TyreStack(const PropSite& site) {
  const glm::vec3 s = site.Size();
  const float r = s.x / 2;
  const float h = 0.2f;
  // Rounded to whole tyres of 20 cm, so the stack's height can differ from s.y by up to half a
  // tyre: 0.65 m gives 3 tyres and 0.75 m gives 4. Even a height of zero gives one.
  const int count = std::max(1, static_cast<int>(std::lround(s.y / h)));
  MeshBuilder b("Tyres");
  for (int i = 0; i < count; ++i)
    b.Torus(r * 0.72f, h / 2, r * 0.28f, 24, 10, Shading::Smooth,
            Turned({0, h / 2 + static_cast<float>(i) * h, 0}, 7.0f * static_cast<float>(i % 3),
                   {0, 1, 0}));
  site.Add("Tyres", b, {"Rubber"});
}

void TyreRack(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("TyreRackFrame");
  for (float x : {-s.x / 2 + 0.03f, s.x / 2 - 0.03f})
    for (float z : {-s.z / 2 + 0.03f, s.z / 2 - 0.03f})
      frame.Box({0.05f, s.y, 0.05f}, At({x, s.y / 2, z}));
  for (float y : {0.05f, s.y * 0.5f, s.y - 0.03f})
    for (float z : {-s.z / 2 + 0.03f, s.z / 2 - 0.03f})
      frame.Box({s.x, 0.04f, 0.05f}, At({0, y, z}));
  site.Add("TyreRackFrame", frame, {site.Paint()});
  MeshBuilder tyres("RackTyres");
  // Limited by both height and depth: the diameter is at most 44% of the height, to fit between
  // two rails, and never more than the rack's depth.
  const float r = std::min(s.y * 0.22f, s.z * 0.5f);
  const int count = std::max(2, static_cast<int>(s.x / 0.24f) - 1);
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < count; ++i) {
      const float x = -s.x / 2 + 0.16f + i * (s.x - 0.32f) / std::max(1, count - 1);
      // The first terms are the upper faces of the lower and middle rails, so adding r stands each
      // tyre on its rail. With s.y = 2 and r = 0.3 the centres are at 0.37 and 1.32 m.
      const float y = (row == 0 ? 0.07f : s.y * 0.5f + 0.02f) + r;
      tyres.Torus(r * 0.7f, 0.09f, r * 0.3f, 24, 8, Shading::Smooth,
                  Turned({x, y, 0}, 90, {0, 0, 1}));
    }
  site.Add("RackTyres", tyres, {"Rubber"});
}

void Shelf(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("ShelfFrame");
  for (float x : {-s.x / 2 + 0.02f, s.x / 2 - 0.02f})
    for (float z : {-s.z / 2 + 0.02f, s.z / 2 - 0.02f})
      frame.Box({0.04f, s.y, 0.04f}, At({x, s.y / 2, z}));
  const int boards = 4;
  // Boards run from 0.1 m up to 5 cm below the top of the posts. For a height of 2 m their centres
  // are at about 0.1, 0.72, 1.33 and 1.95 m.
  for (int i = 0; i < boards; ++i)
    frame.Box({s.x, 0.03f, s.z}, At({0, 0.1f + i * (s.y - 0.15f) / (boards - 1), 0}));
  site.Add("ShelfFrame", frame, {site.Paint()});
  MeshBuilder goods("ShelfGoods");
  // The top board stays empty. The 0.115 is the lowest board's centre plus half its 3 cm
  // thickness, so goods stand on the surface; the rest must match the spacing used for the boards.
  for (int i = 0; i < boards - 1; ++i) {
    const float y = 0.115f + i * (s.y - 0.15f) / (boards - 1);
    float x = -s.x / 2 + 0.12f;
    // Starting at the row's number shifts the pattern, so the rows don't look alike.
    int k = i;
    // Goods are laid from left to right, and x is the left edge of the next one. Each pass adds at
    // least 0.24 m, so the loop ends; a shelf 0.37 m wide or less gets none.
    while (x < s.x / 2 - 0.25f) {
      const float w = 0.2f + 0.08f * static_cast<float>(k % 3);
      const float h = 0.18f + 0.06f * static_cast<float>((k + 1) % 3);
      // Every fourth item is a pair of cylinders, 14 cm across and 1 cm apart. They take 0.29 m,
      // and the step of 0.34 leaves 5 cm before the next item.
      if (k % 4 == 3) {
        goods.Cylinder(0.07f, 0.07f, h, 12, Shading::Smooth, At({x + 0.07f, y + h / 2, 0}), 1);
        goods.Cylinder(0.07f, 0.07f, h, 12, Shading::Smooth, At({x + 0.22f, y + h / 2, 0}), 1);
        x += 0.34f;
      } else {
        goods.Box({w, h, s.z * 0.7f}, At({x + w / 2, y + h / 2, 0}), 0);
        x += w + 0.04f;
      }
      ++k;
    }
  }
  site.Add("ShelfGoods", goods, {"Cardboard", "Red"});
}

void OilDrum(const PropSite& site) {
  const glm::vec3 s = site.Size();
  // Only the width sets the radius; s.z is not used.
  const float r = s.x / 2;
  MeshBuilder b("OilDrum");
  b.Cylinder(r, r, s.y, 24, Shading::Smooth, At({0, s.y / 2, 0}));
  for (float y : {s.y * 0.33f, s.y * 0.66f})
    b.Torus(r, 0.015f, 0.012f, 24, 6, Shading::Smooth, At({0, y, 0}), 1);
  b.Cylinder(0.03f, 0.03f, 0.02f, 10, Shading::Smooth, At({r * 0.5f, s.y + 0.01f, 0}), 1);
  site.Add("OilDrum", b, {site.Paint(), "DarkSteel"});
}

void Compressor(const PropSite& site) {
  const glm::vec3 s = site.Size();
  const float r = std::min(s.y * 0.3f, s.z / 2);
  MeshBuilder b("Compressor");
  // The ends are closed by spheres of the same radius, so the straight part is shorter by 2r and
  // the tank is s.x long in all. For a size of 1.2 by 0.9 by 0.5, r is 0.25, the cylinder 0.7 long
  // and the spheres centred at x = -0.35 and 0.35. This needs s.x above 2r.
  b.Cylinder(r, r, s.x - 2 * r, 20, Shading::Smooth, Turned({0, 0.12f + r, 0}, 90, {0, 0, 1}));
  for (float x : {-(s.x / 2 - r), s.x / 2 - r})
    b.Sphere(r, 20, 10, Shading::Smooth, At({x, 0.12f + r, 0}));
  // Fills the height left between the tank's top, at 0.12 + 2r, and s.y.
  b.Box({s.x * 0.35f, s.y - 0.12f - 2 * r, s.z * 0.6f},
        At({-s.x * 0.1f, 0.12f + 2 * r + (s.y - 0.12f - 2 * r) / 2, 0}), 1);
  b.Cylinder(0.05f, 0.05f, 0.03f, 12, Shading::Smooth,
             Turned({s.x * 0.2f, 0.12f + 2 * r + 0.06f, -r * 0.5f}, 90, {1, 0, 0}), 2);
  for (float x : {-s.x / 2 + 0.12f, s.x / 2 - 0.12f})
    b.Cylinder(0.08f, 0.08f, 0.05f, 14, Shading::Smooth,
               Turned({x, 0.08f, -s.z / 2 + 0.05f}, 90, {1, 0, 0}), 3);
  site.Add("Compressor", b, {site.Paint(), "DarkSteel", "Chrome", "Rubber"});
}

void FloorJack(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("FloorJack");
  // The body's height is fixed, from 4 to 16 cm; s.y sets the length and place of the handle
  // instead.
  b.Box({s.x, 0.12f, s.z * 0.6f}, At({0, 0.1f, s.z * 0.1f}));
  b.Cylinder(0.06f, 0.06f, 0.03f, 12, Shading::Smooth, At({0, 0.19f, -s.z * 0.25f}), 1);
  // The handle, raised to the back.
  b.Cylinder(0.015f, 0.015f, s.y, 8, Shading::Smooth,
             Turned({0, 0.16f + s.y * 0.35f, s.z * 0.4f + s.y * 0.2f}, -30, {1, 0, 0}), 1);
  for (float x : {-s.x / 2 + 0.02f, s.x / 2 - 0.02f})
    for (float z : {-s.z * 0.2f, s.z * 0.35f})
      b.Cylinder(0.045f, 0.045f, 0.03f, 12, Shading::Smooth, Turned({x, 0.045f, z}, 90, {0, 0, 1}),
                 2);
  site.Add("FloorJack", b, {site.Paint(), "DarkSteel", "Rubber"});
}

void LiftPlates(const PropSite& site) {
  const glm::vec3 s = site.Size();
  // Keeps a plate at least 1 cm thick when the row gives a height near zero.
  const float h = std::max(0.01f, s.y);
  MeshBuilder b("LiftPlates");
  const float plate = s.x * 0.26f;
  // Each runway is 26% of the width, set in 12 cm from its side. At 3 m wide they are 0.78 m each,
  // centred at x = -0.99 and 0.99.
  for (float x : {-s.x / 2 + plate / 2 + 0.12f, s.x / 2 - plate / 2 - 0.12f}) {
    b.Box({plate, h, s.z - 0.4f}, At({x, h / 2, 0}));
    // Grip ridges across each runway.
    for (int i = 0; i < 12; ++i)
      b.Box({plate - 0.06f, 0.004f, 0.03f},
            At({x, h + 0.002f, -s.z / 2 + 0.4f + i * (s.z - 0.8f) / 11}), 1);
  }
  // The pit's edge round the runways, striped in safety yellow.
  for (float z : {-s.z / 2 + 0.04f, s.z / 2 - 0.04f})
    b.Box({s.x, 0.006f, 0.08f}, At({0, 0.003f, z}), 2);
  for (float x : {-s.x / 2 + 0.04f, s.x / 2 - 0.04f})
    b.Box({0.08f, 0.006f, s.z}, At({x, 0.003f, 0}), 2);
  // The plates and markings lie flat on the floor, so shadows are turned off.
  site.Add("LiftPlates", b, {site.Paint(), "DarkSteel", "Yellow"}, false);
}

void Plant(const PropSite& site) {
  const glm::vec3 s = site.Size();
  const float r = s.x / 2;
  MeshBuilder pot("Pot");
  pot.Cylinder(r * 0.55f, r * 0.7f, s.y * 0.3f, 16, Shading::Smooth, At({0, s.y * 0.15f, 0}));
  site.Add("Pot", pot, {site.Paint()});
  MeshBuilder leaves("Leaves");
  // Three overlapping spheres make the crown; the smaller two are off centre to break the round
  // outline, and flat shading shows their facets. Radii follow the width but heights follow s.y,
  // so changing one alone moves the crown against the pot.
  leaves.Sphere(r * 0.9f, 14, 10, Shading::Flat, At({0, s.y * 0.55f, 0}));
  leaves.Sphere(r * 0.6f, 12, 8, Shading::Flat, At({r * 0.35f, s.y * 0.8f, r * 0.1f}));
  leaves.Sphere(r * 0.5f, 12, 8, Shading::Flat, At({-r * 0.3f, s.y * 0.75f, -r * 0.2f}));
  site.Add("Leaves", leaves, {"Leaves"});
}

void Sofa(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Sofa");
  // The height of the seat's surface is fixed, so s.y changes only the backrest.
  const float seat = 0.42f;
  b.RoundedBox({s.x - 0.3f, 0.18f, s.z - 0.25f}, 0.05f, 2, At({0, seat - 0.09f, -0.1f}));
  // Made 15 cm taller than the space above the seat, so its foot reaches below the cushion's
  // surface and no gap shows. At s.y = 0.85 it runs from 0.295 to 0.875 m.
  b.RoundedBox({s.x - 0.3f, s.y - seat + 0.15f, 0.22f}, 0.06f, 2,
               At({0, seat + (s.y - seat) / 2 - 0.05f, s.z / 2 - 0.13f}));
  for (float x : {-s.x / 2 + 0.08f, s.x / 2 - 0.08f})
    b.RoundedBox({0.16f, seat + 0.18f, s.z}, 0.05f, 2, At({x, (seat + 0.18f) / 2 + 0.06f, 0}));
  b.Box({s.x - 0.1f, 0.14f, s.z - 0.1f}, At({0, 0.17f, 0}));
  for (float x : {-s.x / 2 + 0.1f, s.x / 2 - 0.1f})
    for (float z : {-s.z / 2 + 0.1f, s.z / 2 - 0.1f})
      b.Cylinder(0.03f, 0.02f, 0.1f, 8, Shading::Smooth, At({x, 0.05f, z}), 1);
  site.Add("Sofa", b, {site.Paint(), "Chrome"});
}

void Table(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Table");
  b.RoundedBox({s.x, 0.04f, s.z}, 0.015f, 2, At({0, s.y - 0.02f, 0}));
  // Legs stop at the underside of the 4 cm top.
  for (float x : {-s.x / 2 + 0.06f, s.x / 2 - 0.06f})
    for (float z : {-s.z / 2 + 0.06f, s.z / 2 - 0.06f})
      b.Cylinder(0.02f, 0.02f, s.y - 0.04f, 10, Shading::Smooth, At({x, (s.y - 0.04f) / 2, z}), 1);
  site.Add("Table", b, {site.Paint(), "Chrome"});
}

void Stool(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Stool");
  b.Cylinder(s.x / 2, s.x / 2, 0.06f, 18, Shading::Smooth, At({0, s.y - 0.03f, 0}));
  b.Cylinder(0.025f, 0.025f, s.y - 0.06f, 10, Shading::Smooth, At({0, (s.y - 0.06f) / 2, 0}), 1);
  // The foot is 80% as wide as the seat, and the pole passes through it to the floor.
  b.Cylinder(s.x * 0.4f, s.x * 0.4f, 0.03f, 18, Shading::Smooth, At({0, 0.015f, 0}), 1);
  site.Add("Stool", b, {site.Paint(), "Chrome"});
}

}  // namespace kit
