/*
 * Builds the warehouse as one scene node holding a sky, three decorated versions of the same room
 * and an orbit camera. The tables at the top are plain data: the looks and props name their paints
 * by string, so the palette must be filled before the levels are built from it. Build runs the
 * steps in order and ends with ChangeRoom, which shows one decoration and records it. LookOf turns
 * a warehouse level into the decoration index that ChangeRoom takes. After a copy, OnCopied points
 * the new room at its own nodes.
 */
#include "rooms/warehouse/WarehouseRoom.h"

#include <algorithm>

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"

namespace {

using kit::kEveryLevel;

// The store's own paints. kLevelLooks and kProps refer to them by these exact strings, so a
// renamed paint must be renamed there too. "Wood", "Cardboard", "Rubber", "Black", "Blue" and
// "Terracotta" are used by props but not added here: they have to come from the palette itself.
void AddPaints(kit::Palette& p) {
  p.Add({
      {"StoreFloor", {0.38f, 0.37f, 0.35f, 1}, 0.2f},
      {"StoreWall", {0.62f, 0.6f, 0.55f, 1}, 0.1f},
      {"StoreTrim", {0.25f, 0.24f, 0.22f, 1}},
      {"StoreFrame", {0.3f, 0.3f, 0.32f, 1}, 0.4f, 0.4f},
      {"StoreCeiling", {0.6f, 0.6f, 0.58f, 1}, 0.1f},
      {"RackOrange", {0.9f, 0.45f, 0.1f, 1}, 0.5f, 0.3f},
      {"RackGrey", {0.45f, 0.47f, 0.5f, 1}, 0.5f, 0.5f},
      {"Crate", {0.6f, 0.45f, 0.28f, 1}, 0.15f},
      {"Walkway", {0.95f, 0.8f, 0.15f, 1}, 0.4f},
      {"CleanFloor", {0.55f, 0.57f, 0.6f, 1}, 0.6f},
      {"CleanWall", {0.85f, 0.85f, 0.82f, 1}, 0.2f},
      {"LampWarm", {1.0f, 0.95f, 0.8f, 1}, 0, 0, true},
  });
}

// One look per decoration, in index order. The number of entries goes together with
// WarehouseRoom::kLevels: LookOf gives 0 to kLevels - 1, so a fourth look would not be reached
// until kLevels is raised.
const kit::Level kLevelLooks[] = {
    {{"StoreFloor",
      "StoreWall",
      "StoreTrim",
      "StoreFrame",
      "StoreCeiling",
      {1, 1.6f, 2.2f, 3.0f},
      {}},
     {{-4, 9, -6}, {0.5f, 0, 1}, 0.85f, {1.0f, 0.94f, 0.84f, 1}, {0.42f, 0.4f, 0.4f, 1}}},
    {{"StoreFloor",
      "CleanWall",
      "StoreTrim",
      "StoreFrame",
      "StoreCeiling",
      {2, 2.0f, 2.2f, 3.2f},
      {}},
     {{-4, 9, -6}, {0.5f, 0, 1}, 0.9f, {1.0f, 0.96f, 0.9f, 1}, {0.46f, 0.46f, 0.48f, 1}}},
    {{"CleanFloor",
      "CleanWall",
      "RackGrey",
      "StoreFrame",
      "StoreCeiling",
      {3, 2.2f, 2.2f, 3.4f},
      {}},
     {{-3, 10, -5}, {0.5f, 0, 1}, 1.0f, {1.0f, 0.97f, 0.93f, 1}, {0.52f, 0.52f, 0.54f, 1}}},
};

// The orbit keeps the camera within 5 m of the table (5.4 m with the list panel's framing) and
// below 4.2 m: racks stand beyond 6 m against the walls (6.6 m out); the table and what lies on
// it stay below the orbit's point.
// {maker, bottom centre, size, yaw, paint, first level, last level}
const kit::Prop kProps[] = {
    {kit::Table, {0, 0, 0}, {2.0f, 0.8f, 1.1f}, 0, "Wood", 0, kEveryLevel},
    {kit::Box, {-0.5f, 0.8f, 0.1f}, {0.5f, 0.16f, 0.4f}, 10, "Cardboard", 0, kEveryLevel},
    {kit::TyreStack, {0.5f, 0.8f, -0.1f}, {0.6f, 0.16f, 0.6f}, 0, "Rubber", 0, kEveryLevel},
    {kit::Shelf, {-3, 0, 6.3f}, {2.4f, 2.2f, 0.6f}, 0, "RackOrange", 0, kEveryLevel},
    {kit::Shelf, {0, 0, 6.3f}, {2.4f, 2.2f, 0.6f}, 0, "RackOrange", 0, kEveryLevel},
    {kit::Shelf, {3, 0, 6.3f}, {2.4f, 2.2f, 0.6f}, 0, "RackOrange", 0, kEveryLevel},
    {kit::Box, {-3.4f, 0.75f, 6.3f}, {0.7f, 0.5f, 0.45f}, 5, "Crate", 0, kEveryLevel},
    {kit::Box, {0.3f, 1.5f, 6.3f}, {0.8f, 0.45f, 0.45f}, -5, "Crate", 0, kEveryLevel},
    {kit::TyreStack, {3.4f, 0.75f, 6.3f}, {0.6f, 0.6f, 0.5f}, 0, "Rubber", 0, kEveryLevel},
    {kit::Bulb, {0, 3.6f, 0}, {0.5f, 0.3f, 0.5f}, 0, "Black", 0, 0},
    {kit::RollerDoor, {0, 0, -6.53f}, {4.0f, 3.2f, 0.12f}, 180, "RackGrey", 0, kEveryLevel},
    // Level 1: racks down the sides and a walkway.
    {kit::Shelf, {-6.3f, 0, 2}, {2.4f, 2.2f, 0.6f}, -90, "RackOrange", 1, kEveryLevel},
    {kit::Shelf, {-6.3f, 0, -1}, {2.4f, 2.2f, 0.6f}, -90, "RackOrange", 1, kEveryLevel},
    {kit::Shelf, {6.3f, 0, 2}, {2.4f, 2.2f, 0.6f}, 90, "RackOrange", 1, kEveryLevel},
    {kit::Shelf, {6.3f, 0, -1}, {2.4f, 2.2f, 0.6f}, 90, "RackOrange", 1, kEveryLevel},
    {kit::Box, {-6.3f, 0.75f, 2.3f}, {0.45f, 0.5f, 0.7f}, 0, "Crate", 1, kEveryLevel},
    {kit::TyreRack, {6.3f, 0, 4.5f}, {2.0f, 1.4f, 0.6f}, 90, "RackGrey", 1, kEveryLevel},
    {kit::Decal, {0, 0, -3.5f}, {1.6f, 0, 4.0f}, 0, "Walkway", 1, 1},
    {kit::StripLamp, {-1.3f, 3.6f, 0}, {1.4f, 0.1f, 0.22f}, 0, "LampWarm", 1, kEveryLevel},
    {kit::StripLamp, {1.3f, 3.6f, 0}, {1.4f, 0.1f, 0.22f}, 0, "LampWarm", 1, kEveryLevel},
    // Level 2: a full store with a tiled floor.
    {kit::Tiles, {0, 0, 0}, {13, 0, 13}, 0, "RackGrey", 2, 2},
    {kit::Shelf, {-6.3f, 0, -4}, {2.4f, 2.2f, 0.6f}, -90, "RackGrey", 2, 2},
    {kit::Shelf, {6.3f, 0, -4}, {2.4f, 2.2f, 0.6f}, 90, "RackGrey", 2, 2},
    {kit::Locker, {-5.5f, 0, 6.3f}, {0.9f, 1.9f, 0.5f}, 0, "Blue", 2, 2},
    {kit::Sign, {0, 3.2f, 6.54f}, {3.0f, 0.6f, 0.08f}, 0, "RackOrange", 2, 2},
    {kit::Plant, {5.8f, 0, 6.0f}, {0.6f, 1.2f, 0.6f}, 0, "Terracotta", 2, 2},
};

}  // namespace

