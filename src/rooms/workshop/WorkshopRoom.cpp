/*
 * Builds the workshop as one node tree from three tables: the paints by name, the look of each
 * level's walls and lights, and the props with the range of levels they appear in. Build hands
 * these to the room kit, which gives back a node per level, the clouds and an orbit camera;
 * ChangeRoom then picks the level to show. The car hangs under carPlace, beside the level nodes
 * and not inside one, so a change of level leaves it standing. The tables are written in the same
 * metres as Shell and CameraLimits but are not computed from them, so a change to either means
 * going through the props by hand.
 */
#include "rooms/workshop/WorkshopRoom.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/services/WorkshopClouds.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopStereo.h"

namespace {

using kit::kEveryLevel;

// The radio is drawn larger than life so it reads from across the room.
constexpr float kStereoScale = 1.6f;

// The radio: a tap switches the music. It stands with its feet on `at`.
void Radio(const kit::PropSite& site) {
  // Only site.node is read. The zero position and zero yaw put the radio at that node's own
  // origin, so where it stands and which way it turns must come from the node. The size and paint
  // columns of a Radio row do nothing here, which is why those rows leave the size as {}; to
  // resize the radio, change kStereoScale.
  WorkshopStereo::Build(site.node, {0, 0, 0}, 0, kStereoScale);
}

// Registers the paints that kLevelLooks and kProps refer to by name. The link is plain text, so
// renaming a paint here means renaming it in every row that uses it, and the compiler will not
// catch a miss. Names such as White, Red, Rubber or Chrome are used by the props but not added
// here, so they have to come from the kit. Paints are grouped by the first level that uses them;
// some, like DoorWhite and PegboardWhite, carry on into level 3.
void AddPaints(kit::Palette& p) {
  // The fields are positional and the ones left out take their defaults. To reach the last flag,
  // the two numbers before it must be written out, as LedBlue and ScreenGreen do with 0.0f, 0.0f,
  // true.
  p.Add({
      // Level 0: a bare brick garage.
      {"Concrete", {0.36f, 0.35f, 0.33f, 1}, 0.15f},
      {"Brick", {0.46f, 0.3f, 0.24f, 1}, 0.1f},
      {"Grime", {0.2f, 0.18f, 0.16f, 1}},
      {"WoodFrame", {0.35f, 0.24f, 0.15f, 1}, 0.2f},
      {"Planks", {0.36f, 0.29f, 0.22f, 1}, 0.1f},
      {"Timber", {0.28f, 0.19f, 0.12f, 1}, 0.15f},
      {"OldWood", {0.45f, 0.31f, 0.19f, 1}, 0.2f},
      {"ShadeGreen", {0.15f, 0.25f, 0.15f, 1}, 0.5f, 0.5f},
      {"OilStain", {0.12f, 0.11f, 0.1f, 1}, 0.7f},
      {"RustyDoor", {0.5f, 0.34f, 0.24f, 1}, 0.2f, 0.3f},
      {"DrumBlue", {0.1f, 0.22f, 0.45f, 1}, 0.4f, 0.3f},
      {"Mortar", {0.6f, 0.55f, 0.5f, 1}, 0.05f},
      // Level 1: a tidy workshop.
      {"SealedFloor", {0.45f, 0.47f, 0.48f, 1}, 0.45f},
      {"PaintedWall", {0.78f, 0.76f, 0.7f, 1}, 0.2f},
      {"Stripe", {0.2f, 0.35f, 0.6f, 1}, 0.3f},
      {"SteelFrame", {0.3f, 0.32f, 0.35f, 1}},
      {"CeilingPaint", {0.74f, 0.74f, 0.72f, 1}, 0.1f},
      {"SteelTop", {0.5f, 0.52f, 0.55f, 1}, 0.6f, 0.8f},
      {"Pegboard", {0.72f, 0.6f, 0.42f, 1}, 0.2f},
      {"RackBlue", {0.12f, 0.3f, 0.65f, 1}, 0.6f, 0.2f},
      {"DoorGrey", {0.55f, 0.57f, 0.6f, 1}, 0.4f, 0.5f},
      {"BayYellow", {0.95f, 0.75f, 0.1f, 1}, 0.4f},
      {"LampWhite", {0.85f, 0.85f, 0.85f, 1}, 0.5f, 0.3f},
      // Level 2: a professional workshop.
      {"TileLight", {0.82f, 0.83f, 0.85f, 1}, 0.85f},
      {"TileDark", {0.16f, 0.17f, 0.2f, 1}, 0.85f},
      {"ShowroomWall", {0.9f, 0.9f, 0.92f, 1}, 0.3f},
      {"AccentRed", {0.7f, 0.08f, 0.07f, 1}, 0.5f},
      {"BlackFrame", {0.08f, 0.08f, 0.09f, 1}, 0.6f, 0.5f},
      {"CeilingWhite", {0.86f, 0.86f, 0.86f, 1}, 0.2f},
      {"PegboardWhite", {0.88f, 0.88f, 0.86f, 1}, 0.3f},
      {"SignRed", {0.78f, 0.1f, 0.08f, 1}, 0.7f},
      {"LampDark", {0.2f, 0.2f, 0.22f, 1}, 0.6f, 0.6f},
      {"RackRed", {0.75f, 0.08f, 0.07f, 1}, 0.7f, 0.3f},
      {"LockerBlue", {0.2f, 0.3f, 0.5f, 1}, 0.5f, 0.4f},
      {"DoorWhite", {0.85f, 0.86f, 0.88f, 1}, 0.5f, 0.3f},
      // Level 3: a showroom workshop.
      {"Polished", {0.26f, 0.27f, 0.3f, 1}, 0.95f, 0.1f},
      {"GridLight", {0.55f, 0.57f, 0.6f, 1}, 0.9f},
      {"UpperWall", {0.88f, 0.87f, 0.84f, 1}, 0.3f},
      {"WoodPanel", {0.52f, 0.33f, 0.2f, 1}, 0.55f},
      {"FrameDark", {0.15f, 0.15f, 0.17f, 1}, 0.7f, 0.6f},
      {"CeilingBright", {0.93f, 0.93f, 0.92f, 1}, 0.2f},
      {"LiftRed", {0.7f, 0.07f, 0.06f, 1}, 0.8f, 0.4f},
      {"LedBlue", {0.4f, 0.75f, 1.0f, 1}, 0.0f, 0.0f, true},
      {"CabinetBlack", {0.1f, 0.1f, 0.12f, 1}, 0.8f, 0.4f},
      {"Leather", {0.38f, 0.17f, 0.1f, 1}, 0.5f},
      {"ScreenGreen", {0.35f, 0.95f, 0.55f, 1}, 0.0f, 0.0f, true},
  });
}

// The shell and lights of each level.
const kit::Level kLevelLooks[] = {
    {{"Concrete", "Brick", "Grime", "WoodFrame", "Planks", {1, 1.6f, 1.6f, 2.9f}, {}},
     {{-4, 9, -6}, {0.5f, 0, 1}, 0.85f, {1.0f, 0.93f, 0.82f, 1}, {0.4f, 0.38f, 0.38f, 1}}},
    {{"SealedFloor",
      "PaintedWall",
      "Stripe",
      "SteelFrame",
      "CeilingPaint",
      {2, 2.4f, 1.3f, 3.2f},
      {}},
     {{-4, 9, -6}, {0.5f, 0, 1}, 0.9f, {1.0f, 0.96f, 0.9f, 1}, {0.42f, 0.42f, 0.45f, 1}}},
    {{"TileLight",
      "ShowroomWall",
      "AccentRed",
      "BlackFrame",
      "CeilingWhite",
      {3, 2.8f, 0.9f, 3.6f},
      {2, 2.4f, 1.2f, 3.2f}},
     {{-4, 9, -6}, {0.5f, 0, 1}, 0.95f, {1.0f, 0.97f, 0.92f, 1}, {0.48f, 0.48f, 0.52f, 1}}},
    {{"Polished",
      "UpperWall",
      "FrameDark",
      "FrameDark",
      "CeilingBright",
      {3, 3.0f, 1.4f, 3.9f},
      {2, 2.6f, 1.2f, 3.4f}},
     {{-3, 10, -5}, {0.5f, 0, 1}, 1.0f, {1.0f, 0.96f, 0.9f, 1}, {0.54f, 0.53f, 0.52f, 1}}},
};

// Every prop of every level. The orbit keeps the camera within 6.5 m of the car's axis and
// below 4.5 m: props stand beyond 6.85 m against the walls (7.6 m out), lie flat on the floor,
// or hang above 3.8 m within 3.5 m of the axis, where no camera pose comes.
// {maker, bottom centre, size, yaw, paint, first level, last level}
const kit::Prop kProps[] = {
    // ---- Level 0: a bare brick garage.
    {kit::Bricks, {0, 0, 7.59f}, {15.2f, 1.55f, 0.01f}, 0, "Mortar", 0, 0},
    {kit::Bricks, {0, 3.0f, 7.59f}, {15.2f, 2.2f, 0.01f}, 0, "Mortar", 0, 0},
    {kit::Bricks, {-4.25f, 1.5f, 7.59f}, {6.7f, 1.5f, 0.01f}, 0, "Mortar", 0, 0},
    {kit::Bricks, {4.25f, 1.5f, 7.59f}, {6.7f, 1.5f, 0.01f}, 0, "Mortar", 0, 0},
    {kit::Bricks, {-7.59f, 0, 0}, {15.2f, 5.2f, 0.01f}, -90, "Mortar", 0, 0},
    {kit::Bricks, {7.59f, 0, 0}, {15.2f, 5.2f, 0.01f}, 90, "Mortar", 0, 0},
    {kit::Bricks, {0, 0, -7.59f}, {15.2f, 5.2f, 0.01f}, 180, "Mortar", 0, 0},
    {kit::Bench, {-4.4f, 0, 7.2f}, {2.2f, 0.9f, 0.7f}, 0, "OldWood", 0, 0},
    {Radio, {-4.15f, 0.9f, 7.15f}, {}, -20, "White", 0, 0},
    {kit::Stool, {-2.7f, 0, 7.1f}, {0.36f, 0.65f, 0.36f}, 0, "OldWood", 0, 0},
    {kit::Poster, {-4.4f, 1.6f, 7.56f}, {0.7f, 0.9f, 0.03f}, 0, "Blue", 0, 0},
    {kit::TyreStack, {4.6f, 0, 7.1f}, {0.75f, 0.8f, 0.75f}, 0, "Rubber", 0, 0},
    {kit::TyreStack, {5.5f, 0, 7.05f}, {0.7f, 0.4f, 0.7f}, 0, "Rubber", 0, 0},
    {kit::OilDrum, {7.0f, 0, 5.6f}, {0.58f, 0.88f, 0.58f}, 0, "DrumBlue", 0, 1},
    {kit::OilDrum, {6.95f, 0, 4.9f}, {0.58f, 0.88f, 0.58f}, 0, "Red", 0, 0},
    {kit::Shelf, {-7.3f, 0, 3.5f}, {1.6f, 1.8f, 0.5f}, -90, "DarkSteel", 0, 0},
    {kit::Box, {6.6f, 0, -6.7f}, {0.6f, 0.45f, 0.5f}, 15, "Cardboard", 0, 0},
    {kit::Box, {7.0f, 0, -6.1f}, {0.5f, 0.4f, 0.5f}, -5, "Cardboard", 0, 0},
    {kit::Box, {6.75f, 0.45f, -6.65f}, {0.45f, 0.35f, 0.4f}, 30, "Cardboard", 0, 0},
    {kit::Box, {-6.7f, 0, -6.9f}, {1.2f, 0.14f, 0.8f}, 8, "OldWood", 0, 0},
    {kit::Bulb, {0, 3.9f, 0.5f}, {0.5f, 0.3f, 0.5f}, 0, "ShadeGreen", 0, 0},
    {kit::Decal, {0.9f, 0, 1.3f}, {1.4f, 0, 0.9f}, 20, "OilStain", 0, 0},
    {kit::Decal, {-1.2f, 0, -1.7f}, {0.8f, 0, 0.55f}, -10, "OilStain", 0, 0},
    {kit::Decal, {3.6f, 0, -2.8f}, {0.5f, 0, 0.4f}, 35, "OilStain", 0, 0},
    {kit::RollerDoor, {0, 0, -7.53f}, {4.6f, 3.6f, 0.12f}, 180, "RustyDoor", 0, 0},
    {kit::Trim, {0, 4.9f, -5.5f}, {15.2f, 0.3f, 0.24f}, 0, "Timber", 0, 0},
    {kit::Trim, {0, 4.9f, -1.8f}, {15.2f, 0.3f, 0.24f}, 0, "Timber", 0, 0},
    {kit::Trim, {0, 4.9f, 1.8f}, {15.2f, 0.3f, 0.24f}, 0, "Timber", 0, 0},
    {kit::Trim, {0, 4.9f, 5.5f}, {15.2f, 0.3f, 0.24f}, 0, "Timber", 0, 0},

    // ---- Level 1: painted, sealed and organised.
    {kit::Trim, {0, 0.95f, 7.585f}, {15.2f, 0.15f, 0.02f}, 0, "Stripe", 1, 1},
    {kit::Trim, {0, 0.95f, -7.585f}, {15.2f, 0.15f, 0.02f}, 0, "Stripe", 1, 1},
    {kit::Trim, {-7.585f, 0.95f, 0}, {0.02f, 0.15f, 15.2f}, 0, "Stripe", 1, 1},
    {kit::Trim, {7.585f, 0.95f, 0}, {0.02f, 0.15f, 15.2f}, 0, "Stripe", 1, 1},
    {kit::Decal, {-2.4f, 0, 0}, {0.12f, 0, 6.4f}, 0, "BayYellow", 1, 1},
    {kit::Decal, {2.4f, 0, 0}, {0.12f, 0, 6.4f}, 0, "BayYellow", 1, 1},
    {kit::Decal, {0, 0, 3.2f}, {4.92f, 0, 0.12f}, 0, "BayYellow", 1, 1},
    {kit::Bench, {-4.8f, 0, 7.2f}, {2.4f, 0.92f, 0.7f}, 0, "SteelTop", 1, 1},
    {kit::ToolBoard, {-4.8f, 1.25f, 7.54f}, {2.4f, 1.2f, 0.1f}, 0, "Pegboard", 1, 1},
    {kit::Cabinet, {4.6f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "Red", 1, 1},
    {Radio, {4.55f, 1.1f, 7.22f}, {}, 20, "White", 1, 1},
    {kit::Locker, {6.0f, 0, 7.3f}, {0.9f, 1.9f, 0.5f}, 0, "RackBlue", 1, 1},
    {kit::TyreRack, {-7.25f, 0, 1.5f}, {2.6f, 1.4f, 0.6f}, -90, "RackBlue", 1, 1},
    {kit::Shelf, {-7.3f, 0, -4.8f}, {2.0f, 2.0f, 0.5f}, -90, "DarkSteel", 1, 1},
    {kit::Compressor, {7.05f, 0, 3.6f}, {1.1f, 0.95f, 0.5f}, 90, "Red", 1, 1},
    {kit::FloorJack, {-6.9f, 0, -2.4f}, {0.35f, 0.9f, 0.9f}, -90, "Red", 1, kEveryLevel},
    {kit::Poster, {7.57f, 1.5f, -1.5f}, {1.0f, 0.7f, 0.03f}, 90, "Yellow", 1, 1},
    {kit::Extinguisher, {7.48f, 0.9f, -4}, {0.18f, 0.55f, 0.18f}, 90, "Red", 1, kEveryLevel},
    {kit::Clock, {2.6f, 3.4f, 7.56f}, {0.6f, 0.6f, 0.06f}, 0, "Black", 1, kEveryLevel},
    {kit::StripLamp, {-1.3f, 3.9f, 0}, {1.4f, 0.1f, 0.22f}, 0, "LampWhite", 1, 1},
    {kit::StripLamp, {1.3f, 3.9f, 0}, {1.4f, 0.1f, 0.22f}, 0, "LampWhite", 1, 1},
    {kit::RollerDoor, {0, 0, -7.53f}, {4.8f, 3.8f, 0.12f}, 180, "DoorGrey", 1, 1},
    {kit::Trim, {0, 4.95f, -4.5f}, {15.2f, 0.25f, 0.15f}, 0, "DarkSteel", 1, 2},
    {kit::Trim, {0, 4.95f, 0}, {15.2f, 0.25f, 0.15f}, 0, "DarkSteel", 1, 2},
    {kit::Trim, {0, 4.95f, 4.5f}, {15.2f, 0.25f, 0.15f}, 0, "DarkSteel", 1, 2},

    // ---- Level 2: tiles, an in-ground lift, tall windows and rows of lamps.
    {kit::Tiles, {0, 0, 0}, {15, 0, 15}, 0, "TileDark", 2, 2},
    {kit::LiftPlates, {0, 0, 0}, {2.4f, 0.03f, 5.8f}, 0, "Steel", 2, 2},
    {kit::Trim, {0, 0.6f, -7.585f}, {15.2f, 0.12f, 0.02f}, 0, "AccentRed", 2, 2},
    {kit::Bench, {-4.95f, 0, 7.2f}, {2.6f, 0.92f, 0.7f}, 0, "SteelTop", 2, 2},
    {kit::Table, {-3.0f, 0, 7.25f}, {0.9f, 0.78f, 0.5f}, 0, "Black", 2, 2},
    {Radio, {-3.0f, 0.78f, 7.2f}, {}, -10, "White", 2, 2},
    {kit::Cabinet, {2.6f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "Red", 2, 2},
    {kit::Cabinet, {3.9f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "Red", 2, 2},
    {kit::Cabinet, {5.2f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "Red", 2, 2},
    {kit::Sign, {0, 3.9f, 7.54f}, {3.2f, 0.7f, 0.08f}, 0, "SignRed", 2, 2},
    {kit::Plant, {-6.9f, 0, 6.9f}, {0.7f, 1.3f, 0.7f}, 0, "Terracotta", 2, kEveryLevel},
    {kit::Plant, {6.9f, 0, 6.9f}, {0.7f, 1.3f, 0.7f}, 0, "Terracotta", 2, kEveryLevel},
    {kit::ToolBoard, {-7.54f, 1.25f, 0}, {2.6f, 1.2f, 0.1f}, -90, "PegboardWhite", 2, kEveryLevel},
    {kit::ToolBoard, {7.54f, 1.25f, 0}, {2.6f, 1.2f, 0.1f}, 90, "PegboardWhite", 2, 2},
    {kit::TyreRack, {-7.25f, 0, -5.6f}, {2.4f, 1.4f, 0.6f}, -90, "RackRed", 2, 2},
    {kit::Compressor, {7.05f, 0, -5.6f}, {1.1f, 0.95f, 0.5f}, 90, "Blue", 2, 2},
    {kit::Locker, {-5.4f, 0, -7.3f}, {0.9f, 1.9f, 0.5f}, 180, "LockerBlue", 2, 2},
    {kit::Locker, {-4.45f, 0, -7.3f}, {0.9f, 1.9f, 0.5f}, 180, "LockerBlue", 2, 2},
    {kit::Poster, {4.6f, 1.5f, -7.56f}, {1.2f, 0.9f, 0.04f}, 180, "Red", 2, kEveryLevel},
    {kit::RollerDoor, {0, 0, -7.53f}, {5.0f, 4.0f, 0.12f}, 180, "DoorWhite", 2, kEveryLevel},
    {kit::StripLamp, {-2.4f, 3.95f, -2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},
    {kit::StripLamp, {0, 3.95f, -2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},
    {kit::StripLamp, {2.4f, 3.95f, -2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},
    {kit::StripLamp, {-2.4f, 3.95f, 2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},
    {kit::StripLamp, {0, 3.95f, 2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},
    {kit::StripLamp, {2.4f, 3.95f, 2}, {1.4f, 0.1f, 0.22f}, 0, "LampDark", 2, 2},

    // ---- Level 3: a showroom workshop.
    {kit::Grid, {0, 0, 0}, {15, 0, 15}, 0, "GridLight", 3, 3},
    {kit::LiftPlates, {0, 0, 0}, {2.5f, 0.03f, 6.0f}, 0, "LiftRed", 3, 3},
    {kit::Decal, {0, 0.004f, 3.1f}, {2.7f, 0, 0.05f}, 0, "LedBlue", 3, 3},
    {kit::Decal, {0, 0.004f, -3.1f}, {2.7f, 0, 0.05f}, 0, "LedBlue", 3, 3},
    {kit::Decal, {-1.33f, 0.004f, 0}, {0.05f, 0, 6.25f}, 0, "LedBlue", 3, 3},
    {kit::Decal, {1.33f, 0.004f, 0}, {0.05f, 0, 6.25f}, 0, "LedBlue", 3, 3},
    // Wood panelling round the walls, capped with a steel rail.
    {kit::Trim, {0, 0, 7.575f}, {15.2f, 1.1f, 0.04f}, 0, "WoodPanel", 3, 3},
    {kit::Trim, {0, 0, -7.575f}, {15.2f, 1.1f, 0.04f}, 0, "WoodPanel", 3, 3},
    {kit::Trim, {-7.575f, 0, 0}, {0.04f, 1.1f, 15.2f}, 0, "WoodPanel", 3, 3},
    {kit::Trim, {7.575f, 0, 0}, {0.04f, 1.1f, 15.2f}, 0, "WoodPanel", 3, 3},
    {kit::Trim, {0, 1.1f, 7.57f}, {15.2f, 0.04f, 0.06f}, 0, "Chrome", 3, 3},
    {kit::Trim, {0, 1.1f, -7.57f}, {15.2f, 0.04f, 0.06f}, 0, "Chrome", 3, 3},
    {kit::Trim, {-7.57f, 1.1f, 0}, {0.06f, 0.04f, 15.2f}, 0, "Chrome", 3, 3},
    {kit::Trim, {7.57f, 1.1f, 0}, {0.06f, 0.04f, 15.2f}, 0, "Chrome", 3, 3},
    {kit::Bench, {-4.65f, 0, 7.2f}, {2.6f, 0.92f, 0.7f}, 0, "CabinetBlack", 3, 3},
    {kit::Screen, {-2.35f, 1.75f, 7.55f}, {1.2f, 0.75f, 0.06f}, 0, "ScreenGreen", 3, 3},
    {kit::Table, {-2.35f, 0, 7.25f}, {0.8f, 0.78f, 0.45f}, 0, "CabinetBlack", 3, 3},
    {kit::Cylinder, {-2.5f, 0.78f, 7.25f}, {0.14f, 0.22f, 0.14f}, 0, "Chrome", 3, 3},
    {kit::Sign, {0, 4.15f, 7.54f}, {3.4f, 0.7f, 0.08f}, 0, "CabinetBlack", 3, 3},
    {kit::Cabinet, {2.6f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "LiftRed", 3, 3},
    {kit::Cabinet, {3.9f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "CabinetBlack", 3, 3},
    {Radio, {3.85f, 1.1f, 7.22f}, {}, 15, "White", 3, 3},
    {kit::Cabinet, {5.2f, 0, 7.28f}, {1.2f, 1.1f, 0.55f}, 0, "LiftRed", 3, 3},
    {kit::Locker, {7.3f, 0, 4.6f}, {0.9f, 1.9f, 0.5f}, 90, "CabinetBlack", 3, 3},
    {kit::Locker, {7.3f, 0, 5.55f}, {0.9f, 1.9f, 0.5f}, 90, "CabinetBlack", 3, 3},
    {kit::ToolBoard, {7.54f, 1.25f, 0}, {2.6f, 1.2f, 0.1f}, 90, "CabinetBlack", 3, 3},
    {kit::TyreRack, {7.25f, 0, -5.6f}, {2.4f, 1.4f, 0.6f}, 90, "FrameDark", 3, 3},
    // The waiting corner.
    {kit::Sofa, {-7.1f, 0, -5.4f}, {1.9f, 0.85f, 0.85f}, -90, "Leather", 3, 3},
    {kit::Table, {-6.05f, 0, -5.4f}, {0.6f, 0.45f, 1.0f}, 0, "Wood", 3, 3},
    {kit::Plant, {-7.0f, 0, -6.95f}, {0.6f, 1.1f, 0.6f}, 0, "Terracotta", 3, 3},
    // Daylight, panels and light strips along the ceiling's edge.
    {kit::Skylight, {0, 5.05f, -4}, {2.4f, 0.15f, 1.6f}, 0, "FrameDark", 3, 3},
    {kit::Skylight, {0, 5.05f, 0}, {2.4f, 0.15f, 1.6f}, 0, "FrameDark", 3, 3},
    {kit::Skylight, {0, 5.05f, 4}, {2.4f, 0.15f, 1.6f}, 0, "FrameDark", 3, 3},
    {kit::PanelLight, {-3, 5.12f, -2.5f}, {1.2f, 0.08f, 1.2f}, 0, "White", 3, 3},
    {kit::PanelLight, {3, 5.12f, -2.5f}, {1.2f, 0.08f, 1.2f}, 0, "White", 3, 3},
    {kit::PanelLight, {-3, 5.12f, 2.5f}, {1.2f, 0.08f, 1.2f}, 0, "White", 3, 3},
    {kit::PanelLight, {3, 5.12f, 2.5f}, {1.2f, 0.08f, 1.2f}, 0, "White", 3, 3},
    {kit::Trim, {0, 5.1f, 7.56f}, {15.2f, 0.05f, 0.06f}, 0, "LedBlue", 3, 3},
    {kit::Trim, {0, 5.1f, -7.56f}, {15.2f, 0.05f, 0.06f}, 0, "LedBlue", 3, 3},
    {kit::Trim, {-7.56f, 5.1f, 0}, {0.06f, 0.05f, 15.2f}, 0, "LedBlue", 3, 3},
    {kit::Trim, {7.56f, 5.1f, 0}, {0.06f, 0.05f, 15.2f}, 0, "LedBlue", 3, 3},
};

}  // namespace

// The inside measurements that the sky and every level are built to. The prop table relies on them
// without reading them: a strip 15.2 m long spans the full width because 2 * 7.6 = 15.2, and the
// brick faces at 7.59 lie 1 cm inside the wall. Change a number here and those rows must move too.
kit::Shell WorkshopRoom::Shell() {
  kit::Shell shell;
  // Half the width, measured from the car's axis: the side walls stand at x = -7.6 and x = 7.6.
  shell.halfWidth = 7.6f;
  // Front and back are z positions, not lengths, so the front is negative. The roller doors hang
  // on the front wall: centred at z = -7.53 and 0.12 m thick, they reach to -7.59, just short of
  // it.
  shell.front = -7.6f;
  shell.back = 7.6f;
  // Props are placed by their bottom, so anything under the ceiling must keep bottom plus height
  // within 5.2: a skylight is 5.05 + 0.15 = 5.2, a ceiling panel 5.12 + 0.08 = 5.2.
  shell.height = 5.2f;
  return shell;
}

// The limits that the placing rule above kProps is worked out from. Widening the distance or the
// pitch can carry the camera into props that now stand just out of its reach.
kit::Orbit WorkshopRoom::CameraLimits() {
  kit::Orbit orbit;
  // The camera circles a point 0.7 m above the floor, straight over carPlace, so camera heights
  // are counted from 0.7 and not from 0.
  orbit.point = {0, 0.7f, 0};
  // The view starts at the far end of the range, so at first the player can only zoom in.
  orbit.distance = 6.5f;
  // At 6.5 m the camera is still 1.1 m short of the walls at 7.6, and 0.35 m short of the 6.85 m
  // line behind which the standing props begin.
  orbit.distanceRange = {3.8f, 6.5f};
  // Pitch in degrees. The highest camera is 0.7 + 6.5 * sin 35 = about 4.43 m, under the 4.5 m
  // that the props count on. The lamps can hang lower, from 3.9 m, because at 35 degrees or less a
  // camera above 3.8 m is at least 3.1 / tan 35 = about 4.4 m from the axis, outside the 3.5 m
  // circle they keep to. The lower limit of 2 keeps the camera above the floor.
  orbit.yRange = {2, 35};
  return orbit;
}

// Hangs everything the room needs under one new node, so the room moves and goes as a whole. The
// returned component belongs to that node and is not for the caller to delete. No car is placed
// yet; that is left to ShowCar.
WorkshopRoom* WorkshopRoom::Build(engine::Node* parent, int level) {
  engine::Node* root = parent->CreateChild("WorkshopRoom");
  auto* room = root->AddComponent<WorkshopRoom>();
  // One shell serves both the sky and the levels, so what lies outside is laid out around the same
  // walls.
  const kit::Shell shell = Shell();
  const kit::Sky sky;

  // The palette is local to this call and must be filled before BuildLevels, which looks up the
  // paint names in the tables.
  kit::Palette paints;
  AddPaints(paints);
  room->clouds = kit::BuildSky(root, shell, sky);
  room->rooms =
      kit::BuildLevels(root->CreateChild("Rooms"), "Room", shell, paints, kLevelLooks, kProps);

  // The car faces the camera's first view.
  room->carPlace = root->CreateChild("CarPlace");
  // A half turn about the vertical axis: what points along +z in the car's own space points along
  // -z in the room. It sits on carPlace, so each car built there is turned without knowing it.
  room->carPlace->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  room->cam = kit::BuildOrbitCamera(root, CameraLimits(), sky);
  // Has to come after rooms is filled, since it chooses among those nodes. It also sets level_, so
  // Level() is right from the start.
  room->ChangeRoom(level);
  return room;
}

// Shows one level's decoration. The clouds, the camera and the car are outside the level nodes and
// stay as they are.
void WorkshopRoom::ChangeRoom(int index) {
  // Keeps the index ShowLevel settled on, not the one asked for: with four levels, a request for 7
  // is clamped and Level() then reports 3.
  level_ = kit::ShowLevel(rooms, index);
}

// Afterwards, pointers to the earlier car or its parts are dead, so callers should use the
// returned pointer or ask GetCar again. The room must already be in a scene when there is a car to
// replace.
Car* WorkshopRoom::ShowCar(const CarDataPtr& data) {
  if (car_) {
    // The old car goes before the new one is built, so the two do not stand in carPlace together.
    // Destroying the node takes the Car component with it.
    GetScene()->DestroyNow(car_->GetNode());
    // Cleared at once because the next step may build nothing; GetCar would otherwise hand out a
    // destroyed car.
    car_ = nullptr;
  }
  // With null data no car is made, and both the return value and GetCar are null.
  if (data) car_ = Car::Create(data, carPlace);
  return car_;
}

// The copy constructor is the default one, so a copied room starts with pointers to the original's
// nodes. Each is exchanged here for its counterpart in the copy. A new pointer field needs a line
// here as well; level_ is a plain number and needs none.
void WorkshopRoom::OnCopied(const engine::CloneMap& map) {
  map.MapAll(rooms);
  carPlace = map.Map(carPlace);
  cam = map.Map(cam);
  map.MapAll(clouds);
  // Left out, this would make the copy's next ShowCar destroy the car standing in the original
  // room.
  car_ = map.Map(car_);
}
