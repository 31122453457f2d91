// The chassis: front subframe with its arms, hubs, brakes and wheels in two styles, the rear
// axle, dampers, springs, steering, exhaust with two silencers, fuel tank and drive shaft.
#include <cmath>

#include "carmodels/Builder.h"

namespace {

using B = Builder;
constexpr auto kChassis = CarPart::Type::Chassis;

// Side is 1 for left, which is +x, and -1 for right, so (true, 1) gives "FL". The jacks in
// BuildModel spell their corners the same way. The other Corner below, which builds parts, is an
// overload told apart by its arguments.
std::string Corner(bool front, int side) {
  return std::string(front ? "F" : "R") + (side > 0 ? "L" : "R");
}

// Builds one wheel in one style. Corner calls it twice per corner, and both results go into the
// same slot with different ids, so a car can carry either.
void Wheel(Builder& b, bool front, int side, bool alloy) {
  const ModelPlan& s = b.plan;
  std::string slot = "wheel" + Corner(front, side);
  float R = s.wheelRadius;
  float z = front ? s.FrontAxleZ() : s.RearAxleZ();
  Float3 c{side * s.track / 2, R, z};
  PartOptions o;
  o.canLowered = false;
  o.distance = 1.3f;
  CarNode& n = b.Part(slot + (alloy ? "Alloy" : ""), kChassis, slot, alloy ? 150 : 75, 25, c, o);
  // The tyre fills the space from here out to R, with 0.01 extra thickness both ways. Minnow's
  // steel wheel has a rim of 0.168 and a tyre from 0.158 to 0.29, so it overlaps the rim and
  // leaves no gap. A larger alloy rim makes the tyre thinner.
  float rim = R * (alloy ? 0.68f : 0.6f);
  float w = s.tyreWidth;
  // The tyre: a flattened ring turned onto the axle.
  B::Add(n, "torus", "Rubber", c, {w / 2, (R - rim) / 2 + 0.01f, 0}, {0, 0, 90}, (R + rim) / 2);
  // Signed distance from the wheel's centre to its outer face, so adding it moves outwards on both
  // sides of the car. For Minnow it is 0.0693 on the left and -0.0693 on the right.
  float face = side * (w * 0.42f);
  if (alloy) {
    B::DiscX(n, "DarkMetal", {c.x - face * 0.2f, R, z}, rim * 0.97f, w * 0.7f);
    // Each bar passes through the hub from rim to rim, so five of them 36 degrees apart look like
    // ten spokes.
    for (int i = 0; i < 5; ++i)
      B::Box(n, "Wheels", {c.x + face * 0.85f, R, z}, {0.025f, rim * 1.9f, 0.05f},
             {i * 36.0f, 0, 0});
    B::Add(n, "torus", "Wheels", {c.x + face * 0.9f, R, z}, {0.02f, 0.015f, 0}, {0, 0, 90},
           rim - 0.01f);
    B::DiscX(n, "Chrome", {c.x + face, R, z}, 0.045f, 0.02f);
  } else {
    B::DiscX(n, "Wheels", {c.x, R, z}, rim, w * 0.85f);
    B::DiscX(n, "Chrome", {c.x + face, R, z}, rim * 0.55f, 0.03f);
  }
  for (int i = 0; i < 4; ++i) {
    // Starts at 45 degrees and steps by 90, in radians, which puts the four bolts on a circle of
    // radius 0.06 at the corners of a square. The wheel styles share the pattern.
    float a = 0.785398f + i * 1.570796f;
    B::Bolt(n, {c.x + face * 1.05f, R + 0.06f * std::cos(a), z + 0.06f * std::sin(a)},
            {static_cast<float>(side), 0, 0});
  }
}

void Corner(Builder& b, bool front, int side, std::vector<std::string>& hubs) {
  const ModelPlan& s = b.plan;
  std::string corner = Corner(front, side);
  float R = s.wheelRadius;
  float z = front ? s.FrontAxleZ() : s.RearAxleZ();
  // Across the car the parts are stacked from the outside in, measured from the wheel's centre:
  // brake 0.045, hub 0.1, shock 0.27. On Minnow's left side that is 0.69 for the wheel, then
  // 0.645, 0.59 and 0.42.
  float hubX = side * (s.track / 2 - 0.1f);
  hubs.push_back("hub" + corner);
  {
    PartOptions o;
    // Lists both wheel styles, so the hub knows whichever one is fitted. The ids must be spelled
    // as Wheel builds them.
    o.childs = {"brake" + corner, "wheel" + corner, "wheel" + corner + "Alloy"};
    // Wheels, brakes, shocks, arms, steering rack, rear axle and leaf springs carry the same
    // setting. Keep it equal along this chain, or connected parts would be treated differently.
    o.canLowered = false;
    o.distance = 1.2f;
    CarNode& n = b.Part("hub" + corner, kChassis, "hub" + corner, 65, 60, {hubX, R, z}, o);
    B::DiscX(n, "DarkMetal", {hubX, R, z}, 0.09f, 0.1f);
    B::Box(n, "DarkMetal", {hubX - side * 0.04f, R, z}, {0.05f, 0.26f, 0.08f});
    B::Bolt(n, {hubX - side * 0.04f, R + 0.13f, z}, {0, 1, 0});
    B::Bolt(n, {hubX - side * 0.04f, R - 0.13f, z}, {0, -1, 0});
  }
  {
    PartOptions o;
    o.canLowered = false;
    o.distance = 1.1f;
    float x = side * (s.track / 2 - 0.045f);
    CarNode& n =
        b.Part("brake" + corner, kChassis, "brake" + corner, front ? 65 : 50, 45, {x, R, z}, o);
    // Only the hatch's rear wheels take the other branch, a thicker disc with no caliper. Both
    // radii, 0.55 and 0.5 of R, stay below the steel rim's 0.6 R, so the brake fits behind either
    // wheel.
    if (front || s.style != BodyStyle::Hatch) {
      B::DiscX(n, "Metal", {x, R, z}, R * 0.55f, 0.025f);
      B::Box(n, "Caliper", {x - side * 0.01f, R + R * 0.38f, z - 0.06f}, {0.06f, 0.1f, 0.09f},
             {-25, 0, 0});
      B::Bolt(n, {x - side * 0.01f, R + R * 0.38f + 0.05f, z - 0.08f}, {0, 1, 0});
    } else {
      B::DiscX(n, "Metal", {x, R, z}, R * 0.5f, 0.07f);
      B::Bolt(n, {x, R + R * 0.5f, z}, {0, 1, 0});
    }
  }
  Wheel(b, front, side, false);
  Wheel(b, front, side, true);
  {
    PartOptions o;
    o.canLowered = false;
    o.distance = 1.4f;
    float x = side * (s.track / 2 - 0.27f);
    // In front the shock ends 0.08 under the hood. At the rear the lower of two limits wins, the
    // belt line or a height above the tyre: Minnow takes 0.78 from the belt, while Bramble takes
    // 1.01 from the wheel because its belt would allow 1.05.
    float top = front ? s.hoodY - 0.08f : std::fmin(s.beltY - 0.15f, 2 * R + 0.25f);
    CarNode& n = b.Part("shock" + corner, kChassis, "shock" + corner, 70, 40,
                        {x, (R + top) / 2, z - 0.06f}, o);
    B::Rod(n, "Metal", {x, R * 0.8f, z - 0.06f}, {x, top, z - 0.06f}, 0.022f);
    // A thicker rod around the damper stands for the coil. It stops 0.1 above the lower end and
    // 0.08 below the upper one, so the damper shows at both ends.
    B::Rod(n, "Spring", {x, R * 0.8f + 0.1f, z - 0.06f}, {x, top - 0.08f, z - 0.06f}, 0.05f);
    B::Bolt(n, {x, top + 0.01f, z - 0.06f}, {0, 1, 0});
    B::Bolt(n, {x, R * 0.8f - 0.01f, z - 0.06f}, {0, -1, 0});
  }
}

// A lower arm from the subframe out to the hub. Its node is turned so that its own z axis
// points outwards and its x axis along the car: it tilts about x with the suspension height.
void Arm(Builder& b, int side) {
  const ModelPlan& s = b.plan;
  std::string id = std::string("armF") + (side > 0 ? "L" : "R");
  float inner = 0.3f;
  // Chosen so that the outer end lands at the hub's x, track / 2 - 0.1. Minnow's arm is 0.29 long
  // and Bramble's 0.39; a track of 0.8 or less would leave no arm at all.
  float len = s.track / 2 - 0.1f - inner;
  PartOptions o;
  o.childs = {"hubF" + std::string(side > 0 ? "L" : "R"),
              "shockF" + std::string(side > 0 ? "L" : "R")};
  o.canLowered = false;
  o.canRotate = true;
  // Degrees about the arm's own x axis. At 6 degrees the end of Minnow's 0.29 arm rises or drops
  // about 0.03.
  o.angleRange = {-6, 6};
  o.distance = 1.5f;
  CarNode& n =
      b.Part(id, kChassis, id, 85, 60, {side * inner, s.wheelRadius * 0.8f, s.FrontAxleZ()}, o);
  // Turns the node's z axis towards +x on the left and -x on the right. From here on, shapes must
  // be given in the node's own axes, which is why the box is filled in by hand and the bolts use
  // BoltLocal, unlike the other parts with their car coordinates.
  n.rotation = {0, side * 90.0f, 0};
  CarMeshPrimitive m;
  m.shape = "box";
  m.material = "DarkMetal";
  m.size = {0.22f, 0.05f, len};
  // Half the length outwards, so the box begins at the pivot and the arm swings about its inner
  // end rather than its middle.
  m.position = {0, 0, len / 2};
  n.meshes.push_back(m);
  for (float x : {-0.07f, 0.07f})
    B::BoltLocal(n, {x, 0.03f, 0.04f}, {0, 1, 0}, {0, 1, 0});
}

}  // namespace

