// The three car models of the game as compact descriptions, and the assembly of a model's
// tree: the root with the car's camera points, the body, chassis and engine groups, the
// ground shadow and the jack stands.
#include <cmath>

#include "carmodels/Builder.h"

namespace {

// These ids must match what Wheel in RunningGear.cpp builds: "wheel" plus the corner, with "Alloy"
// added for the second style. A typo here would name a part that does not exist.
const std::vector<std::string> kSteelWheels = {"wheelFL", "wheelFR", "wheelRL", "wheelRR"};
const std::vector<std::string> kAlloyWheels = {"wheelFLAlloy", "wheelFRAlloy", "wheelRLAlloy",
                                               "wheelRRAlloy"};

// Takes the first list by value, so the shared wheel lists and the local sport and plain lists
// stay unchanged. Order is kept and repeats are not removed.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The value at 0 is fixed at 5 for all models, and the arguments set those at 1, 3 and 5. Minnow's
// curve thus goes through 5, 40, 130 and 240.
engine::Curve Mileage(float atOne, float atThree, float atFive) {
  return engine::Curve({{0, 5, 0, 0}, {1, atOne, 0, 0}, {3, atThree, 0, 0}, {5, atFive, 0, 0}});
}

constexpr float kDeg = 57.2957795f;

// A node whose pose looks from `eye` at `target` (its own +z is the viewing direction).
CarNode LookAt(const std::string& name, Float3 eye, Float3 target) {
  // Yaw comes from the horizontal direction, pitch from the height difference over the horizontal
  // distance, negated so that looking down is positive. Minnow's side view has its eye at (4.81,
  // 1.104, 0) and its target at height 0.621, giving a pitch of about 5.7 and a yaw of -90. An eye
  // straight above the target still works, as atan2 accepts zeros.
  CarNode n;
  n.name = name;
  n.position = eye;
  float dx = target.x - eye.x;
  float dy = target.y - eye.y;
  float dz = target.z - eye.z;
  float flat = std::sqrt(dx * dx + dz * dz);
  n.rotation = {-std::atan2(dy, flat) * kDeg, std::atan2(dx, dz) * kDeg, 0};
  return n;
}

}  // namespace

