/*
 * Builds the paintshop scene from fixed tables of paints, level looks, props and nozzles. Build
 * creates one node tree under the parent: the sky, the decorated levels, the place for the car,
 * one spray effect per nozzle and the orbit camera, all sized by the same Shell. Reflections
 * describes the lamps of kProps a second time, as numbers for the lights, so the two have to
 * change together. ChangeRoom then picks the level on show, and OnCopied points a copied room at
 * its own nodes.
 */
#include "rooms/paintshop/PaintshopRoom.h"

#include "engine/render/Light.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"
#include "rooms/paintshop/SprayEffect.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"

namespace {

using kit::kEveryLevel;

// The names are the keys that kLevelLooks and kProps use, so a renamed paint has to be renamed
// there too. Those tables also use names not added here, such as Black, DarkSteel and Terracotta,
// which have to come from the kit.
void AddPaints(kit::Palette& p) {
  p.Add({
      {"BoothFloor", {0.42f, 0.43f, 0.44f, 1}, 0.35f},
      {"BoothWall", {0.8f, 0.8f, 0.78f, 1}, 0.15f},
      {"BoothTrim", {0.3f, 0.31f, 0.33f, 1}, 0.3f},
      {"BoothCeiling", {0.78f, 0.78f, 0.77f, 1}, 0.1f},
      {"Overspray", {0.55f, 0.25f, 0.2f, 1}, 0.1f},
      {"TinRed", {0.75f, 0.12f, 0.1f, 1}, 0.6f, 0.6f},
      {"TinBlue", {0.12f, 0.3f, 0.75f, 1}, 0.6f, 0.6f},
      {"TinGreen", {0.15f, 0.55f, 0.25f, 1}, 0.6f, 0.6f},
      {"TinYellow", {0.9f, 0.72f, 0.1f, 1}, 0.6f, 0.6f},
      {"Filter", {0.92f, 0.92f, 0.9f, 1}, 0.05f},
      {"FilterFrame", {0.4f, 0.42f, 0.45f, 1}, 0.5f, 0.6f},
      {"MixBench", {0.55f, 0.57f, 0.6f, 1}, 0.6f, 0.7f},
      {"GunBoard", {0.25f, 0.27f, 0.3f, 1}, 0.3f},
      {"ProFloor", {0.86f, 0.87f, 0.88f, 1}, 0.8f},
      {"ProGrid", {0.3f, 0.32f, 0.35f, 1}, 0.7f, 0.5f},
      {"ProWall", {0.93f, 0.93f, 0.94f, 1}, 0.35f},
      {"LightBar", {1.0f, 0.98f, 0.94f, 1}, 0, 0, true},
      {"BoothDoor", {0.62f, 0.64f, 0.66f, 1}, 0.5f, 0.5f},
  });
}

// The position in the array is the level, and the same number selects the case in Reflections and
// the first and last level of a prop. A new level needs an entry here, a case there and a larger
// kLevels.
const kit::Level kLevelLooks[] = {
    {{"BoothFloor", "BoothWall", "BoothTrim", "BoothTrim", "BoothCeiling", {}, {}},
     {{-3, 9, -5}, {0.5f, 0, 1}, 0.95f, {1.0f, 0.97f, 0.92f, 1}, {0.46f, 0.46f, 0.48f, 1}}},
    {{"BoothFloor",
      "BoothWall",
      "FilterFrame",
      "FilterFrame",
      "BoothCeiling",
      {1, 2.4f, 1.6f, 3.0f},
      {}},
     {{-3, 9, -5}, {0.5f, 0, 1}, 1.0f, {1.0f, 0.98f, 0.95f, 1}, {0.5f, 0.5f, 0.52f, 1}}},
    {{"ProFloor", "ProWall", "ProGrid", "ProGrid", "BoothCeiling", {}, {}},
     {{-2, 10, -4}, {0.4f, 0, 0.8f}, 1.05f, {1.0f, 1.0f, 0.98f, 1}, {0.56f, 0.56f, 0.58f, 1}}},
};

// The orbit keeps the camera within 6.5 m of the car's axis and below 4.5 m: props stand
// beyond 6.85 m against the walls (7.6 m out), lie flat on the floor, or hang above 3.8 m
// within 3.5 m of the axis. {maker, bottom centre, size, yaw, paint, first level, last level}
const kit::Prop kProps[] = {
    // ---- Level 0: a plain booth.
    {kit::Decal, {0.4f, 0, 0.3f}, {3.6f, 0, 6.0f}, 4, "Overspray", 0, 0},
    {kit::Bulb, {-1.2f, 3.9f, 0}, {0.5f, 0.3f, 0.5f}, 0, "Black", 0, 0},
    {kit::Bulb, {1.2f, 3.9f, 0}, {0.5f, 0.3f, 0.5f}, 0, "Black", 0, 0},
    {kit::Shelf, {-4.5f, 0, 7.3f}, {2.0f, 1.8f, 0.5f}, 0, "DarkSteel", 0, 1},
    {kit::Cylinder, {-5.1f, 0.62f, 7.3f}, {0.26f, 0.32f, 0.26f}, 0, "TinRed", 0, 1},
    {kit::Cylinder, {-4.6f, 0.62f, 7.3f}, {0.26f, 0.32f, 0.26f}, 0, "TinBlue", 0, 1},
    {kit::Cylinder, {-4.1f, 0.62f, 7.3f}, {0.26f, 0.32f, 0.26f}, 0, "TinGreen", 0, 1},
    {kit::Cylinder, {-3.8f, 1.22f, 7.3f}, {0.26f, 0.32f, 0.26f}, 0, "TinYellow", 0, 1},
    {kit::Compressor, {5.0f, 0, 7.15f}, {1.1f, 0.95f, 0.5f}, 0, "Red", 0, 0},
    {kit::OilDrum, {7.0f, 0, -5.8f}, {0.58f, 0.88f, 0.58f}, 0, "TinBlue", 0, 0},
    {kit::RollerDoor, {0, 0, -7.53f}, {4.6f, 3.6f, 0.12f}, 180, "BoothDoor", 0, kEveryLevel},
    {kit::Extinguisher, {7.48f, 0.9f, 3}, {0.18f, 0.55f, 0.18f}, 90, "Red", 0, kEveryLevel},

    // ---- Level 1: a ventilated booth.
    {kit::PanelLight, {-1.4f, 4.0f, -1.6f}, {1.3f, 0.08f, 1.3f}, 0, "Filter", 1, 1},
    {kit::PanelLight, {1.4f, 4.0f, -1.6f}, {1.3f, 0.08f, 1.3f}, 0, "Filter", 1, 1},
    {kit::PanelLight, {-1.4f, 4.0f, 1.6f}, {1.3f, 0.08f, 1.3f}, 0, "Filter", 1, 1},
    {kit::PanelLight, {1.4f, 4.0f, 1.6f}, {1.3f, 0.08f, 1.3f}, 0, "Filter", 1, 1},
    {kit::Grid, {0, 0, 0}, {4.0f, 0, 7.0f}, 0, "FilterFrame", 1, 1},
    {kit::Bench, {3.6f, 0, 7.2f}, {2.4f, 0.92f, 0.7f}, 0, "MixBench", 1, kEveryLevel},
    {kit::Cylinder, {3.0f, 0.92f, 7.2f}, {0.24f, 0.3f, 0.24f}, 0, "TinRed", 1, kEveryLevel},
    {kit::Cylinder, {3.5f, 0.92f, 7.2f}, {0.24f, 0.3f, 0.24f}, 0, "TinYellow", 1, kEveryLevel},
    {kit::ToolBoard, {3.6f, 1.3f, 7.54f}, {2.4f, 1.1f, 0.1f}, 0, "GunBoard", 1, kEveryLevel},
    {kit::Trim, {-7.56f, 0.5f, -5}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Trim, {-7.56f, 0.5f, 0}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Trim, {-7.56f, 0.5f, 5}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Trim, {7.56f, 0.5f, -5}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Trim, {7.56f, 0.5f, 0}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Trim, {7.56f, 0.5f, 5}, {0.06f, 3.6f, 0.12f}, 0, "LightBar", 1, 1},
    {kit::Poster, {-7.57f, 1.6f, 2.5f}, {1.0f, 0.7f, 0.03f}, -90, "Yellow", 1, kEveryLevel},

    // ---- Level 2: a pro booth.
    {kit::Grid, {0, 0, 0}, {15, 0, 15}, 0, "ProGrid", 2, 2},
    {kit::PanelLight, {-1.5f, 4.1f, -2.2f}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::PanelLight, {1.5f, 4.1f, -2.2f}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::PanelLight, {-1.5f, 4.1f, 0}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::PanelLight, {1.5f, 4.1f, 0}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::PanelLight, {-1.5f, 4.1f, 2.2f}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::PanelLight, {1.5f, 4.1f, 2.2f}, {1.6f, 0.08f, 1.6f}, 0, "White", 2, 2},
    {kit::Trim, {-7.56f, 0.3f, -4}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {-7.56f, 0.3f, 0}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {-7.56f, 0.3f, 4}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {7.56f, 0.3f, -4}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {7.56f, 0.3f, 0}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {7.56f, 0.3f, 4}, {0.06f, 4.3f, 0.14f}, 0, "LightBar", 2, 2},
    {kit::Trim, {0, 0.3f, 7.56f}, {0.14f, 4.3f, 0.06f}, 0, "LightBar", 2, 2},
    {kit::Trim, {4, 0.3f, 7.56f}, {0.14f, 4.3f, 0.06f}, 0, "LightBar", 2, 2},
    {kit::Trim, {-4, 0.3f, -7.56f}, {0.14f, 4.3f, 0.06f}, 0, "LightBar", 2, 2},
    {kit::Trim, {4, 0.3f, -7.56f}, {0.14f, 4.3f, 0.06f}, 0, "LightBar", 2, 2},
    {kit::Screen, {-3.6f, 1.7f, 7.55f}, {1.2f, 0.75f, 0.06f}, 0, "Screen", 2, 2},
    {kit::Locker, {-5.4f, 0, 7.3f}, {0.9f, 1.9f, 0.5f}, 0, "DarkSteel", 2, 2},
    {kit::Plant, {-6.9f, 0, -6.9f}, {0.7f, 1.3f, 0.7f}, 0, "Terracotta", 2, 2},
};

// Where the nozzles of the three paint modes stand and what they aim at: the body from above
// one side, the windows from the front above the roof, the wheels low at the front wheel.
struct Nozzle {
  // Local to the PaintEffects node, while SprayEffect measures the aim from its node's Position().
  // The two fit together as long as the room's root stays at the origin, unturned.
  glm::vec3 at;
  glm::vec3 aim;
};
// Build keeps this order in paintEffects, which is indexed by paint mode, so the rows must not be
// reordered.
const Nozzle kNozzles[] = {
    {{-2.2f, 2.2f, 0.4f}, {0, 0.8f, 0}},
    {{0.3f, 2.6f, -2.4f}, {0, 1.2f, -0.4f}},
    {{-2.0f, 0.6f, -1.8f}, {-0.8f, 0.35f, -1.3f}},
};

// What glossy paint mirrors in each booth: its lights where they hang (the props above). The
// pro booth's six panels and wall bars give metallic paint its long moving highlights.
engine::Light::Room Reflections(int level, const kit::Shell& shell) {
  engine::Light::Room room;
  // The front wall has the smaller z (-7.6) and the back wall the larger, so front belongs in min
  // and back in max. The floor is at y 0.
  room.min = {-shell.halfWidth, 0, shell.front};
  room.max = {shell.halfWidth, shell.height, shell.back};
  switch (level) {
    case 0:  // two bulbs over the car
      // A spacing of 2.4 with an offset of 1.2 gives x = 1.2 and 1.2 - 2.4 = -1.2, where the two
      // bulbs hang. The 40 m step along z puts the next row far beyond the walls, which leaves a
      // single row at z 0.
      room.panelSpacing = {2.4f, 40.0f};
      room.panelOffset = {1.2f, 0};
      room.panelHalf = {0.3f, 0.3f};
      room.brightness = 7.0f;
      break;
    case 1:  // four filter panels and three bars down each side wall
      // Taken from the level 1 props: panels at x -1.4 and 1.4 and z -1.6 and 1.6 are 2.8 and 3.2
      // apart, and half of their 1.3 m side is 0.65. The wall bars at z -5, 0 and 5 give the bar
      // spacing of 5.
      room.panelSpacing = {2.8f, 3.2f};
      room.panelOffset = {1.4f, 1.6f};
      room.panelHalf = {0.65f, 0.65f};
      room.barSpacing = 5.0f;
      room.brightness = 8.0f;
      break;
    default:  // six panels and the bars down both walls
      // Panels at x -1.5 and 1.5 need an offset of half the spacing, but the rows at z -2.2, 0 and
      // 2.2 include the centre, so that offset is 0. The side wall bars stand 4 m apart.
      room.panelSpacing = {3.0f, 2.2f};
      room.panelOffset = {1.5f, 0};
      room.panelHalf = {0.8f, 0.8f};
      room.barSpacing = 4.0f;
      room.brightness = 10.0f;
      break;
  }
  return room;
}

}  // namespace

