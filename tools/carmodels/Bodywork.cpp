// The body: shell with interior, floor, panels, doors with their glass and mirrors, bumpers
// in two styles sharing one number plate, lights, glass and the style's own parts (tailgate,
// boot lid or pickup bed).
#include <cmath>

#include "carmodels/Builder.h"

namespace {

using B = Builder;
constexpr auto kBody = CarPart::Type::Body;

// Side 1 is left, at positive x, and -1 is right. The same number multiplies the x offsets, so a
// loop over 1 and -1 builds mirrored pairs.
const char* Side(int side) {
  return side > 0 ? "L" : "R";
}

// Measurements taken once from the plan and shared by the builders below, so that neighbouring
// parts meet. Here y points up and z points to the nose, so a front edge has the larger z. yB is
// the ride height, from which the body's lower edges are measured, and arch is the half length of
// a wheel opening.
struct Frame {
  float hw, zF, zR, zFA, zRA, R, yB, arch;
  float doorFront, doorRear, rearDoorRear;
};

// The values are matched to Frame's fields by position. All are floats, so a swapped pair would
// compile and only show as a misshapen car.
Frame MakeFrame(const ModelPlan& s) {
  return {s.HalfW(),      s.FrontZ(),    s.RearZ(),        s.FrontAxleZ(),
          s.RearAxleZ(),  s.wheelRadius, s.rideHeight,     s.wheelRadius + 0.06f,
          s.DoorFrontZ(), s.DoorRearZ(), s.RearDoorRearZ()};
}

// A side panel at x = side * (hw - 0.05) with an arch over the wheel at axleZ.
void ArchedSide(CarNode& n, const Frame& f, int side, float axleZ, float front, float back,
                float top, const std::string& mat = "Body") {
  float x = side * (f.hw - 0.05f);
  float archFront = axleZ + f.arch;
  float archBack = axleZ - f.arch;
  // The lower edge of the bodywork over the wheel. A wheel of radius 0.3 resting on y = 0 is 0.6
  // high, and the arch then starts at 0.67.
  float archTop = 2 * f.R + 0.07f;
  // Makes one box from z0 back to z1 and from y0 up to top. Lengths of 0.01 or less are dropped,
  // which also removes pieces whose clamped ends have crossed.
  auto piece = [&](float z0, float z1, float y0) {
    if (z0 - z1 > 0.01f)
      B::Box(n, mat, {x, (y0 + top) / 2, (z0 + z1) / 2}, {0.1f, top - y0, z0 - z1});
  };
  // The panel is up to three boxes: ahead of the arch, above it and behind it. With the axle at
  // 1.3, arch 0.36, front 2.0 and back 0.9 they run 2.0 to 1.66, 1.66 to 0.94 and 0.94 to 0.9. The
  // clamps keep each box inside front and back when the arch reaches past an edge.
  piece(front, std::fmax(archFront, back), f.yB + 0.04f);
  if (top > archTop) piece(std::fmin(front, archFront), std::fmax(back, archBack), archTop);
  piece(std::fmin(front, archBack), back, f.yB + 0.04f);
}

// The shell is one part made of many shapes in a single node. The ids in childs are parts built by
// the other functions; the list is passed in because it depends on the body style.
void Shell(Builder& b, const Frame& f, std::vector<std::string> childs) {
  const ModelPlan& s = b.plan;
  PartOptions o;
  o.childs = std::move(childs);
  o.distance = 4.5f;
  CarNode& n = b.Part("shell", kBody, "shell", 1500, 480, {0, f.yB, 0}, o);
  // The sill fills the space between the two wheel openings. With axles at 1.3 and -1.3 and arch
  // 0.36 it runs from 0.94 to -0.94 and is 1.88 long.
  float sillLen = (f.zFA - f.arch) - (f.zRA + f.arch);
  for (int side : {1, -1}) {
    float x = side * (f.hw - 0.05f);
    B::Box(n, "Body", {x, f.yB + 0.08f, (f.zFA - f.arch + f.zRA + f.arch) / 2},
           {0.1f, 0.16f, sillLen});
    // A pillar from the cowl to the roof, B pillar behind the front door.
    B::Slab(n, "Body", {side * (f.hw - 0.07f), s.hoodY, s.cowlZ},
            {side * (f.hw - 0.1f), s.roofY - 0.03f, s.roofFrontZ}, 0.07f, 0.06f);
    B::Box(n, "Body", {side * (f.hw - 0.07f), (s.beltY + s.roofY) / 2, f.doorRear - 0.03f},
           {0.07f, s.roofY - s.beltY, 0.08f});
    // The back edge of the last door, where the fixed side of the body begins.
    float doorsEnd = s.fourDoors ? f.rearDoorRear : f.doorRear;
    if (s.style == BodyStyle::Pickup) {
      // The cab side behind the door and the back pillars.
      float cabBack = s.rearGlassZ;
      if (doorsEnd - cabBack > 0.02f)
        B::Box(n, "Body", {x, (f.yB + s.beltY) / 2, (doorsEnd + cabBack) / 2},
               {0.1f, s.beltY - f.yB, doorsEnd - cabBack});
      B::Box(n, "Body", {side * (f.hw - 0.08f), (s.beltY + s.roofY) / 2, cabBack + 0.04f},
             {0.1f, s.roofY - s.beltY, 0.08f});
      // A pickup's shell side stops at the cab. The arched sides over its rear wheels belong to
      // the bed part, so the quarter panel, sloping pillar and quarter glass below do not apply.
      continue;
    }
    float top = s.style == BodyStyle::Sedan ? s.deckY : s.beltY;
    // To the very back, so the rear corners are closed behind the lamps.
    ArchedSide(n, f, side, f.zRA, doorsEnd, f.zR + 0.02f, s.beltY);
    // A sedan's rear pillar comes down to the deck at the foot of the rear glass, while a hatch's
    // runs on to the tail, alongside the tailgate.
    if (s.style == BodyStyle::Sedan) {
      B::Slab(n, "Body", {side * (f.hw - 0.1f), s.roofY - 0.03f, s.roofRearZ},
              {side * (f.hw - 0.07f), top, s.rearGlassZ}, 0.1f, 0.06f);
    } else {
      B::Slab(n, "Body", {side * (f.hw - 0.1f), s.roofY - 0.03f, s.roofRearZ},
              {side * (f.hw - 0.07f), s.beltY, f.zR + 0.16f}, 0.14f, 0.06f);
    }
    // Quarter glass between the last door and the rear pillar.
    float glassFront = doorsEnd - 0.07f;
    float glassBack = s.style == BodyStyle::Sedan ? s.roofRearZ - 0.05f : s.roofRearZ + 0.02f;
    // When the last door nearly reaches the rear pillar there is no room for a pane, so one is
    // made only if it would be longer than 0.08.
    if (glassFront - glassBack > 0.08f)
      B::Box(n, "Windows",
             {side * (f.hw - 0.08f), (s.beltY + s.roofY) / 2 - 0.02f, (glassFront + glassBack) / 2},
             {0.012f, s.roofY - s.beltY - 0.08f, glassFront - glassBack});
  }
  // Front structure: cowl, firewall, inner wings, radiator support, panel under the grille.
  B::Box(n, "Plastic", {0, s.hoodY + 0.015f, s.cowlZ}, {s.width - 0.3f, 0.03f, 0.1f});
  // Box takes a centre and a full size, so a span from a to b is written as (a + b) / 2 and b - a,
  // and both must change together. This wall goes from yB + 0.1 to hoodY: with yB 0.2 and hoodY
  // 0.9 the centre is 0.6 and the height 0.6.
  B::Box(n, "DarkMetal", {0, (f.yB + 0.1f + s.hoodY) / 2, s.cowlZ - 0.04f},
         {s.width - 0.3f, s.hoodY - f.yB - 0.1f, 0.04f});
  for (int side : {1, -1})
    B::Box(
        n, "DarkMetal",
        {side * (f.hw - 0.2f), (f.yB + 0.25f + s.hoodY - 0.03f) / 2, (s.cowlZ + f.zF - 0.25f) / 2},
        {0.03f, s.hoodY - 0.28f - f.yB, f.zF - 0.25f - s.cowlZ});
  B::Box(n, "DarkMetal", {0, s.hoodY - 0.05f, f.zF - 0.2f}, {s.width - 0.3f, 0.06f, 0.06f});
  B::Box(n, "Body", {0, (f.yB + 0.28f + s.hoodY - 0.2f) / 2, f.zF - 0.12f},
         {s.width - 0.3f, s.hoodY - 0.48f - f.yB, 0.04f});
  // The front panel behind the grille, lamps and bumper: the nose is closed from side to side.
  B::Box(n, "DarkMetal", {0, (f.yB + 0.1f + s.hoodY - 0.02f) / 2, f.zF - 0.17f},
         {s.width - 0.2f, s.hoodY - 0.12f - f.yB, 0.04f});
  // Rear panel under the boot or tailgate; the pickup's cab back wall.
  if (s.style == BodyStyle::Pickup) {
    B::Box(n, "Body", {0, (f.yB + s.beltY) / 2, s.rearGlassZ + 0.04f},
           {s.width - 0.1f, s.beltY - f.yB, 0.06f});
  } else {
    // The panel's top must meet the lower edge of what closes the opening: the boot lid's rear
    // face ends at deckY - 0.2, and the tailgate starts at yB + 0.42. Move either and this line
    // has to follow.
    float top = s.style == BodyStyle::Sedan ? s.deckY - 0.2f : f.yB + 0.42f;
    B::Box(n, "Body", {0, (f.yB + 0.2f + top) / 2, f.zR + 0.17f},
           {s.width - 0.1f, top - f.yB - 0.2f, 0.06f});
  }
  // Wheel houses: a liner over and inside each wheel, so the arches show no daylight or seats.
  const float linerX = s.track / 2 - s.tyreWidth / 2 - 0.06f;
  // The same height as in ArchedSide; the two must stay equal for the liner to meet the edge of
  // the arch.
  const float archTop = 2 * f.R + 0.07f;
  for (float axle : {f.zFA, f.zRA})
    for (int side : {1, -1}) {
      // The inner face of the side panel, which is 0.1 thick and centred at hw - 0.05. The liner's
      // roof spans from the inner wall to here.
      const float outer = f.hw - 0.1f;
      B::Box(n, "DarkMetal", {side * (linerX + outer) / 2, archTop - 0.02f, axle},
             {outer - linerX, 0.04f, 2 * f.arch});
      B::Box(n, "DarkMetal", {side * linerX, (f.R - 0.05f + archTop) / 2, axle},
             {0.03f, archTop - f.R + 0.05f, 2 * f.arch});
    }
  // Interior: dashboard, steering wheel, seats.
  B::Rounded(n, "Interior", {0, s.beltY - 0.07f, s.cowlZ - 0.22f}, {s.width - 0.25f, 0.2f, 0.32f},
             0.05f);
  B::Add(n, "torus", "Plastic", {0.36f, s.beltY + 0.02f, s.cowlZ - 0.45f}, {0.015f, 0.02f, 0},
         {65, 0, 0}, 0.17f);
  // The column starts at the steering wheel's centre and runs down and forward into the dashboard,
  // so moving the wheel means moving this end too.
  B::Rod(n, "Plastic", {0.36f, s.beltY + 0.02f, s.cowlZ - 0.45f},
         {0.36f, s.beltY - 0.12f, s.cowlZ - 0.25f}, 0.025f);
  float seatZ = f.doorRear + 0.3f;
  for (int side : {1, -1}) {
    B::Rounded(n, "Interior", {side * 0.36f, f.yB + 0.3f, seatZ}, {0.46f, 0.12f, 0.48f}, 0.04f);
    B::Rounded(n, "Interior", {side * 0.36f, f.yB + 0.64f, seatZ - 0.27f}, {0.46f, 0.58f, 0.12f},
               0.04f, {-10, 0, 0});
  }
  if (s.style != BodyStyle::Pickup) {
    // With four doors the bench is placed from the rear door's back edge. With two it goes behind
    // the front door, clear of the front seats, which stand ahead of that door's rear edge. A
    // pickup has no bench.
    float benchZ = s.fourDoors ? f.rearDoorRear + 0.35f : f.doorRear - 0.45f;
    B::Rounded(n, "Interior", {0, f.yB + 0.3f, benchZ}, {s.width - 0.35f, 0.12f, 0.45f}, 0.04f);
    B::Rounded(n, "Interior", {0, f.yB + 0.62f, benchZ - 0.25f}, {s.width - 0.35f, 0.55f, 0.12f},
               0.04f, {-12, 0, 0});
  }
}

// Makes two parts, the door and its window. The ids are put together from row and side, so row F
// on the left gives doorFL and windowFL; they must match the names in the shell's list. Only the
// front door carries a mirror, which Mirror builds separately.
void Door(Builder& b, const Frame& f, int side, const std::string& row, float front, float back) {
  const ModelPlan& s = b.plan;
  std::string id = "door" + row + (side > 0 ? "L" : "R");
  std::string window = "window" + row + (side > 0 ? "L" : "R");
  PartOptions o;
  o.childs = {window};
  if (row == "F") o.childs.push_back(std::string("mirror") + Side(side));
  o.parentChilds = true;
  o.distance = 2.2f;
  // The door's lower front corner on the outer face. Its height is the top of the shell's sill,
  // which is 0.16 high, so the door closes right above it.
  Float3 hinge{side * f.hw, f.yB + 0.16f, front};
  CarNode& n = b.Part(id, kBody, id, 270, 150, hinge, o);
  n.opener = std::make_shared<CarNodeOpener>();
  // The sign follows the side, because the two doors must turn opposite ways about the vertical
  // axis to both swing outwards.
  n.opener->targetAngle = {0, side * -62.0f, 0};
  n.opener->time = 0.8f;
  // Kept 0.01 short, so the door does not touch whatever is behind it.
  float len = front - back - 0.01f;
  float h = s.beltY - hinge.y;
  B::Box(n, "Body", {side * (f.hw - 0.035f), hinge.y + h / 2, front - len / 2}, {0.07f, h, len});
  B::Box(n, "Interior", {side * (f.hw - 0.08f), hinge.y + h / 2, front - len / 2},
         {0.02f, h - 0.06f, len - 0.08f});
  B::Box(n, "Chrome", {side * (f.hw + 0.004f), s.beltY - 0.08f, back + 0.16f},
         {0.02f, 0.025f, 0.12f});
  // The bolt's direction points out of the surface it sits in: sideways on a door, up on a hood,
  // down under a bumper.
  B::Bolt(n, {side * f.hw, hinge.y + 0.14f, front - 0.04f}, {static_cast<float>(side), 0, 0});
  B::Bolt(n, {side * f.hw, s.beltY - 0.1f, front - 0.04f}, {static_cast<float>(side), 0, 0});

  // The door glass turns with the door: its node sits on the same hinge.
  PartOptions g;
  g.distance = 2;
  CarNode& w = b.Part(window, kBody, window, 75, 40, hinge, g);
  float glassTop = s.roofY - 0.05f;
  float yMid = (s.beltY + glassTop) / 2;
  float glassFront = front - 0.03f;
  if (row == "F") {
    // The front pane has to stay behind the sloping windscreen pillar, so its front edge is taken
    // from the pillar's line at the pane's middle height. With hoodY 0.9, roofY 1.4 and yMid 1.15,
    // t is 0.5; a pillar from z 0.8 to 0.3 is then at 0.55, and the glass starts at 0.52.
    float t = (yMid - s.hoodY) / (s.roofY - s.hoodY);
    glassFront = s.cowlZ + t * (s.roofFrontZ - s.cowlZ) - 0.03f;
  }
  float glassBack = back + 0.05f;
  B::Box(w, "Windows", {side * (f.hw - 0.04f), yMid, (glassFront + glassBack) / 2},
         {0.012f, glassTop - s.beltY, glassFront - glassBack});
  B::Box(w, "Plastic", {side * (f.hw - 0.02f), s.beltY + 0.005f, (glassFront + glassBack) / 2},
         {0.03f, 0.02f, glassFront - glassBack});
}

void Mirror(Builder& b, const Frame& f, int side) {
  const ModelPlan& s = b.plan;
  std::string id = std::string("mirror") + Side(side);
  PartOptions o;
  o.distance = 1;
  Float3 at{side * (f.hw + 0.05f), s.beltY + 0.04f, f.doorFront - 0.12f};
  CarNode& n = b.Part(id, kBody, id, 45, 20, at, o);
  // The arm begins 0.005 inside the door's outer face, so no gap shows between door and mirror.
  B::Box(n, "Plastic", {side * (f.hw + 0.02f), at.y - 0.02f, at.z}, {0.05f, 0.03f, 0.04f});
  B::Rounded(n, "Body", {at.x + side * 0.04f, at.y + 0.02f, at.z}, {0.14f, 0.09f, 0.07f}, 0.025f);
  B::Box(n, "Chrome", {at.x + side * 0.04f, at.y + 0.02f, at.z - 0.037f}, {0.12f, 0.07f, 0.005f});
  B::Bolt(n, {side * f.hw, at.y - 0.02f, at.z}, {static_cast<float>(side), 0, 0});
}

void Fender(Builder& b, const Frame& f, int side) {
  const ModelPlan& s = b.plan;
  std::string id = std::string("fenderF") + Side(side);
  PartOptions o;
  o.distance = 2;
  // Forward to the nose, so no gap opens beside the headlamp.
  float front = f.zF - 0.03f;
  CarNode& n = b.Part(id, kBody, id, 150, 120,
                      {side * (f.hw - 0.07f), s.hoodY - 0.2f, (front + f.doorFront) / 2}, o);
  // The shell closes the side only around the rear wheel, so this panel, up to hood height, is
  // what covers the front one.
  ArchedSide(n, f, side, f.zFA, front, f.doorFront, s.hoodY);
  for (float z : {front - 0.06f, f.zFA, f.doorFront + 0.06f})
    B::Bolt(n, {side * (f.hw - 0.12f), s.hoodY, z}, {0, 1, 0});
}

// The id includes the style but the slot does not: bumperF and bumperFSport are two parts for the
// slot bumperF, built in the same place. Both carry the same plate, so the plate must fit either.
void Bumper(Builder& b, const Frame& f, bool front, const std::string& style) {
  const ModelPlan& s = b.plan;
  std::string slot = front ? "bumperF" : "bumperR";
  std::string id = slot + style;
  // Turns the z offsets round for the rear, so trim stands outwards and bolts sit inwards at both
  // ends.
  float dir = front ? 1.0f : -1.0f;
  // Half the 0.18 depth of the rounded bumper, which puts its outer face exactly at the end of the
  // car. Plate counts on that face when it places itself.
  float z = front ? f.zF - 0.09f : f.zR + 0.09f;
  float y = f.yB + 0.17f;
  PartOptions o;
  o.childs = {front ? "plateF" : "plateR"};
  o.distance = 2.2f;
  // A new style name would be priced like Steel here but get the plain shape below, so both places
  // need a branch for it.
  int price = style.empty() ? 130 : (style == "Sport" ? 210 : 260);
  CarNode& n = b.Part(id, kBody, slot, price, 90, {0, y, z}, o);
  if (style == "Sport") {
    B::Rounded(n, "Body", {0, y + 0.01f, z}, {s.width - 0.02f, 0.24f, 0.18f}, 0.06f);
    B::Add(n, "wedge", "Plastic", {0, y - 0.12f, z + dir * 0.05f}, {s.width - 0.2f, 0.04f, 0.12f},
           {0, front ? 0.0f : 180.0f, 0});
    for (int side : {1, -1}) {
      B::Box(n, "Plastic", {side * (f.hw - 0.32f), y - 0.03f, z + dir * 0.085f},
             {0.3f, 0.07f, 0.02f});
      if (front)
        B::Add(n, "cylinder", "HeadLight", {side * (f.hw - 0.18f), y - 0.03f, z + 0.085f},
               {0.04f, 0.02f, 0.04f}, {90, 0, 0});
    }
  } else if (style == "Steel") {
    B::Box(n, "DarkMetal", {0, y, z}, {s.width + 0.04f, 0.22f, 0.16f});
    if (front) {
      for (int side : {1, -1}) {
        // An upright from the bumper to just under hood height, then a rod from its upper end to
        // the middle, where the left and right halves meet.
        B::Rod(n, "DarkMetal", {side * 0.35f, y + 0.1f, z + 0.05f},
               {side * 0.3f, s.hoodY - 0.05f, z + 0.05f}, 0.03f);
        B::Rod(n, "DarkMetal", {side * 0.3f, s.hoodY - 0.05f, z + 0.05f},
               {0, s.hoodY - 0.02f, z + 0.05f}, 0.03f);
      }
    }
  } else {
    const char* mat = s.style == BodyStyle::Pickup ? "Chrome" : "Plastic";
    B::Rounded(n, mat, {0, y, z}, {s.width - 0.02f, 0.2f, 0.18f}, 0.05f);
  }
  for (int side : {1, -1})
    B::Bolt(n, {side * (f.hw - 0.25f), y - 0.1f, z - dir * 0.04f}, {0, -1, 0});
}

void Plate(Builder& b, const Frame& f, bool front) {
  std::string id = front ? "plateF" : "plateR";
  float dir = front ? 1.0f : -1.0f;
  // The plate is 0.01 thick, so its back lies 0.007 beyond the end of the car and clears the
  // bumper's face. The position comes from the frame alone, which lets one plate serve both bumper
  // styles.
  float z = (front ? f.zF : f.zR) + dir * 0.012f;
  float y = f.yB + 0.18f;
  PartOptions o;
  o.distance = 1;
  CarNode& n = b.Part(id, kBody, id, 15, 5, {0, y, z}, o);
  B::Box(n, "Plate", {0, y, z}, {0.42f, 0.11f, 0.01f});
  for (int side : {1, -1})
    B::Bolt(n, {side * 0.17f, y, z + dir * 0.005f}, {0, 0, dir});
}

// Headlamps return early from their own branch. For tail lamps the body style only chooses place
// and size, and one shared tail of code builds the shape.
void Lamp(Builder& b, const Frame& f, int side, bool head) {
  const ModelPlan& s = b.plan;
  std::string id = std::string(head ? "headlight" : "taillight") + Side(side);
  PartOptions o;
  o.distance = 1.1f;
  if (head) {
    Float3 at{side * (f.hw - 0.24f), s.hoodY - 0.1f, f.zF - 0.1f};
    CarNode& n = b.Part(id, kBody, id, 85, 30, at, o);
    if (s.style == BodyStyle::Pickup) {
      B::Add(n, "cylinder", "HeadLight", at, {0.085f, 0.06f, 0.085f}, {90, 0, 0});
      // Wider than the lens and set 0.02 further back, so it shows as a bright ring around it. The
      // rectangular lamp below does the same with its chrome box.
      B::Add(n, "cylinder", "Chrome", {at.x, at.y, at.z - 0.02f}, {0.1f, 0.04f, 0.1f}, {90, 0, 0});
    } else {
      B::Rounded(n, "HeadLight", at, {0.26f, 0.12f, 0.06f}, 0.02f);
      B::Box(n, "Chrome", {at.x, at.y, at.z - 0.02f}, {0.28f, 0.14f, 0.03f});
    }
    B::Bolt(n, {at.x + 0.08f, at.y + 0.07f, at.z - 0.03f}, {0, 1, 0});
    B::Bolt(n, {at.x - 0.08f, at.y + 0.07f, at.z - 0.03f}, {0, 1, 0});
    return;
  }
  Float3 at, size;
  if (s.style == BodyStyle::Hatch) {
    at = {side * (f.hw - 0.1f), f.yB + 0.56f, f.zR + 0.03f};
    size = {0.16f, 0.24f, 0.05f};
  } else if (s.style == BodyStyle::Sedan) {
    at = {side * (f.hw - 0.2f), s.deckY - 0.1f, f.zR + 0.03f};
    size = {0.32f, 0.12f, 0.05f};
  } else {
    at = {side * (f.hw - 0.04f), s.deckY - 0.2f, f.zR + 0.06f};
    size = {0.08f, 0.3f, 0.1f};
  }
  CarNode& n = b.Part(id, kBody, id, 55, 20, at, o);
  B::Rounded(n, "TailLight", at, size, 0.015f);
  // Uses the chosen size to put the bolt on the lamp's upper edge, so it stays there when a size
  // changes.
  B::Bolt(n, {at.x, at.y + size.y / 2, at.z + 0.02f}, {0, 1, 0});
}

void Grille(Builder& b, const Frame& f, const std::string& style) {
  const ModelPlan& s = b.plan;
  bool pickup = s.style == BodyStyle::Pickup;
  float w = s.width * (pickup ? 0.5f : 0.4f);
  float h = pickup ? 0.26f : 0.14f;
  // Measured from the top: the upper edge stays 0.06 below the hood line for either height, and
  // the grille grows downwards.
  Float3 at{0, s.hoodY - 0.06f - h / 2, f.zF - 0.1f};
  PartOptions o;
  o.distance = 1.4f;
  CarNode& n = b.Part("grille" + style, kBody, "grille", style.empty() ? 70 : 160, 30, at, o);
  const char* slats = style.empty() ? "Plastic" : "Chrome";
  B::Box(n, style.empty() ? "Plastic" : "Chrome", at, {w, h, 0.03f});
  // Smaller than the frame but 0.005 further forward, so the frame stays visible as a border and
  // the slats stand in front of a dark ground.
  B::Box(n, "DarkMetal", {0, at.y, at.z + 0.005f}, {w - 0.04f, h - 0.03f, 0.03f});
  int rows = pickup ? 4 : 3;
  // Dividing by rows + 1 leaves equal gaps above, below and between. With height 0.14 and three
  // rows the step is 0.035, and the slats lie at -0.035, 0 and 0.035 from the centre.
  for (int i = 0; i < rows; ++i)
    B::Box(n, slats, {0, at.y - h / 2 + (i + 1) * h / (rows + 1), at.z + 0.02f},
           {w - 0.05f, 0.012f, 0.012f});
  for (int side : {1, -1})
    B::Bolt(n, {side * (w / 2 - 0.04f), at.y + h / 2, at.z}, {0, 1, 0});
}

}  // namespace

