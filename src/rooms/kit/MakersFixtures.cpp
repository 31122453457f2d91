// The kit's plain primitives, light fittings and the things that hang on walls.
#include <algorithm>
#include <cmath>

#include "rooms/kit/Makers.h"
#include "rooms/kit/RoomLevels.h"

namespace kit {

namespace {

using engine::MeshBuilder;
using engine::Shading;

// From the prop's bottom (`at.y`) up to the ceiling.
float ToCeiling(const PropSite& site) {
  // The cord's length for a hanging lamp: a prop at 2.6 m under a 3.2 m ceiling gets 0.6 m. One
  // placed above the ceiling gets 0 instead of a negative length.
  return std::max(0.0f, site.shell->height - site.prop->at.y);
}

}  // namespace

// ---- Plain primitives -------------------------------------------------------------------------

void Box(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Box");
  // Shapes are built around their centre, so raising them by half their height stands them on the
  // prop's origin. The makers below do the same.
  b.Box(s, At({0, s.y / 2, 0}));
  site.Add("Box", b, {site.Paint()});
}

void Rounded(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Rounded");
  // Taking the smallest side keeps the radius well under half of every side: 2 x 0.5 x 1 m gives 5
  // cm.
  b.RoundedBox(s, std::min({s.x, s.y, s.z}) * 0.1f, 2, At({0, s.y / 2, 0}));
  site.Add("Rounded", b, {site.Paint()});
}

void Cylinder(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Cylinder");
  // Only size.x and size.y are read, so the section is a circle whatever size.z says.
  b.Cylinder(s.x / 2, s.x / 2, s.y, 24, Shading::Smooth, At({0, s.y / 2, 0}));
  site.Add("Cylinder", b, {site.Paint()});
}

// Flat markings are single quads facing up (or out of a wall): two triangles each.
void Decal(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Decal");
  // Flat markings float a little above the floor, each kind at its own height, so that overlapping
  // ones do not flicker: tiles at 2 mm, grid lines at 2.5 mm and decals at 3 mm.
  b.Plane({s.x, s.z}, 1, At({0, 0.003f, 0}));
  site.Add("Decal", b, {site.Paint()}, false);
}

void Tiles(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Tiles");
  // The tile counts are whole numbers. A floor of 4 by 3 m has centres at x from -1.5 to 1.5 and z
  // from -1 to 1, and the 6 of its 12 tiles with an even i + j are painted.
  const int nx = static_cast<int>(std::lround(s.x));
  const int nz = static_cast<int>(std::lround(s.z));
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < nz; ++j)
      if ((i + j) % 2 == 0)
        b.Plane({1.0f, 1.0f}, 1, At({-s.x / 2 + 0.5f + i, 0.002f, -s.z / 2 + 0.5f + j}));
  site.Add("Tiles", b, {site.Paint()}, false);
}

void Grid(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Grid");
  // Starting at 1 and stopping before the size leaves the outer edges without a line: 6 m gives
  // five lines, at x from -2 to 2.
  for (int i = 1; i < static_cast<int>(s.x); ++i)
    b.Plane({0.02f, s.z}, 1, At({-s.x / 2 + i, 0.0025f, 0}));
  for (int j = 1; j < static_cast<int>(s.z); ++j)
    b.Plane({s.x, 0.02f}, 1, At({0, 0.0025f, -s.z / 2 + j}));
  site.Add("Grid", b, {site.Paint()}, false);
}

void Trim(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder b("Trim");
  b.Box(s, At({0, s.y / 2, 0}));
  site.Add("Trim", b, {site.Paint()}, false);
}