std::vector<ModelPlan> GameModels() {
  std::vector<ModelPlan> models;
  {
    ModelPlan m;
    m.id = "minnow";
    m.titleEn = "Minnow";
    m.titleRu = "Минноу";
    m.titleDe = "Minnow";
    // The style picks more than the body: a hatch gets the turbo, a rear beam, rear brakes without
    // calipers and no drive shaft. This plan leaves deckY and rearGlassZ unset, since BodyEnvelope
    // reads them only for sedans and pickups.
    m.style = BodyStyle::Hatch;
    m.year = 1983;
    m.length = 3.7f;
    m.width = 1.62f;
    m.wheelbase = 2.36f;
    m.frontOverhang = 0.72f;
    m.track = 1.38f;
    m.wheelRadius = 0.28f;
    m.tyreWidth = 0.165f;
    m.rideHeight = 0.2f;
    m.hoodY = 0.8f;
    m.beltY = 0.93f;
    m.roofY = 1.38f;
    m.cowlZ = 0.82f;
    m.roofFrontZ = 0.3f;
    m.roofRearZ = -1.05f;
    m.cylinders = 4;
    m.priceScale = 1;
    m.clearenceLow = -0.05f;
    m.clearenceHigh = 0.08f;
    m.mileage = Mileage(40, 130, 240);
    std::vector<std::string> sport = {"bumperFSport", "bumperRSport", "mufflerSport",
                                      "intakeSport"};
    std::vector<std::string> plain = {"bumperF", "bumperR", "muffler", "intake"};
    // The entries are filled by position, so a new or moved field in the variant type shifts every
    // value after it. Each list names exactly one style out of every pair built for the same slot:
    // wheels, bumpers, muffler and intake. The fourth value stays between the model's clearenceLow
    // and clearenceHigh, here -0.05 to 0.08.
    m.variants = {
        {"Factory",
         Join(Join(sport, kAlloyWheels), {"spoiler", "roofRack", "turbo"}),
         {0.55f, 0.7f, 0.85f, 1},
         0,
         1,
         0,
         0,
         0,
         0,
         "",
         "",
         ""},
        {"Sport",
         Join(Join(plain, kSteelWheels), {"roofRack", "turbo"}),
         {0.8f, 0.1f, 0.1f, 1},
         -0.03f,
         2,
         2,
         2,
         2500,
         0,
         "Minnow Sport",
         "Минноу Спорт",
         "Minnow Sport"},
        {"Rally",
         Join(kSteelWheels, {"bumperFSport", "bumperRSport", "muffler", "intakeSport", "spoiler"}),
         {0.92f, 0.92f, 0.9f, 1},
         0.06f,
         3,
         4,
         5,
         0,
         30,
         "Minnow Rally",
         "Минноу Ралли",
         "Minnow Rallye"},
    };
    models.push_back(m);
  }
  {
    ModelPlan m;
    m.id = "larkspur";
    m.titleEn = "Larkspur";
    m.titleRu = "Ларкспур";
    m.titleDe = "Larkspur";
    m.style = BodyStyle::Sedan;
    m.year = 1988;
    m.length = 4.55f;
    m.width = 1.74f;
    m.wheelbase = 2.65f;
    m.frontOverhang = 0.92f;
    m.track = 1.48f;
    m.wheelRadius = 0.31f;
    m.tyreWidth = 0.19f;
    m.rideHeight = 0.21f;
    m.hoodY = 0.84f;
    m.beltY = 0.97f;
    m.roofY = 1.42f;
    m.cowlZ = 0.95f;
    m.roofFrontZ = 0.38f;
    m.roofRearZ = -0.95f;
    m.deckY = 0.98f;
    m.rearGlassZ = -1.45f;
    // Makes BuildModel add the two rear doors to the car's list of opening parts. The other models
    // leave it unset.
    m.fourDoors = true;
    // Six cylinders stretch the block from 0.5 to 0.7, raise the first number of block, head and
    // gearbox by 35 percent, and lower the shake frequency from 14 to 11.
    m.cylinders = 6;
    m.priceScale = 1.35f;
    m.clearenceLow = -0.05f;
    m.clearenceHigh = 0.07f;
    m.mileage = Mileage(50, 160, 310);
    std::vector<std::string> sport = {"bumperFSport", "bumperRSport", "mufflerSport",
                                      "intakeSport"};
    m.variants = {
        {"Factory",
         Join(Join(sport, kAlloyWheels), {"grilleChrome", "roofRack"}),
         {0.45f, 0.55f, 0.45f, 1},
         0,
         4,
         3,
         0,
         6000,
         0,
         "",
         "",
         ""},
        {"Luxe",
         Join(kSteelWheels, {"bumperF", "bumperR", "grille", "muffler", "intakeSport", "roofRack"}),
         {0.1f, 0.15f, 0.35f, 1},
         -0.02f,
         5,
         5,
         2,
         9000,
         0,
         "Larkspur Luxe",
         "Ларкспур Люкс",
         "Larkspur Luxus"},
        {"Touring",
         Join(Join(sport, kAlloyWheels), {"grille"}),
         {0.8f, 0.72f, 0.55f, 1},
         0.03f,
         6,
         7,
         4,
         0,
         60,
         "Larkspur Touring",
         "Ларкспур Туринг",
         "Larkspur Touring"},
    };
    models.push_back(m);
  }
  {
    ModelPlan m;
    m.id = "bramble";
    m.titleEn = "Bramble";
    m.titleRu = "Брамбл";
    m.titleDe = "Bramble";
    // A pickup gets leaf springs, a solid rear axle and a drive shaft, and its fuel tank sits
    // between the axles instead of just ahead of the rear one.
    m.style = BodyStyle::Pickup;
    m.year = 1979;
    m.length = 5.0f;
    m.width = 1.84f;
    m.wheelbase = 3.0f;
    m.frontOverhang = 0.85f;
    m.track = 1.58f;
    m.wheelRadius = 0.38f;
    m.tyreWidth = 0.24f;
    m.rideHeight = 0.34f;
    m.hoodY = 1.1f;
    m.beltY = 1.2f;
    m.roofY = 1.78f;
    m.cowlZ = 1.05f;
    m.roofFrontZ = 0.6f;
    m.roofRearZ = -0.45f;
    m.deckY = 1.15f;
    m.rearGlassZ = -0.5f;
    m.cylinders = 6;
    m.priceScale = 1.7f;
    m.clearenceLow = -0.04f;
    m.clearenceHigh = 0.14f;
    m.mileage = Mileage(60, 190, 380);
    m.variants = {
        {"Factory",
         Join(kAlloyWheels, {"bumperFSteel", "bumperRSteel", "mufflerSport", "intakeSport",
                             "rollBar", "bedLiner"}),
         {0.15f, 0.3f, 0.2f, 1},
         0,
         7,
         6,
         0,
         12000,
         0,
         "",
         "",
         ""},
        {"Trail",
         Join(kSteelWheels, {"bumperF", "bumperR", "muffler", "intake", "bedLiner"}),
         {0.9f, 0.45f, 0.1f, 1},
         0.1f,
         8,
         8,
         2,
         16000,
         0,
         "Bramble Trail",
         "Брамбл Трейл",
         "Bramble Gelände"},
        {"Workhorse",
         Join(kAlloyWheels, {"bumperF", "bumperR", "mufflerSport", "intakeSport", "rollBar"}),
         {0.95f, 0.95f, 0.95f, 1},
         0.04f,
         9,
         10,
         4,
         0,
         90,
         "Bramble Workhorse",
         "Брамбл Работяга",
         "Bramble Arbeitstier"},
    };
    models.push_back(m);
  }
  return models;
}