void BuildRunningGear(Builder& b, CarNode& group) {
  b.SetGroup(&group);
  const ModelPlan& s = b.plan;
  float R = s.wheelRadius;
  float zFA = s.FrontAxleZ();
  float zRA = s.RearAxleZ();
  bool pickup = s.style == BodyStyle::Pickup;
  {
    PartOptions o;
    // The front hangs together by ids: subframe to arms and rack, arm to hub and shock, hub to
    // brake and wheels. Renaming one part means changing its parent's list too.
    o.childs = {"armFL", "armFR", "steeringRack"};
    o.distance = 2;
    CarNode& n = b.Part("subframeF", kChassis, "subframeF", 240, 200, {0, R * 0.85f, zFA}, o);
    B::Box(n, "DarkMetal", {0, R * 0.85f, zFA}, {0.7f, 0.08f, 0.22f});
    for (int side : {1, -1}) {
      // The rails run from 0.475 behind the axle to 0.275 ahead of it. The bolts below lie on
      // their underside, close to each end.
      B::Box(n, "DarkMetal", {side * 0.32f, R * 0.85f + 0.02f, zFA - 0.1f}, {0.08f, 0.08f, 0.75f});
      B::Bolt(n, {side * 0.32f, R * 0.85f - 0.02f, zFA - 0.42f}, {0, -1, 0});
      B::Bolt(n, {side * 0.32f, R * 0.85f - 0.02f, zFA + 0.2f}, {0, -1, 0});
    }
  }
  for (int side : {1, -1})
    Arm(b, side);
  {
    PartOptions o;
    o.canLowered = false;
    o.distance = 1.6f;
    float y = R + 0.04f;
    float z = zFA - 0.14f;
    CarNode& n = b.Part("steeringRack", kChassis, "steeringRack", 160, 90, {0, y, z}, o);
    B::Rod(n, "Metal", {-0.36f, y, z}, {0.36f, y, z}, 0.03f);
    for (int side : {1, -1}) {
      // A thin rod links each end of the rack to a point near the hub, 0.04 lower and slightly
      // further forward. It uses the track, so it reaches the wheels on all models.
      B::Rod(n, "Metal", {side * 0.36f, y, z}, {side * (s.track / 2 - 0.12f), R, zFA - 0.1f},
             0.012f);
      B::Bolt(n, {side * 0.2f, y + 0.03f, z}, {0, 1, 0});
    }
  }
  std::vector<std::string> hubs;
  for (int side : {1, -1})
    Corner(b, true, side, hubs);
  {
    PartOptions o;
    o.childs = {"hubRL", "hubRR", "shockRL", "shockRR"};
    // Must follow the same condition as the block that builds the leaf springs further down, so
    // that the axle lists no springs on cars without them.
    if (pickup) o.childs.insert(o.childs.end(), {"leafSpringRL", "leafSpringRR"});
    o.canLowered = false;
    o.distance = 2.4f;
    CarNode& n = b.Part("axleR", kChassis, "axleR", pickup ? 420 : 300, 240, {0, R, zRA}, o);
    // The hatch has a plain beam with two arms reaching 0.5 forward. The others get a tube with a
    // rounded housing in the middle, which is where the drive shaft ends, and that part is built
    // under the matching condition.
    if (s.style == BodyStyle::Hatch) {
      B::Box(n, "DarkMetal", {0, R, zRA}, {s.track - 0.4f, 0.09f, 0.12f});
      for (int side : {1, -1})
        B::Box(n, "DarkMetal", {side * (s.track / 2 - 0.25f), R + 0.02f, zRA + 0.25f},
               {0.07f, 0.07f, 0.5f});
    } else {
      B::Rod(n, "DarkMetal", {-(s.track / 2 - 0.12f), R, zRA}, {s.track / 2 - 0.12f, R, zRA},
             0.05f);
      B::Rounded(n, "DarkMetal", {0, R, zRA}, {0.26f, 0.24f, 0.26f}, 0.08f);
    }
    for (int side : {1, -1})
      B::Bolt(n, {side * (s.track / 2 - 0.35f), R + 0.07f, zRA}, {0, 1, 0});
  }
  for (int side : {1, -1})
    Corner(b, false, side, hubs);
  if (pickup) {
    for (int side : {1, -1}) {
      std::string id = std::string("leafSpringR") + (side > 0 ? "L" : "R");
      PartOptions o;
      o.canLowered = false;
      o.distance = 1.8f;
      float x = side * (s.track / 2 - 0.3f);
      CarNode& n = b.Part(id, kChassis, id, 110, 60, {x, R - 0.07f, zRA}, o);
      // The leaves are 1.1, 0.85 and 0.6 long, each 0.02 below the one before. At 0.018 thick they
      // leave a small gap and stay visible as separate leaves. The bolts at 0.54 sit just inside
      // the ends of the longest.
      for (int leaf = 0; leaf < 3; ++leaf)
        B::Box(n, "Spring", {x, R - 0.07f - leaf * 0.02f, zRA},
               {0.07f, 0.018f, 1.1f - leaf * 0.25f});
      B::Bolt(n, {x, R - 0.05f, zRA + 0.54f}, {0, 1, 0});
      B::Bolt(n, {x, R - 0.05f, zRA - 0.54f}, {0, 1, 0});
    }
  }
  {
    PartOptions o;
    o.childs = {"muffler", "mufflerSport"};
    o.distance = 2.6f;
    float x = 0.25f;
    float y = s.rideHeight - 0.04f;
    float front = zFA - 0.1f;
    // The pipe stops 0.35 ahead of the rear axle. The rest belongs to the muffler, which brings
    // its own connecting piece from this point, so both must use the same end.
    float back = zRA + 0.35f;
    CarNode& n =
        b.Part("exhaustPipe", kChassis, "exhaustPipe", 95, 60, {x, y, (front + back) / 2}, o);
    B::Rod(n, "Metal", {x, y, front}, {x, y, back}, 0.028f);
    B::Rounded(n, "Metal", {x, y, front - 0.5f}, {0.16f, 0.1f, 0.4f}, 0.04f);
    B::Bolt(n, {x, y - 0.03f, front - 0.15f}, {0, -1, 0});
    B::Bolt(n, {x, y - 0.03f, back + 0.1f}, {0, -1, 0});
    // Both silencers sit at the same spot in the slot "muffler". The sport one is wider, costs
    // twice as much and has two tailpipes where the plain one has a single, thinner pipe.
    for (bool sport : {false, true}) {
      PartOptions m;
      m.distance = 1.6f;
      Float3 at{x + 0.05f, y, zRA - 0.2f};
      CarNode& muffler = b.Part(sport ? "mufflerSport" : "muffler", kChassis, "muffler",
                                sport ? 150 : 75, 45, at, m);
      B::Rounded(muffler, "Metal", at, {sport ? 0.36f : 0.28f, sport ? 0.16f : 0.14f, 0.45f},
                 0.06f);
      B::Rod(muffler, "Metal", {x, y, back}, {at.x, y, at.z + 0.22f}, 0.028f);
      // Tailpipes end 0.04 ahead of the car's rear face, so they follow the length of each model
      // and do not stick out behind.
      float tipZ = s.RearZ() + 0.04f;
      for (float dx : sport ? std::vector<float>{0.05f, 0.16f} : std::vector<float>{0.12f})
        B::Rod(muffler, "Chrome", {at.x + dx, y, at.z - 0.2f}, {at.x + dx, y + 0.01f, tipZ},
               sport ? 0.035f : 0.025f);
      B::Bolt(muffler, {at.x, y - 0.08f, at.z}, {0, -1, 0});
    }
  }
  {
    PartOptions o;
    o.distance = 2;
    Float3 at{-0.15f, s.rideHeight + 0.0f, zRA + 0.6f};
    // On a pickup the tank moves between the axles and to the -x side, away from the exhaust at x
    // = 0.25. Its shape changes to match, narrow and long at 0.4 by 0.8 instead of 0.75 by 0.42.
    if (pickup) at = {-(s.HalfW() - 0.45f), s.rideHeight - 0.02f, (zRA + zFA) / 2 - 0.2f};
    CarNode& n = b.Part("fuelTank", kChassis, "fuelTank", 120, 60, at, o);
    B::Rounded(n, "DarkMetal", at, {pickup ? 0.4f : 0.75f, 0.18f, pickup ? 0.8f : 0.42f}, 0.05f);
    B::Bolt(n, {at.x + 0.12f, at.y - 0.09f, at.z}, {0, -1, 0});
    B::Bolt(n, {at.x - 0.12f, at.y - 0.09f, at.z}, {0, -1, 0});
  }
  // Left out on the hatch, whose rear beam has no housing to drive. The shaft falls 0.04 towards
  // the rear and ends 0.01 ahead of the axle housing, so a change to the housing's depth needs one
  // here too.
  if (s.style != BodyStyle::Hatch) {
    PartOptions o;
    o.distance = 2.4f;
    float front = s.cowlZ - 0.45f;
    CarNode& n =
        b.Part("driveshaft", kChassis, "driveshaft", 150, 60, {0, R + 0.03f, (front + zRA) / 2}, o);
    B::Rod(n, "Metal", {0, R + 0.06f, front}, {0, R + 0.02f, zRA + 0.14f}, 0.035f);
    B::Bolt(n, {0, R - 0.0f, zRA + 0.16f}, {0, -1, 0});
    B::Bolt(n, {0, R + 0.02f, front + 0.02f}, {0, -1, 0});
  }
}