// The walls stand 6.6 out on all four sides, and the props are placed to fit: a shelf centred at
// 6.3 with a depth of 0.6 ends at 6.6, flush with the wall. Moving a wall means moving the racks,
// the roller door and the sign with it.
kit::Shell WarehouseRoom::Shell() {
  kit::Shell shell;
  shell.halfWidth = 6.6f;
  shell.front = -6.6f;
  shell.back = 6.6f;
  shell.height = 4.8f;
  return shell;
}

kit::Orbit WarehouseRoom::CameraLimits() {
  kit::Orbit orbit;
  // The packing table's top, 1 unit above the room's origin; 5 units away.
  orbit.point = {0, 1.0f, 0};
  // The starting distance is also the far end of the range, so the first zoom can only go closer.
  orbit.distance = 5.0f;
  orbit.distanceRange = {3.5f, 5.0f};
  orbit.yRange = {5, 35};
  return orbit;
}

// Spreads the levels over the decorations with integer division, so the last decoration is kept
// for the top level. With 5 levels and 3 decorations, levels 0 and 1 give 0, levels 2 and 3 give 1
// (3 * 2 / 4), and level 4 gives 2.
int WarehouseRoom::LookOf(int level, int levels) {
  // A single level would make the divisor below zero.
  if (levels <= 1) return 0;
  const int top = kLevels - 1;
  return std::clamp(level * top / (levels - 1), 0, top);
}

WarehouseRoom* WarehouseRoom::Build(engine::Node* parent, int look) {
  engine::Node* root = parent->CreateChild("WarehouseRoom");
  auto* room = root->AddComponent<WarehouseRoom>();
  const kit::Shell shell = Shell();
  kit::Sky sky;
  kit::Palette paints;
  AddPaints(paints);
  room->clouds = kit::BuildSky(root, shell, sky);
  room->rooms =
      kit::BuildLevels(root->CreateChild("Rooms"), "Store", shell, paints, kLevelLooks, kProps);
  room->cam = kit::BuildOrbitCamera(root, CameraLimits(), sky);
  // Must follow BuildLevels, since ChangeRoom works on the list of rooms filled there.
  room->ChangeRoom(look);
  return room;
}

// Keeps the index that ShowLevel returns rather than the one asked for, so Level() follows what
// ShowLevel settled on.
void WarehouseRoom::ChangeRoom(int index) {
  level_ = kit::ShowLevel(rooms, index);
}

// The copy constructor copies plain pointers, which still lead into the source room. Without this
// mapping, changing the copy's decoration would switch the source's nodes.
void WarehouseRoom::OnCopied(const engine::CloneMap& map) {
  map.MapAll(rooms);
  cam = map.Map(cam);
  map.MapAll(clouds);
}