CarNode BuildModel(const ModelPlan& s, std::map<std::string, int>& repairMinutes) {
  // One builder serves all three groups, so the repair minutes of body, chassis and engine parts
  // gather in it and are read out once at the end.
  Builder b(s);
  CarNode root;
  root.name = s.id;
  CarNode body;
  body.name = "Body";
  CarNode chassis;
  chassis.name = "Chassis";
  CarNode engine;
  engine.name = "Engine";
  BuildBodywork(b, body);
  BuildRunningGear(b, chassis);
  BuildEngine(b, engine);
  engine.engine = std::make_shared<CarNodeEngine>();
  CarNodeEngine& anim = *engine.engine;
  anim.starterSound = "Sounds/engine_starter";
  anim.engineSound = "Sounds/engine_run";
  anim.changeSoundPitch = true;
  // Pitch climbs from 0.8 to a peak of 1.3 at 0.2 and then falls to 0.7 at 1. The animation speed
  // below peaks at the same 0.2, so sound and movement rise together; shift both keys if one
  // changes.
  anim.engineSoundPitchCurve = engine::Curve(
      {{0, 0.8f, 0, 0}, {0.2f, 1.3f, 0, 0}, {0.8f, 1.1f, 0, 0}, {1, 0.7f, 0, 0}}, true);
  anim.engineAnimaSpeedCurve =
      engine::Curve({{0, 0.6f, 0, 0}, {0.2f, 1.2f, 0, 0}, {1, 0.4f, 0, 0}}, true);
  anim.shakeOffset = {0.002f, 0.003f, 0.001f};
  anim.shakeAngles = {0.4f, 0.2f, 0.6f};
  anim.shakeFrequency = s.cylinders > 4 ? 11.0f : 14.0f;
  // The groups may be moved only now, when all parts are in them. The builder was last pointed at
  // the local engine node, so no part may be added through it after this.
  root.children.push_back(std::move(body));
  root.children.push_back(std::move(chassis));
  root.children.push_back(std::move(engine));

  CarNode shadow;
  shadow.name = "shadow";
  // The plane reaches 0.15 past each side and 0.2 past each end of the car. Its height of 0.005
  // keeps it just off y = 0, the level the jacks stand on.
  shadow.meshes.push_back(
      {"plane", {s.width + 0.3f, 0, s.length + 0.4f}, 0, {0, 0.005f, 0}, {}, "Shadow"});
  shadow.shadow = std::make_shared<CarNodeShadow>();
  shadow.shadow->bottomGroupId = "floor";
  root.children.push_back(std::move(shadow));

  CarNode jacks;
  jacks.name = "jacks";
  jacks.jacks = std::make_shared<CarNodeJacks>();
  float R = s.wheelRadius;
  for (const char* corner : {"FL", "FR", "RL", "RR"}) {
    // The letters of the corner decide the place: L is +x, R is -x, F the front axle. The jack
    // stands 0.15 inside the wheel's centre, at x = 0.54 for Minnow's left side.
    float x = (corner[1] == 'L' ? 1.0f : -1.0f) * (s.track / 2 - 0.15f);
    float z = corner[0] == 'F' ? s.FrontAxleZ() : s.RearAxleZ();
    CarNode jack;
    jack.name = std::string("jack") + corner;
    // Jacks start out inactive, so a freshly built car stands on its wheels.
    jack.active = false;
    jack.position = {x, 0, z};
    jack.meshes.push_back({"box", {0.2f, 0.03f, 0.2f}, 0, {0, 0.015f, 0}, {}, "Jack"});
    // The post fills the space between foot and head, from 0.03 up to R - 0.07, so it grows with
    // the wheel. For Minnow's radius of 0.28 that is 0.03 to 0.21. The radius has to be above 0.1
    // or its height is no longer positive.
    jack.meshes.push_back({"box", {0.05f, R - 0.1f, 0.05f}, 0, {0, R / 2 - 0.02f, 0}, {}, "Jack"});
    jack.meshes.push_back({"box", {0.12f, 0.03f, 0.07f}, 0, {0, R - 0.07f, 0}, {}, "Jack"});
    // The two lists are filled in step, so entry i of one belongs to entry i of the other. The
    // wheel name is the slot shared by the steel and the alloy wheel, and the jack works with
    // either.
    jacks.jacks->wheelGroups.push_back(std::string("wheel") + corner);
    // Must come before the push below, which moves the jack and its name away.
    jacks.jacks->jacksItems.push_back(jack.name);
    jacks.children.push_back(std::move(jack));
  }
  root.children.push_back(std::move(jacks));

  // Camera poses of the map, garage and museum: front three-quarter, side, rear three-quarter.
  Float3 target{0, s.roofY * 0.45f, 0};
  // Keeps the car about equally large in view whatever its length. All three eyes are at
  // horizontal distance d from the centre, because 0.6 and 0.8 squared add up to 1: 4.81 for
  // Minnow, 6.5 for Bramble.
  float d = s.length * 1.3f;
  root.children.push_back(LookAt("offerFront", {d * 0.6f, s.roofY + 0.2f, d * 0.8f}, target));
  root.children.push_back(LookAt("offerSide", {d, s.roofY * 0.8f, 0}, target));
  root.children.push_back(LookAt("offerRear", {-d * 0.6f, s.roofY + 0.3f, -d * 0.8f}, target));

  root.car = std::make_shared<CarNodeCar>();
  CarNodeCar& car = *root.car;
  float engineZ = (s.cowlZ + s.FrontZ() - 0.3f) / 2;
  // The first two points scale with the car's length, 4.625 and 3.515 for Minnow. The third looks
  // into the engine bay and stays at 2.2, as the bay varies little between cars.
  car.workshopPoints = {{{0, s.roofY * 0.45f, 0}, s.length * 1.25f},
                        {{0, R, 0}, s.length * 0.95f},
                        {{0, s.hoodY, engineZ}, 2.2f}};
  // These and the names below refer to nodes by their text, so they must equal the names given
  // above: the three LookAt nodes, "Engine", "shadow" and "jacks". Nothing here checks that.
  car.offerPoints = {"offerFront", "offerSide", "offerRear"};
  car.hoods = {"hood", "doorFL", "doorFR"};
  if (s.fourDoors) car.hoods.insert(car.hoods.end(), {"doorRL", "doorRR"});
  car.hoods.push_back(s.style == BodyStyle::Hatch   ? "tailgate"
                      : s.style == BodyStyle::Sedan ? "bootLid"
                                                    : "bedGate");
  car.engine = "Engine";
  car.shadow = "shadow";
  car.jacks = "jacks";
  // emplace leaves an existing entry alone. When several models fill the same map, the first one
  // to bring a group sets its minutes and later ones change nothing.
  for (const auto& [group, minutes] : b.RepairMinutes())
    repairMinutes.emplace(group, minutes);
  return root;
}