void Bricks(const PropSite& site) {
  const glm::vec3 s = site.Size();
  const float course = 0.25f;
  const float brick = 0.5f;
  const float joint = 0.018f;
  // Quads standing on the wall's face, facing out of it (-z).
  const auto line = [](MeshBuilder& b, float w, float h, glm::vec3 at) {
    // A plane faces up; turning it -90 degrees about x makes it face -z, and its depth becomes the
    // line's height.
    b.Plane({w, h}, 1, Turned(at, -90, {1, 0, 0}));
  };
  MeshBuilder b("Bricks");
  // A wall 3 m high has 12 courses of 25 cm, with a level line on top of each.
  const int courses = static_cast<int>(s.y / course);
  for (int i = 1; i <= courses; ++i)
    line(b, s.x, joint, {0, i * course, -0.004f});
  for (int i = 0; i < courses; ++i) {
    // Every other course shifts its upright joints by half a brick, 25 cm, so they do not line up
    // with those above and below.
    const float offset = (i % 2 == 0) ? 0.0f : brick / 2;
    const float top = std::min(s.y, (i + 1) * course);
    // Stopping 5 cm short of the edge keeps a joint off the wall's end: on a 4 m wall the last one
    // in an even course is at 1.5, as 2.0 fails the test.
    for (float x = -s.x / 2 + offset + brick; x < s.x / 2 - 0.05f; x += brick)
      line(b, joint, top - i * course, {x, (i * course + top) / 2, -0.004f});
  }
  site.Add("Bricks", b, {site.Paint()}, false);
}

// ---- Light fittings ----------------------------------------------------------------------------

void Bulb(const PropSite& site) {
  const float r = site.Size().x / 2;
  const float cord = ToCeiling(site);
  MeshBuilder shade("Shade");
  // For a shade 0.4 m across, r is 0.2: the shade spans heights 0.06 to 0.2, while the bulb below
  // reaches down to 0.016 and so shows under the rim.
  shade.Cylinder(r, r * 0.25f, r * 0.7f, 20, Shading::Smooth, At({0, r * 0.35f + 0.06f, 0}));
  // The last argument picks the paint by its place in the list given to Add: 0, when left out, is
  // the row's paint, and 1 is the black here. The order of that list must match.
  shade.Box({0.015f, cord, 0.015f}, At({0, cord / 2, 0}), 1);
  site.Add("Shade", shade, {site.Paint(), "Black"}, false);
  MeshBuilder glow("Bulb");
  glow.Sphere(r * 0.32f, 12, 8, Shading::Smooth, At({0, 0.08f, 0}));
  site.Add("Bulb", glow, {"WarmGlow"}, false);
}

void StripLamp(const PropSite& site) {
  const float len = site.Size().x;
  const float cord = ToCeiling(site);
  MeshBuilder body("LampBody");
  body.Box({len, 0.06f, 0.22f}, At({0, 0.07f, 0}));
  // Cords hang 42% of the length either side of the middle, at 0.84 m on a 2 m lamp.
  for (float x : {-len * 0.42f, len * 0.42f})
    body.Box({0.02f, cord, 0.02f}, At({x, cord / 2, 0}), 1);
  site.Add("LampBody", body, {site.Paint(), "DarkSteel"}, false);
  MeshBuilder glow("LampGlow");
  // Overlaps the body by 1 cm so no gap opens between them, and shows 3 cm below it.
  glow.Box({len - 0.1f, 0.04f, 0.12f}, At({0, 0.03f, 0}));
  site.Add("LampGlow", glow, {"Glow"}, false);
}

void PanelLight(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("PanelFrame");
  frame.Box({s.x, s.y, s.z}, At({0, s.y / 2 + 0.01f, 0}));
  site.Add("PanelFrame", frame, {site.Paint()}, false);
  MeshBuilder glow("PanelGlow");
  // The pane's underside is 1 cm lower than the frame's, which keeps the glow visible from below,
  // with a rim of 4 cm left around it.
  glow.Box({s.x - 0.08f, 0.02f, s.z - 0.08f}, At({0, 0.01f, 0}));
  site.Add("PanelGlow", glow, {"Glow"}, false);
}

void Skylight(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("SkylightFrame");
  const float t = 0.08f;
  // The bars are moved in by half their thickness, so the frame's outer edge matches the size
  // given.
  for (float z : {-s.z / 2 + t / 2, s.z / 2 - t / 2})
    frame.Box({s.x, s.y, t}, At({0, s.y / 2, z}));
  for (float x : {-s.x / 2 + t / 2, s.x / 2 - t / 2})
    frame.Box({t, s.y, s.z}, At({x, s.y / 2, 0}));
  // The middle bar fills the lower 60% of the frame's height and the pane lies at 80%, so the bar
  // shows in front of the glow from below.
  frame.Box({t * 0.6f, s.y * 0.6f, s.z}, At({0, s.y * 0.3f, 0}));
  site.Add("SkylightFrame", frame, {site.Paint()}, false);
  MeshBuilder pane("SkylightPane");
  pane.Box({s.x - t, 0.01f, s.z - t}, At({0, s.y * 0.8f, 0}));
  site.Add("SkylightPane", pane, {"SkyGlow"}, false);
}