// Builds the shell with the ids it carries, then the parts themselves. Names in the childs lists
// are plain strings, so they must match the ids given to Part exactly; the difficulty count in
// CarTemplateAuthoring silently passes over a child that names no part.
void BuildBodywork(Builder& b, CarNode& group) {
  b.SetGroup(&group);
  const ModelPlan& s = b.plan;
  Frame f = MakeFrame(s);
  bool hatch = s.style == BodyStyle::Hatch;
  bool sedan = s.style == BodyStyle::Sedan;
  bool pickup = s.style == BodyStyle::Pickup;

  std::vector<std::string> onShell = {
      "hood",       "doorFL",     "doorFR",     "fenderFL",   "fenderFR", "roof",    "windshield",
      "headlightL", "headlightR", "taillightL", "taillightR", "grille",   "bumperF", "bumperR"};
  if (s.fourDoors) onShell.insert(onShell.end(), {"doorRL", "doorRR"});
  // The rear window is missing from this list because on a hatch it hangs on the tailgate. On a
  // sedan and a pickup it hangs on the shell.
  if (hatch) onShell.insert(onShell.end(), {"tailgate", "bumperFSport", "bumperRSport"});
  if (sedan)
    onShell.insert(onShell.end(),
                   {"bootLid", "rearWindow", "grilleChrome", "bumperFSport", "bumperRSport"});
  if (pickup) onShell.insert(onShell.end(), {"bed", "rearWindow", "bumperFSteel", "bumperRSteel"});
  Shell(b, f, onShell);

  {
    PartOptions o;
    o.distance = 3.5f;
    // A pickup's floor ends at the back of the cab, as the bed has a floor of its own. The two
    // frame rails below it run on under the bed.
    float back = pickup ? s.rearGlassZ : f.zR + 0.35f;
    float front = f.zF - 0.35f;
    CarNode& n =
        b.Part("floor", kBody, "floor", 280, 240, {0, f.yB + 0.02f, (front + back) / 2}, o);
    B::Box(n, "Underbody", {0, f.yB + 0.02f, (front + back) / 2},
           {s.width - 0.14f, 0.05f, front - back});
    if (pickup)
      for (int side : {1, -1})
        B::Box(n, "DarkMetal", {side * 0.42f, f.yB - 0.03f, (f.zF - 0.2f + f.zR + 0.1f) / 2},
               {0.1f, 0.14f, f.zF - f.zR - 0.3f});
    for (float z : {front - 0.1f, back + 0.1f})
      for (int side : {1, -1})
        B::Bolt(n, {side * (f.hw - 0.15f), f.yB - 0.005f, z}, {0, -1, 0});
  }
  {
    PartOptions o;
    o.distance = 2.6f;
    float len = f.zF - 0.12f - s.cowlZ;
    float w = s.width - 0.29f;
    // The node lies at the cowl, the hood's rear edge, and the panel reaches forward from it, so
    // turning about x lifts the end at the nose.
    CarNode& n = b.Part("hood", kBody, "hood", 240, 150, {0, s.hoodY, s.cowlZ}, o);
    n.opener = std::make_shared<CarNodeOpener>();
    n.opener->targetAngle = {-55, 0, 0};
    B::Rounded(n, "Body", {0, s.hoodY, s.cowlZ + len / 2}, {w, 0.04f, len}, 0.015f);
    for (int side : {1, -1})
      B::Bolt(n, {side * (w / 2 - 0.06f), s.hoodY + 0.02f, s.cowlZ + 0.06f}, {0, 1, 0});
  }
  for (int side : {1, -1}) {
    Fender(b, f, side);
    Door(b, f, side, "F", f.doorFront, f.doorRear);
    Mirror(b, f, side);
    // Starts 0.01 behind the front door's rear edge, which together with the door's own shortening
    // leaves a narrow gap between the two.
    if (s.fourDoors) Door(b, f, side, "R", f.doorRear - 0.01f, f.rearDoorRear);
  }
  {
    PartOptions o;
    o.distance = 3;
    o.parentChilds = true;
    // Uses the same condition as the block that builds the rack below; the two must agree, or the
    // roof names a part that is not there.
    if (!pickup) o.childs = {"roofRack"};
    float len = s.roofFrontZ - s.roofRearZ + 0.04f;
    Float3 at{0, s.roofY, (s.roofFrontZ + s.roofRearZ) / 2};
    CarNode& n = b.Part("roof", kBody, "roof", 330, 180, at, o);
    B::Rounded(n, "Body", at, {s.width - 0.14f, 0.06f, len}, 0.025f);
    for (float z : {s.roofFrontZ - 0.08f, s.roofRearZ + 0.08f})
      for (int side : {1, -1})
        B::Bolt(n, {side * (f.hw - 0.12f), s.roofY + 0.03f, z}, {0, 1, 0});
    if (!pickup) {
      PartOptions r;
      r.distance = 2.5f;
      CarNode& rack = b.Part("roofRack", kBody, "roofRack", 120, 30, {0, s.roofY + 0.07f, at.z}, r);
      for (int side : {1, -1}) {
        B::Box(rack, "Chrome", {side * (f.hw - 0.16f), s.roofY + 0.07f, at.z},
               {0.04f, 0.03f, len - 0.12f});
        for (float z : {s.roofFrontZ - 0.1f, s.roofRearZ + 0.1f}) {
          B::Box(rack, "Plastic", {side * (f.hw - 0.16f), s.roofY + 0.045f, z},
                 {0.05f, 0.04f, 0.05f});
          B::Bolt(rack, {side * (f.hw - 0.16f), s.roofY + 0.065f, z + 0.04f}, {0, 1, 0});
        }
      }
      // Two cross bars a quarter of the roof length from its middle: for a length of 1.2 they are
      // 0.3 ahead and 0.3 behind.
      for (float z : {at.z + len / 4, at.z - len / 4})
        B::Box(rack, "Plastic", {0, s.roofY + 0.095f, z}, {s.width - 0.3f, 0.025f, 0.05f});
    }
  }
  {
    PartOptions o;
    o.distance = 2.5f;
    CarNode& n = b.Part("windshield", kBody, "windshield", 150, 60,
                        {0, (s.hoodY + s.roofY) / 2, (s.cowlZ + s.roofFrontZ) / 2}, o);
    // The pane's lower edge is at hoodY + 0.03, the top of the shell's cowl panel, and its upper
    // end passes just under the roof.
    B::Slab(n, "Windows", {0, s.hoodY + 0.03f, s.cowlZ - 0.01f},
            {0, s.roofY - 0.01f, s.roofFrontZ + 0.02f}, s.width - 0.2f, 0.012f);
  }
  if (hatch) {
    // The rear edge of the roof. The tailgate and its window take the same point as their node
    // position, so the glass can turn together with the panel.
    Float3 hinge{0, s.roofY - 0.01f, s.roofRearZ};
    float bottom = f.yB + 0.42f;
    PartOptions o;
    o.childs = {"rearWindow", "spoiler"};
    o.parentChilds = true;
    o.distance = 2.5f;
    CarNode& n = b.Part("tailgate", kBody, "tailgate", 240, 120, hinge, o);
    n.opener = std::make_shared<CarNodeOpener>();
    n.opener->targetAngle = {80, 0, 0};
    for (int side : {1, -1})
      B::Slab(n, "Body", {side * (f.hw - 0.15f), hinge.y, hinge.z},
              {side * (f.hw - 0.13f), s.beltY, f.zR + 0.12f}, 0.08f, 0.04f);
    B::Box(n, "Body", {0, hinge.y - 0.02f, hinge.z - 0.02f}, {s.width - 0.28f, 0.05f, 0.06f});
    B::Box(n, "Body", {0, (bottom + s.beltY) / 2, f.zR + 0.1f},
           {s.width - 0.22f, s.beltY - bottom, 0.06f});
    B::Box(n, "Chrome", {0, s.beltY - 0.06f, f.zR + 0.065f}, {0.2f, 0.025f, 0.02f});
    for (int side : {1, -1})
      B::Bolt(n, {side * 0.4f, hinge.y + 0.02f, hinge.z + 0.02f}, {0, 1, 0});

    PartOptions g;
    g.distance = 2.2f;
    CarNode& w = b.Part("rearWindow", kBody, "rearWindow", 110, 45, hinge, g);
    B::Slab(w, "Windows", {0, hinge.y - 0.03f, hinge.z - 0.03f}, {0, s.beltY + 0.03f, f.zR + 0.14f},
            s.width - 0.34f, 0.012f);

    PartOptions sp;
    sp.distance = 1.8f;
    CarNode& spoiler =
        b.Part("spoiler", kBody, "spoiler", 110, 40, {0, s.roofY + 0.03f, s.roofRearZ - 0.08f}, sp);
    B::Add(spoiler, "wedge", "Body", {0, s.roofY + 0.04f, s.roofRearZ - 0.06f},
           {s.width - 0.3f, 0.07f, 0.28f});
    for (int side : {1, -1})
      B::Bolt(spoiler, {side * 0.45f, s.roofY + 0.02f, s.roofRearZ - 0.14f}, {0, 1, 0});
  }
  if (sedan) {
    Float3 hinge{0, s.deckY, s.rearGlassZ};
    PartOptions o;
    o.distance = 2.4f;
    // The hinge is at the foot of the rear glass and the lid reaches back from it, so the opening
    // angle has the opposite sign to the hood's.
    CarNode& n = b.Part("bootLid", kBody, "bootLid", 220, 120, hinge, o);
    n.opener = std::make_shared<CarNodeOpener>();
    n.opener->targetAngle = {60, 0, 0};
    float back = f.zR + 0.12f;
    B::Rounded(n, "Body", {0, s.deckY, (hinge.z + back) / 2},
               {s.width - 0.16f, 0.04f, hinge.z - back}, 0.015f);
    B::Box(n, "Body", {0, s.deckY - 0.1f, back}, {s.width - 0.22f, 0.2f, 0.04f});
    B::Box(n, "Chrome", {0, s.deckY - 0.12f, back - 0.025f}, {0.5f, 0.02f, 0.01f});
    for (int side : {1, -1})
      B::Bolt(n, {side * 0.45f, s.deckY + 0.02f, hinge.z - 0.05f}, {0, 1, 0});
  }
  if (sedan || pickup) {
    PartOptions g;
    g.distance = 2.2f;
    if (sedan) {
      // The glass follows the slope of the sedan's rear pillars, from the rear end of the roof to
      // the deck. The pickup's pane below stands upright in the cab's back.
      CarNode& w = b.Part("rearWindow", kBody, "rearWindow", 110, 45,
                          {0, (s.roofY + s.deckY) / 2, (s.roofRearZ + s.rearGlassZ) / 2}, g);
      B::Slab(w, "Windows", {0, s.roofY - 0.02f, s.roofRearZ}, {0, s.deckY + 0.02f, s.rearGlassZ},
              s.width - 0.3f, 0.012f);
    } else {
      Float3 at{0, (s.beltY + s.roofY) / 2, s.rearGlassZ + 0.075f};
      CarNode& w = b.Part("rearWindow", kBody, "rearWindow", 90, 40, at, g);
      B::Box(w, "Windows", at, {s.width - 0.4f, s.roofY - s.beltY - 0.1f, 0.012f});
    }
  }
  if (pickup) {
    // The floor lies below the tops of the tyres: with radius 0.35 it is at 0.58 and the tyre
    // reaches 0.70. The boxes over the rear axle, up to 0.80 in that case, hide the wheels inside
    // the bed.
    float bedFloor = 2 * f.R - 0.12f;
    float bedFront = s.rearGlassZ - 0.02f;
    float bedBack = f.zR + 0.06f;
    PartOptions o;
    o.childs = {"bedGate", "bedLiner", "rollBar"};
    o.parentChilds = true;
    o.distance = 3.5f;
    CarNode& n = b.Part("bed", kBody, "bed", 560, 240, {0, bedFloor, (bedFront + bedBack) / 2}, o);
    B::Box(n, "DarkMetal", {0, bedFloor - 0.03f, (bedFront + bedBack) / 2},
           {s.width - 0.1f, 0.05f, bedFront - bedBack});
    for (int side : {1, -1}) {
      // The shell leaves the pickup's rear wheels open, so the bed brings its own arched sides, up
      // to deck height.
      ArchedSide(n, f, side, f.zRA, bedFront, bedBack, s.deckY);
      B::Box(n, "Body", {side * (f.hw - 0.05f), s.deckY + 0.015f, (bedFront + bedBack) / 2},
             {0.12f, 0.03f, bedFront - bedBack});
      B::Box(n, "Body", {side * (f.hw - 0.25f), 2 * f.R + 0.02f, f.zRA}, {0.3f, 0.16f, 2 * f.arch});
    }
    B::Box(n, "Body", {0, (bedFloor + s.deckY) / 2, bedFront - 0.03f},
           {s.width - 0.1f, s.deckY - bedFloor, 0.05f});
    for (float z : {bedFront - 0.15f, bedBack + 0.15f})
      for (int side : {1, -1})
        B::Bolt(n, {side * (f.hw - 0.2f), bedFloor + 0.0f, z}, {0, 1, 0});

    PartOptions t;
    t.distance = 2.2f;
    // At the gate's lower edge. The panel rises from here, so a quarter turn lays it flat behind
    // the bed.
    Float3 hinge{0, bedFloor, bedBack - 0.01f};
    CarNode& gate = b.Part("bedGate", kBody, "bedGate", 200, 90, hinge, t);
    gate.opener = std::make_shared<CarNodeOpener>();
    gate.opener->targetAngle = {-90, 0, 0};
    B::Box(gate, "Body", {0, (bedFloor + s.deckY) / 2, hinge.z},
           {s.width - 0.14f, s.deckY - bedFloor, 0.05f});
    B::Box(gate, "Chrome", {0, s.deckY - 0.07f, hinge.z - 0.03f}, {0.22f, 0.04f, 0.015f});
    for (int side : {1, -1})
      B::Bolt(gate, {side * (f.hw - 0.07f), bedFloor + 0.04f, hinge.z},
              {static_cast<float>(side), 0, 0});

    PartOptions l;
    l.distance = 3;
    CarNode& liner = b.Part("bedLiner", kBody, "bedLiner", 90, 30,
                            {0, bedFloor + 0.005f, (bedFront + bedBack) / 2}, l);
    // The liner's underside is 0.0025 above the top of the bed floor, so the two surfaces do not
    // share a plane and flicker.
    B::Box(liner, "Plastic", {0, bedFloor + 0.005f, (bedFront + bedBack) / 2},
           {s.width - 0.24f, 0.015f, bedFront - bedBack - 0.1f});

    PartOptions r;
    r.distance = 2.6f;
    float barZ = bedFront - 0.12f;
    CarNode& bar = b.Part("rollBar", kBody, "rollBar", 170, 40, {0, s.deckY, barZ}, r);
    for (int side : {1, -1}) {
      // Each post starts on the bed's side rail, whose top is deckY + 0.03, and leans inwards. The
      // cross rod after the loop ends at the same two upper points, so change them together.
      B::Rod(bar, "Chrome", {side * (f.hw - 0.08f), s.deckY + 0.03f, barZ},
             {side * (f.hw - 0.14f), s.roofY + 0.02f, barZ}, 0.035f);
      B::Add(bar, "cylinder", "HeadLight", {side * 0.3f, s.roofY + 0.07f, barZ},
             {0.07f, 0.06f, 0.07f}, {90, 0, 0});
      B::Bolt(bar, {side * (f.hw - 0.08f), s.deckY + 0.035f, barZ + 0.05f}, {0, 1, 0});
    }
    B::Rod(bar, "Chrome", {f.hw - 0.14f, s.roofY + 0.02f, barZ},
           {-(f.hw - 0.14f), s.roofY + 0.02f, barZ}, 0.035f);
  }
  Bumper(b, f, true, "");
  // Each end gets a plain bumper and one special style. The style chosen here must match the names
  // in the shell's list: Steel for a pickup, Sport for the others.
  Bumper(b, f, true, pickup ? "Steel" : "Sport");
  Bumper(b, f, false, "");
  Bumper(b, f, false, pickup ? "Steel" : "Sport");
  Plate(b, f, true);
  Plate(b, f, false);
  Grille(b, f, "");
  // Only the sedan's shell lists grilleChrome, so only a sedan gets this second grille for the
  // slot.
  if (sedan) Grille(b, f, "Chrome");
  for (int side : {1, -1}) {
    Lamp(b, f, side, true);
    Lamp(b, f, side, false);
  }
}