// The prop table is laid out for these numbers: wall bars sit at 7.56, just inside the 7.6 m
// walls, and the tallest reach 0.3 + 4.3 = 4.6 m under the 4.9 m ceiling.
kit::Shell PaintshopRoom::Shell() {
  kit::Shell shell;
  shell.halfWidth = 7.6f;
  shell.front = -7.6f;
  shell.back = 7.6f;
  shell.height = 4.9f;
  return shell;
}

// With yRange as the pitch in degrees, the highest camera is at 0.7 + 6.5 * sin(35) = 4.43 m. At
// 3.5 m from the axis it is no higher than 0.7 + 3.5 * tan(35) = 3.15 m, so it passes below the
// hanging lamps. Widening a range means checking the props again.
kit::Orbit PaintshopRoom::CameraLimits() {
  kit::Orbit orbit;
  orbit.point = {0, 0.7f, 0};
  orbit.distance = 6.5f;
  orbit.distanceRange = {3.8f, 6.5f};
  orbit.yRange = {7, 35};
  return orbit;
}

PaintshopRoom* PaintshopRoom::Build(engine::Node* parent, int level) {
  engine::Node* root = parent->CreateChild("PaintshopRoom");
  auto* room = root->AddComponent<PaintshopRoom>();
  const kit::Shell shell = Shell();
  kit::Sky sky;
  kit::Palette paints;
  AddPaints(paints);
  room->clouds = kit::BuildSky(root, shell, sky);
  room->rooms =
      kit::BuildLevels(root->CreateChild("Rooms"), "Booth", shell, paints, kLevelLooks, kProps);
  // The index in rooms is the level, so each booth's lights get the reflections of that booth's
  // own lamps.
  for (size_t i = 0; i < room->rooms.size(); ++i)
    for (engine::Light* light : room->rooms[i]->GetComponentsInChildren<engine::Light>(true))
      light->room = Reflections(static_cast<int>(i), shell);
  room->carPlace = root->CreateChild("CarPlace");
  // Half a turn about the vertical makes the car place's local +z point to the room's -z, the wall
  // with the roller door.
  room->carPlace->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  engine::Node* effects = root->CreateChild("PaintEffects");
  for (const Nozzle& nozzle : kNozzles) {
    // The size is read before the push, so the nodes are named Spray0, Spray1 and Spray2.
    engine::Node* node = effects->CreateChild("Spray" + std::to_string(room->paintEffects.size()));
    node->SetLocalPosition(nozzle.at);
    auto* effect = node->AddComponent<SprayEffect>();
    effect->target = nozzle.aim;
    // Makes the droplets now, hidden; otherwise the first SetStartColor or Play would have to
    // build them.
    effect->Build();
    room->paintEffects.push_back(effect);
  }
  room->cam = kit::BuildOrbitCamera(root, CameraLimits(), sky);
  // Comes after BuildLevels because it works on the filled rooms list.
  room->ChangeRoom(level);
  return room;
}

void PaintshopRoom::ChangeRoom(int index) {
  // Keeps what ShowLevel returns, not the index asked for, so Level() follows the kit's answer.
  level_ = kit::ShowLevel(rooms, index);
}

// The default copy constructor copies the pointers as they are, so a copied room would still drive
// the original's nodes, camera and sprays. Any new pointer member has to be mapped here as well;
// level_ is a plain number and needs nothing.
void PaintshopRoom::OnCopied(const engine::CloneMap& map) {
  map.MapAll(rooms);
  carPlace = map.Map(carPlace);
  cam = map.Map(cam);
  map.MapAll(clouds);
  map.MapAll(paintEffects);
}