// ---- On the walls ------------------------------------------------------------------------------

void Sign(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder board("Sign");
  board.RoundedBox(s, std::min(s.y, s.z) * 0.3f, 2, At({0, s.y / 2, 0}));
  site.Add("Sign", board, {site.Paint()}, false);
  MeshBuilder text("SignLettering");
  // The two stripes sit 16% of the height above and below the middle. Their backs touch the
  // board's front face.
  text.Box({s.x * 0.86f, s.y * 0.14f, 0.02f}, At({0, s.y * 0.66f, -s.z / 2 - 0.01f}));
  text.Box({s.x * 0.6f, s.y * 0.14f, 0.02f}, At({0, s.y * 0.34f, -s.z / 2 - 0.01f}));
  site.Add("SignLettering", text, {"Glow"}, false);
}

void Screen(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("ScreenFrame");
  frame.RoundedBox(s, 0.015f, 1, At({0, s.y / 2, 0}));
  site.Add("ScreenFrame", frame, {"Black"}, false);
  MeshBuilder face("ScreenFace");
  // The layers stack towards the viewer: the face fills 2 to 6 mm in front of the frame and the
  // chart 6 to 10 mm, so none lies inside another.
  const float z = -s.z / 2 - 0.004f;
  face.Box({s.x - 0.08f, s.y - 0.08f, 0.004f}, At({0, s.y / 2, z}));
  site.Add("ScreenFace", face, {"Screen"}, false);
  // A car's outline and two gauges in the row's paint, glowing on the screen.
  MeshBuilder chart("ScreenChart");
  const float w = s.x - 0.08f;
  const float h = s.y - 0.08f;
  chart.Box({w * 0.5f, h * 0.08f, 0.004f}, At({-w * 0.15f, s.y * 0.42f, z - 0.004f}));
  chart.Box({w * 0.3f, h * 0.1f, 0.004f}, At({-w * 0.17f, s.y * 0.52f, z - 0.004f}));
  for (float x : {w * 0.22f, w * 0.36f})
    chart.Cylinder(h * 0.1f, h * 0.1f, 0.004f, 20, Shading::Smooth,
                   Turned({x, s.y * 0.62f, z - 0.004f}, 90, {1, 0, 0}));
  // Five bars grow by 5% of h each, and their centres rise by half of that, 2.5%, which keeps all
  // their feet on one line.
  for (int i = 0; i < 5; ++i)
    chart.Box(
        {w * 0.05f, h * (0.08f + 0.05f * static_cast<float>(i)), 0.004f},
        At({w * (0.15f + 0.07f * static_cast<float>(i)), s.y * 0.2f + h * 0.025f * i, z - 0.004f}));
  site.Add("ScreenChart", chart, {site.Paint()}, false);
}

void Clock(const PropSite& site) {
  const float r = site.Size().x / 2;
  const float d = site.Size().z;
  MeshBuilder rim("ClockRim");
  // The ring and the face are made lying flat, then turned 90 degrees about x to face the room.
  // Their centre is at height r, so the clock's foot is near the origin.
  rim.Torus(r, d / 2, r * 0.08f, 32, 8, Shading::Smooth, Turned({0, r, 0}, 90, {1, 0, 0}));
  site.Add("ClockRim", rim, {site.Paint()}, false);
  MeshBuilder face("ClockFace");
  face.Cylinder(r * 0.95f, r * 0.95f, d * 0.6f, 32, Shading::Smooth,
                Turned({0, r, 0}, 90, {1, 0, 0}));
  site.Add("ClockFace", face, {"White"}, false);
  MeshBuilder hands("ClockHands");
  const float z = -d * 0.35f;
  // The product works from right to left: the hand is first pushed out from the hub, then swung
  // about it. Swapping the factors would turn the hand about its own middle.
  hands.Box({r * 0.08f, r * 0.55f, 0.01f},
            Turned({0, r, z}, -60, {0, 0, 1}) * At({0, r * 0.25f, 0}));
  hands.Box({r * 0.06f, r * 0.8f, 0.01f},
            Turned({0, r, z - 0.005f}, 20, {0, 0, 1}) * At({0, r * 0.38f, 0}));
  // Twelve marks, 30 degrees apart, reach from 0.71 to 0.85 of the radius, inside the face's 0.95.
  for (int i = 0; i < 12; ++i)
    hands.Box({r * 0.05f, r * 0.14f, 0.01f},
              Turned({0, r, z}, 30.0f * static_cast<float>(i), {0, 0, 1}) * At({0, r * 0.78f, 0}));
  site.Add("ClockHands", hands, {"Black"}, false);
}

