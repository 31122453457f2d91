/*
 * Describes the gallery as tables of paints, one look and props, and builds it from them with the
 * room kit. Build() puts the sky, the levels, the car's container, the year and the camera under
 * one root node and keeps pointers to the last three for the controller. Positions in the tables
 * are fixed numbers that fit the sizes in Shell() and the reach of CameraLimits(), so a change to
 * either means checking the props as well.
 */
#include "rooms/museum/MuseumRoom.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/kit/Lettering.h"
#include "rooms/kit/Makers.h"
#include "rooms/kit/Palette.h"
#include "rooms/services/WorkshopCamera.h"

namespace {

using engine::MeshBuilder;
using engine::Shading;
using kit::At;
using kit::kEveryLevel;

// The lip and the ring are sized from this, at 2.72 and 2.82, so each shows as a thin rim around
// the plinth.
constexpr float kStandRadius = 2.7f;

// The round stand: a plinth with a chrome lip and a glowing ring at its foot.
void Stand(const kit::PropSite& site) {
  // The plinth and the lip together reach exactly the stand height. With 0.18 the plinth is 0.16
  // high, centred at 0.08, and the lip fills 0.16 to 0.18, centred at 0.17. The car's container
  // sits at that same height, so a lip on top of the full height would cut into the wheels.
  const float h = MuseumRoom::kStandHeight;
  MeshBuilder top("Stand");
  top.Cylinder(kStandRadius, kStandRadius, h - 0.02f, 64, Shading::Smooth,
               At({0, (h - 0.02f) / 2, 0}));
  site.Add("Stand", top, {site.Paint()}, false);
  MeshBuilder lip("StandLip");
  lip.Cylinder(kStandRadius + 0.02f, kStandRadius + 0.02f, 0.02f, 64, Shading::Smooth,
               At({0, h - 0.01f, 0}));
  site.Add("StandLip", lip, {"Chrome"}, false);
  MeshBuilder ring("StandGlow");
  // Centred at half its thickness, so that it rests on the floor instead of sinking into it.
  ring.Cylinder(kStandRadius + 0.12f, kStandRadius + 0.12f, 0.01f, 64, Shading::Smooth,
                At({0, 0.005f, 0}));
  site.Add("StandGlow", ring, {"GalleryGlow"}, false);
}

// Adds the gallery's own paints, which the look, the props and Stand() refer to by name. A
// misspelt name here or there breaks that link without a compile error.
void AddPaints(kit::Palette& p) {
  p.Add({
      {"Marble", {0.8f, 0.79f, 0.76f, 1}, 0.85f},
      {"Joint", {0.55f, 0.54f, 0.52f, 1}, 0.6f},
      {"GalleryWall", {0.9f, 0.89f, 0.86f, 1}, 0.25f},
      {"FeatureWall", {0.16f, 0.17f, 0.2f, 1}, 0.4f},
      {"Skirting", {0.25f, 0.25f, 0.27f, 1}, 0.5f},
      {"Frame", {0.15f, 0.15f, 0.16f, 1}, 0.6f, 0.5f},
      {"CeilingWhite", {0.92f, 0.92f, 0.91f, 1}, 0.15f},
      {"StandTop", {0.12f, 0.12f, 0.14f, 1}, 0.9f, 0.2f},
      {"GalleryGlow", {1.0f, 0.86f, 0.6f, 1}, 0, 0, true},
      {"Rail", {0.1f, 0.1f, 0.11f, 1}, 0.6f, 0.6f},
      {"Banner", {0.62f, 0.1f, 0.08f, 1}, 0.3f},
      {"Leather", {0.38f, 0.17f, 0.1f, 1}, 0.5f},
      {"BannerBlue", {0.1f, 0.24f, 0.5f, 1}, 0.3f},
  });
}

// A single entry, as the museum has one level; the props are all marked for every level to match.
const kit::Level kLooks[] = {
    {{"Marble",
      "GalleryWall",
      "Skirting",
      "Frame",
      "CeilingWhite",
      {0, 2, 1, 4},
      {2, 2.2f, 1.2f, 4.6f}},
     {{-3, 11, -7}, {0.3f, 0, 1}, 1.0f, {1.0f, 0.97f, 0.92f, 1}, {0.5f, 0.5f, 0.53f, 1}}},
};

// The orbit keeps the camera within 6.3 m of the stand's axis and below 5 m: props stand
// beyond 7 m against the walls (8.5 m out), lie flat on the floor, or hang above 5.2 m.
const kit::Prop kProps[] = {
    {Stand, {0, 0, 0}, {}, 0, "StandTop", 0, kEveryLevel},
    {kit::Grid, {0, 0, 0}, {17, 0, 17}, 0, "Joint", 0, kEveryLevel},
    // The feature wall behind the car, where the year glows.
    {kit::Trim, {0, 0, 8.48f}, {9.0f, 6.0f, 0.04f}, 0, "FeatureWall", 0, kEveryLevel},
    {kit::Trim, {0, 5.2f, 8.44f}, {9.0f, 0.05f, 0.05f}, 0, "GalleryGlow", 0, kEveryLevel},
    {kit::Trim, {0, 0.3f, 8.44f}, {9.0f, 0.04f, 0.05f}, 0, "GalleryGlow", 0, kEveryLevel},
    {kit::Poster, {-5.8f, 1.6f, 8.45f}, {1.3f, 1.7f, 0.05f}, 0, "Red", 0, kEveryLevel},
    {kit::Poster, {5.8f, 1.6f, 8.45f}, {1.3f, 1.7f, 0.05f}, 0, "Blue", 0, kEveryLevel},
    // Banners and posters along the sides, between the windows.
    {kit::Trim, {-8.47f, 1.2f, 0}, {0.03f, 3.2f, 1.1f}, 0, "Banner", 0, kEveryLevel},
    {kit::Trim, {8.47f, 1.2f, 0}, {0.03f, 3.2f, 1.1f}, 0, "BannerBlue", 0, kEveryLevel},
    {kit::Poster, {-8.45f, 1.5f, 5.8f}, {1.2f, 1.5f, 0.05f}, -90, "Yellow", 0, kEveryLevel},
    {kit::Poster, {8.45f, 1.5f, 5.8f}, {1.2f, 1.5f, 0.05f}, 90, "Red", 0, kEveryLevel},
    {kit::Poster, {-8.45f, 1.5f, -5.8f}, {1.2f, 1.5f, 0.05f}, -90, "Blue", 0, kEveryLevel},
    {kit::Poster, {8.45f, 1.5f, -5.8f}, {1.2f, 1.5f, 0.05f}, 90, "Yellow", 0, kEveryLevel},
    {kit::Plant, {-7.8f, 0, 7.8f}, {0.8f, 1.5f, 0.8f}, 0, "Terracotta", 0, kEveryLevel},
    {kit::Plant, {7.8f, 0, 7.8f}, {0.8f, 1.5f, 0.8f}, 0, "Terracotta", 0, kEveryLevel},
    {kit::Plant, {-7.8f, 0, -7.8f}, {0.8f, 1.5f, 0.8f}, 0, "Terracotta", 0, kEveryLevel},
    {kit::Plant, {7.8f, 0, -7.8f}, {0.8f, 1.5f, 0.8f}, 0, "Terracotta", 0, kEveryLevel},
    {kit::Sofa, {0, 0, -8.0f}, {2.2f, 0.85f, 0.85f}, 180, "Leather", 0, kEveryLevel},
    // Light over the stand: a skylight, spotlights on two rails.
    {kit::Skylight, {0, 6.05f, 0}, {3.2f, 0.15f, 3.2f}, 0, "Frame", 0, kEveryLevel},
    {kit::Trim, {0, 5.6f, -3.2f}, {7.0f, 0.08f, 0.08f}, 0, "Rail", 0, kEveryLevel},
    {kit::Trim, {0, 5.6f, 3.2f}, {7.0f, 0.08f, 0.08f}, 0, "Rail", 0, kEveryLevel},
    {kit::Bulb, {-2.2f, 5.3f, -3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
    {kit::Bulb, {0, 5.3f, -3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
    {kit::Bulb, {2.2f, 5.3f, -3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
    {kit::Bulb, {-2.2f, 5.3f, 3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
    {kit::Bulb, {0, 5.3f, 3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
    {kit::Bulb, {2.2f, 5.3f, 3.2f}, {0.34f, 0.25f, 0.34f}, 0, "Black", 0, kEveryLevel},
};

}  // namespace

kit::Shell MuseumRoom::Shell() {
  kit::Shell shell;
  shell.halfWidth = 8.5f;
  shell.front = -8.5f;
  shell.back = 8.5f;
  shell.height = 6.0f;
  return shell;
}

// The highest camera position comes from the largest distance and pitch: 0.78 + 6.3 * sin(35°) is
// about 4.39, under the lowest lamps at 5.3. The view starts at the far end of the zoom range.
// BuildMuseum() reads the same limits for the controller.
kit::Orbit MuseumRoom::CameraLimits() {
  kit::Orbit orbit;
  orbit.point = {0, kStandHeight + 0.6f, 0};
  orbit.distance = 6.3f;
  orbit.distanceRange = {3.5f, 6.3f};
  orbit.yRange = {6, 35};
  return orbit;
}

MuseumRoom* MuseumRoom::Build(engine::Node* parent) {
  engine::Node* root = parent->CreateChild("MuseumRoom");
  auto* room = root->AddComponent<MuseumRoom>();
  const kit::Shell shell = Shell();
  kit::Sky sky;
  sky.color = {0.6f, 0.76f, 0.95f, 1};
  kit::Palette paints;
  // The paints must be in the palette before BuildLevels() looks them up by name.
  AddPaints(paints);
  // The returned cloud fields are not needed: they live under the root and go on and off with it.
  kit::BuildSky(root, shell, sky);
  kit::BuildLevels(root->CreateChild("Rooms"), "Room", shell, paints, kLooks, kProps);

  room->container = root->CreateChild("Container");
  room->container->SetLocalPosition({0, kStandHeight, 0});
  // The car faces the camera's first view, the year on the wall behind it.
  room->container->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  engine::Node* wall = root->CreateChild("Year");
  wall->SetLayer(kit::kRoomLayer);
  // At 8.4 the digits stand just in front of the feature wall panel at 8.48 and its glowing strips
  // at 8.44.
  wall->SetLocalPosition({0, 2.35f, 8.4f});
  kit::Lettering* year = kit::Lettering::Add(wall, "Number", 1.1f, {1.0f, 0.88f, 0.62f, 1}, true);
  room->year = year->GetNode()->AddComponent<GarageLotNumber>();
  // The controller sets the year through GarageLotNumber, which needs this link to the lettering
  // that displays it.
  room->year->numberTitle = year;

  // This gives the camera a valid first orbit; MuseumController::Show() sets it up again from
  // GetCameraSettings() at each opening.
  room->cam = kit::BuildOrbitCamera(root, CameraLimits(), sky);
  return room;
}

// The default copy constructor copies the pointers as they are, so a copied room would still point
// at the original's nodes. Each is mapped to its counterpart in the copy; a new pointer field into
// the room needs a line here too.
void MuseumRoom::OnCopied(const engine::CloneMap& map) {
  container = map.Map(container);
  year = map.Map(year);
  cam = map.Map(cam);
}
