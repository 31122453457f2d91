// The engine bay: block with head, covers, manifolds in two intake styles sharing one air
// filter, the accessories on the front with one belt over two pulleys, radiator, battery and
// gearbox. All of it sits under the engine node, which shakes while the engine runs.
#include <cmath>

#include "carmodels/Builder.h"

namespace {

using B = Builder;
constexpr auto kEngine = CarPart::Type::Engine;

// The cylinder shape stands upright with its length in the y size, so a quarter turn about x lays
// it along z, the way the block runs. Calls that need an upright one, such as the air filter, go
// to B::Add directly without the turn.
void Cylinder(CarNode& n, const std::string& mat, Float3 c, float radius, float length) {
  B::Add(n, "cylinder", mat, c, {radius, length, radius}, {90, 0, 0});  // along z
}

}  // namespace

void BuildEngine(Builder& b, CarNode& group) {
  // Has to run before the first Part call. BuildModel hands the same Builder to the bodywork, the
  // chassis and the engine in turn, so each of them points it at its own group first.
  b.SetGroup(&group);
  const ModelPlan& s = b.plan;
  int cyl = s.cylinders;
  float eZ = (s.cowlZ + s.FrontZ() - 0.3f) / 2 + 0.02f;
  float eY = s.rideHeight + 0.06f;
  float bw = 0.42f;
  // Low enough that the valve cover clears the hood.
  float bh = std::fmin(0.32f, s.hoodY - 0.24f - eY);
  // 0.5 long for four cylinders and 0.7 for six. Nearly everything below is placed as a fraction
  // of this length, so it follows the cylinder count.
  float bl = 0.1f * cyl + 0.1f;
  // When the hood limits bh, the head's top ends 0.12 under the hood and the valve cover's top
  // 0.04 under it. Minnow: eY 0.26, bh 0.30, headY 0.62, headTop 0.68, cover top 0.76, hood 0.80.
  float headY = eY + bh + 0.06f;
  float headTop = headY + 0.06f;
  float front = eZ + bl / 2;
  float big = cyl > 4 ? 1.35f : 1.0f;  // a six costs more to rebuild
  {
    PartOptions o;
    // These are part ids, the first argument of Part, and not the slot names in its third. Both
    // intakes therefore appear under the head by their own ids although they share the slot
    // "intake".
    o.childs = {"head", "oilPan", "alternator", "waterPump", "starter"};
    o.distance = 2;
    // Only the first of the two numbers grows with the engine: 900 becomes 1215 for a six, while
    // 360 stays. The head and the gearbox are scaled the same way.
    CarNode& n = b.Part("block", kEngine, "block", static_cast<int>(900 * big), 360,
                        {0, eY + bh / 2, eZ}, o);
    B::Rounded(n, "EngineBlock", {0, eY + bh / 2, eZ}, {bw, bh, bl}, 0.03f);
    Cylinder(n, "Metal", {0, eY + 0.1f, front + 0.03f}, 0.08f, 0.04f);
    for (int side : {1, -1})
      for (float dz : {-0.35f, 0.35f})
        B::Bolt(n, {side * bw / 2, eY + 0.06f, eZ + dz * bl}, {static_cast<float>(side), 0, 0});
  }
  {
    PartOptions o;
    o.childs = {"valveCover", "intake", "intakeSport", "exhaustManifold", "ignitionCoil"};
    o.distance = 1.6f;
    CarNode& n =
        b.Part("head", kEngine, "head", static_cast<int>(460 * big), 300, {0, headY, eZ}, o);
    B::Box(n, "Metal", {0, headY, eZ}, {bw * 0.9f, 0.12f, bl * 0.95f});
    // Three rows of bolts for four cylinders, four rows for six. The spacing below divides by rows
    // - 1, so the plan needs at least two cylinders.
    int rows = cyl / 2 + 1;
    for (int i = 0; i < rows; ++i) {
      float z = eZ - bl * 0.45f + i * (bl * 0.9f) / (rows - 1);
      for (int side : {1, -1})
        B::Bolt(n, {side * (bw * 0.45f - 0.02f), headTop, z}, {0, 1, 0});
    }
  }
  {
    PartOptions o;
    o.distance = 1.2f;
    CarNode& n = b.Part("valveCover", kEngine, "valveCover", 60, 30, {0, headTop + 0.04f, eZ}, o);
    B::Rounded(n, "EngineAccent", {0, headTop + 0.04f, eZ}, {bw * 0.62f, 0.08f, bl * 0.88f}, 0.03f);
    B::Add(n, "cylinder", "Plastic", {0.05f, headTop + 0.09f, eZ + bl * 0.25f},
           {0.03f, 0.03f, 0.03f});
    for (float dz : {-0.4f, 0.4f})
      for (int side : {1, -1})
        B::Bolt(n, {side * bw * 0.28f, headTop + 0.085f, eZ + dz * bl}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1;
    // The coil normally sits 0.1 above the head, but a low hood pulls it down. Minnow takes 0.68
    // from the hood rather than 0.78; Bramble keeps 0.94, since its hood would allow 0.98.
    Float3 at{bw * 0.3f, std::fmin(headTop + 0.1f, s.hoodY - 0.12f), eZ - bl * 0.3f};
    CarNode& n = b.Part("ignitionCoil", kEngine, "ignitionCoil", 50, 20, at, o);
    B::Box(n, "Plastic", at, {0.08f, 0.1f, 0.08f});
    for (int i = 0; i < cyl; ++i) {
      // Spreads the cylinders evenly over the middle 80 percent of the block. The intake and
      // exhaust runners repeat this formula, so leads and pipes line up by cylinder; alter all
      // three together. It divides by cyl - 1, so one cylinder would not work.
      float z = eZ - bl * 0.4f + i * (bl * 0.8f) / (cyl - 1);
      B::Rod(n, "Rubber", {at.x, at.y + 0.03f, at.z}, {0.0f, headTop + 0.09f, z}, 0.006f);
    }
    B::Bolt(n, {at.x, at.y + 0.05f, at.z}, {0, 1, 0});
  }
  // Both styles are built in the same place and share the slot "intake"; the variants in
  // GameModels name one of the two ids. The sport one differs in price, material and pipe
  // thickness only, so the bolts fit both.
  for (bool sport : {false, true}) {
    PartOptions o;
    o.childs = {"airFilter"};
    o.distance = 1.3f;
    float px = -(bw / 2 + 0.13f);
    float py = headY + 0.06f;
    CarNode& n = b.Part(sport ? "intakeSport" : "intake", kEngine, "intake", sport ? 240 : 130, 60,
                        {px, py, eZ}, o);
    const char* mat = sport ? "Chrome" : "Metal";
    Cylinder(n, mat, {px, py, eZ}, sport ? 0.06f : 0.05f, bl);
    for (int i = 0; i < cyl; ++i) {
      float z = eZ - bl * 0.4f + i * (bl * 0.8f) / (cyl - 1);
      // Each runner climbs 0.06 from the side of the head to the plenum and ends 0.03 short of its
      // axis, inside the tube, so no gap shows.
      B::Rod(n, mat, {-bw * 0.42f, headY, z}, {px + 0.03f, py, z}, sport ? 0.022f : 0.018f);
    }
    B::Bolt(n, {px, py + 0.06f, eZ - bl * 0.45f}, {0, 1, 0});
    B::Bolt(n, {px, py + 0.06f, eZ + bl * 0.45f}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1;
    // Built once, after the loop, because both intakes list it as a child. It shares their x, and
    // its height is capped by the hood: 0.70 instead of 0.82 on Minnow.
    Float3 at{-(bw / 2 + 0.13f), std::fmin(headY + 0.2f, s.hoodY - 0.1f), eZ + bl * 0.15f};
    CarNode& n = b.Part("airFilter", kEngine, "airFilter", 30, 15, at, o);
    B::Add(n, "cylinder", "Plastic", at, {0.13f, 0.07f, 0.13f});
    B::Add(n, "cylinder", "Metal", {at.x, at.y + 0.04f, at.z}, {0.1f, 0.01f, 0.1f});
    B::Bolt(n, {at.x, at.y + 0.045f, at.z}, {0, 1, 0});
  }
  // Decides two things that must agree: whether the manifold lists a turbo as its child, and
  // whether the part is built further down. Splitting the condition could leave a child id with no
  // part behind it.
  bool turbo = s.style == BodyStyle::Hatch;
  {
    PartOptions o;
    if (turbo) o.childs = {"turbo"};
    o.distance = 1.3f;
    float x = bw / 2 + 0.06f;
    CarNode& n =
        b.Part("exhaustManifold", kEngine, "exhaustManifold", 120, 90, {x, headY - 0.04f, eZ}, o);
    for (int i = 0; i < cyl; ++i) {
      float z = eZ - bl * 0.4f + i * (bl * 0.8f) / (cyl - 1);
      // All runners end at one point low beside the block, and the down pipe starts from exactly
      // that point. Move the two together or the manifold comes apart.
      B::Rod(n, "CastIron", {bw * 0.44f, headY - 0.02f, z}, {x + 0.05f, eY + 0.12f, eZ - bl * 0.2f},
             0.025f);
    }
    B::Rod(n, "CastIron", {x + 0.05f, eY + 0.12f, eZ - bl * 0.2f},
           {x + 0.05f, s.rideHeight, eZ - bl * 0.5f}, 0.035f);
    B::Bolt(n, {x, headY + 0.02f, eZ - bl * 0.3f}, {0, 1, 0});
    B::Bolt(n, {x, headY + 0.02f, eZ + bl * 0.3f}, {0, 1, 0});
  }
  if (turbo) {
    PartOptions o;
    o.distance = 1.1f;
    Float3 at{bw / 2 + 0.16f, eY + 0.2f, eZ - bl * 0.1f};
    CarNode& n = b.Part("turbo", kEngine, "turbo", 420, 120, at, o);
    Cylinder(n, "Metal", at, 0.08f, 0.1f);
    // Continues the housing without a gap: the first cylinder ends 0.05 ahead of the centre, and
    // this one, 0.08 long around 0.09, begins there.
    Cylinder(n, "Chrome", {at.x, at.y, at.z + 0.09f}, 0.06f, 0.08f);
    B::Bolt(n, {at.x, at.y + 0.08f, at.z}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1.3f;
    CarNode& n = b.Part("oilPan", kEngine, "oilPan", 70, 40, {0, eY - 0.04f, eZ}, o);
    // Reaches from 0.09 below eY to 0.01 above it, so it overlaps the block's underside slightly.
    // The bolts sit on its lower face and point down.
    B::Rounded(n, "DarkMetal", {0, eY - 0.04f, eZ}, {bw * 0.8f, 0.1f, bl * 0.9f}, 0.03f);
    for (float dz : {-0.4f, 0.4f})
      for (int side : {1, -1})
        B::Bolt(n, {side * bw * 0.35f, eY - 0.09f, eZ + dz * bl}, {0, -1, 0});
  }
  {
    PartOptions o;
    o.childs = {"belt"};
    o.distance = 1;
    Float3 at{bw / 2 + 0.03f, eY + bh * 0.8f, front - 0.04f};
    CarNode& n = b.Part("alternator", kEngine, "alternator", 170, 60, at, o);
    Cylinder(n, "Metal", at, 0.065f, 0.12f);
    // The pulley lies at front + 0.05, the same plane as the water pump's pulley and the belt. All
    // three must keep that z for the belt to run over them.
    Cylinder(n, "Metal", {at.x, at.y, front + 0.05f}, 0.04f, 0.03f);
    B::Bolt(n, {at.x, at.y + 0.065f, at.z}, {0, 1, 0});
    B::Bolt(n, {at.x - 0.06f, at.y - 0.04f, at.z}, {-1, 0, 0});
  }
  {
    PartOptions o;
    o.childs = {"belt", "fan"};
    o.distance = 1;
    Float3 at{0, eY + bh * 0.7f, front + 0.03f};
    CarNode& n = b.Part("waterPump", kEngine, "waterPump", 85, 50, at, o);
    Cylinder(n, "Metal", at, 0.05f, 0.06f);
    Cylinder(n, "Metal", {0, at.y, front + 0.05f}, 0.06f, 0.03f);
    B::Bolt(n, {0.04f, at.y + 0.05f, at.z}, {0, 1, 0});
    B::Bolt(n, {-0.04f, at.y + 0.05f, at.z}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1;
    Float3 at{bw * 0.2f, eY + 0.2f, front + 0.05f};
    CarNode& n = b.Part("belt", kEngine, "belt", 20, 10, at, o);
    // A plain ring of radius 0.15 turned to face forwards. Its centre is set by hand and not
    // worked out from the pulleys, so moving the alternator or the pump means adjusting this too.
    B::Add(n, "torus", "Rubber", at, {0.012f, 0.006f, 0}, {90, 0, 0}, 0.15f);
  }
  {
    PartOptions o;
    o.distance = 1.2f;
    // Same x and height as the water pump, 0.07 further forward, so the fan turns on the pump's
    // axis.
    Float3 at{0, eY + bh * 0.7f, front + 0.1f};
    CarNode& n = b.Part("fan", kEngine, "fan", 45, 20, at, o);
    Cylinder(n, "Plastic", at, 0.04f, 0.04f);
    // Each box runs through the hub and shows as two blades. Six boxes 30 degrees apart cover the
    // half turn and give twelve blades; going on to 360 degrees would only draw them twice.
    for (int i = 0; i < 6; ++i)
      B::Box(n, "Plastic", at, {0.05f, 0.34f, 0.01f}, {0, 0, i * 30.0f});
    B::Bolt(n, {0.02f, at.y + 0.02f, at.z + 0.02f}, {0, 0, 1});
    B::Bolt(n, {-0.02f, at.y - 0.02f, at.z + 0.02f}, {0, 0, 1});
  }
  {
    PartOptions o;
    o.distance = 1;
    Float3 at{-(bw / 2 + 0.05f), eY + 0.05f, eZ - bl / 2 + 0.06f};
    CarNode& n = b.Part("starter", kEngine, "starter", 130, 50, at, o);
    Cylinder(n, "Metal", at, 0.05f, 0.18f);
    Cylinder(n, "Metal", {at.x - 0.04f, at.y + 0.06f, at.z}, 0.025f, 0.12f);
    B::Bolt(n, {at.x, at.y + 0.05f, at.z + 0.06f}, {0, 1, 0});
    B::Bolt(n, {at.x, at.y + 0.05f, at.z - 0.06f}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1.8f;
    // Makes the core end 0.10 under the hood, leaving room for the top tank, whose upper face is
    // 0.055 under it. On Minnow the core is 0.42 high and reaches 0.70, and the tank ends at
    // 0.745.
    float h = s.hoodY - eY - 0.12f;
    Float3 at{0, eY + h / 2 + 0.02f, s.FrontZ() - 0.27f};
    CarNode& n = b.Part("radiator", kEngine, "radiator", 160, 90, at, o);
    B::Box(n, "Radiator", at, {s.width * 0.55f, h, 0.05f});
    B::Box(n, "Plastic", {0, at.y + h / 2 + 0.02f, at.z}, {s.width * 0.55f, 0.05f, 0.07f});
    B::Rod(n, "Rubber", {0.15f, at.y + h / 2, at.z - 0.03f}, {0.05f, headY, front}, 0.02f);
    for (int side : {1, -1})
      B::Bolt(n, {side * s.width * 0.25f, at.y + h / 2 + 0.045f, at.z}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1;
    Float3 at{-(s.HalfW() - 0.35f), eY + 0.18f, s.cowlZ + 0.2f};
    CarNode& n = b.Part("battery", kEngine, "battery", 95, 20, at, o);
    B::Box(n, "Battery", at, {0.24f, 0.18f, 0.17f});
    B::Add(n, "cylinder", "TerminalRed", {at.x + 0.07f, at.y + 0.1f, at.z},
           {0.015f, 0.03f, 0.015f});
    B::Add(n, "cylinder", "Plastic", {at.x - 0.07f, at.y + 0.1f, at.z}, {0.015f, 0.03f, 0.015f});
    B::Bolt(n, {at.x, at.y + 0.09f, at.z - 0.07f}, {0, 1, 0});
  }
  {
    PartOptions o;
    o.distance = 1.8f;
    // Placed from the rear face of the block, so a longer engine pushes it back. The wide front
    // section begins 0.01 behind the block, and the narrow rear section overlaps it by 0.04, so
    // the two read as one casing.
    Float3 at{0, eY + 0.12f, eZ - bl / 2 - 0.2f};
    CarNode& n = b.Part("gearbox", kEngine, "gearbox", static_cast<int>(620 * big), 300, at, o);
    B::Rounded(n, "Metal", {0, at.y + 0.02f, at.z + 0.1f}, {0.34f, 0.3f, 0.18f}, 0.06f);
    B::Rounded(n, "Metal", {0, at.y - 0.02f, at.z - 0.1f}, {0.24f, 0.2f, 0.3f}, 0.05f);
    for (int side : {1, -1}) {
      B::Bolt(n, {side * 0.15f, at.y + 0.17f, at.z + 0.18f}, {0, 1, 0});
      B::Bolt(n, {side * 0.1f, at.y + 0.08f, at.z - 0.2f}, {0, 1, 0});
    }
  }
}