void Poster(const PropSite& site) {
  const glm::vec3 s = site.Size();
  MeshBuilder frame("PosterFrame");
  frame.Box(s, At({0, s.y / 2, 0}));
  site.Add("PosterFrame", frame, {"Black"}, false);
  MeshBuilder picture("PosterPicture");
  const float z = -s.z / 2 - 0.003f;
  picture.Box({s.x - 0.08f, s.y - 0.08f, 0.004f}, At({0, s.y / 2, z}));
  // A stylised car: body, cabin and two wheels.
  picture.Box({s.x * 0.6f, s.y * 0.16f, 0.004f}, At({0, s.y * 0.42f, z - 0.003f}), 1);
  picture.Box({s.x * 0.32f, s.y * 0.13f, 0.004f}, At({-s.x * 0.04f, s.y * 0.56f, z - 0.003f}), 1);
  for (float x : {-s.x * 0.2f, s.x * 0.2f})
    picture.Cylinder(s.y * 0.07f, s.y * 0.07f, 0.004f, 16, Shading::Smooth,
                     Turned({x, s.y * 0.33f, z - 0.006f}, 90, {1, 0, 0}), 2);
  site.Add("PosterPicture", picture, {"White", site.Paint(), "Black"}, false);
}

void RollerDoor(const PropSite& site) {
  const glm::vec3 s = site.Size();
  // The drum box takes the top 45 cm of the height, so the door must be taller than that for any
  // shutter to remain.
  const float drum = 0.45f;
  const float h = s.y - drum;
  MeshBuilder slats("DoorSlats");
  slats.Box({s.x, h, s.z * 0.5f}, At({0, h / 2, 0}));
  // A groove about every 12 cm: a 3 m door has a 2.55 m shutter, divided into 21 slats by 20
  // grooves. The minimum of 4 still gives a low door three grooves.
  const int grooves = std::max(4, static_cast<int>(h / 0.12f));
  for (int i = 1; i < grooves; ++i)
    slats.Box({s.x - 0.02f, 0.018f, 0.01f},
              At({0, h * static_cast<float>(i) / grooves, -s.z * 0.25f - 0.004f}), 1);
  slats.Box({s.x, 0.08f, s.z * 0.6f}, At({0, 0.04f, 0}), 1);
  site.Add("DoorSlats", slats, {site.Paint(), "DarkSteel"}, false);
  MeshBuilder frame("DoorFrame");
  frame.Box({s.x + 0.3f, drum, s.z * 1.6f}, At({0, h + drum / 2, -s.z * 0.3f}));
  // Each post is 16 cm wide and centred 8 cm outside the opening, so its inner edge meets the
  // shutter's edge without covering it.
  for (float x : {-s.x / 2 - 0.08f, s.x / 2 + 0.08f})
    frame.Box({0.16f, h, s.z}, At({x, h / 2, 0}));
  site.Add("DoorFrame", frame, {"DarkSteel"}, false);
}

void Extinguisher(const PropSite& site) {
  const glm::vec3 s = site.Size();
  const float r = s.x / 2;
  MeshBuilder body("Extinguisher");
  body.Cylinder(r, r, s.y * 0.8f, 16, Shading::Smooth, At({0, s.y * 0.4f, 0}));
  // A ball of the cylinder's own radius, centred on its top, gives the rounded shoulder.
  body.Sphere(r, 16, 8, Shading::Smooth, At({0, s.y * 0.8f, 0}));
  body.Box({r * 0.5f, s.y * 0.12f, r * 0.5f}, At({0, s.y * 0.92f, 0}), 1);
  body.Box({r * 0.3f, r * 0.3f, r * 1.6f}, At({0, s.y * 0.95f, -r * 0.6f}), 1);
  // The shadow argument is left at its default here, while the other wall props pass false.
  site.Add("Extinguisher", body, {"Red", "Black"});
}

}  // namespace kit
