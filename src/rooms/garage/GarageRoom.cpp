/*
 * Builds the garage hall as a row of lots 7 m apart along x and switches its look between levels.
 * The lights and both ends exist for all levels at once and ChangeRoom picks which to show, while
 * bay decoration is kept as hidden templates of which a lot holds one copy. Decorate makes that
 * copy from the level ChangeRoom stored, so ChangeRoom must run first, and each standing lot needs
 * Decorate again after a change.
 */
#include "rooms/garage/GarageRoom.h"

#include <algorithm>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/garage/GarageLooks.h"
#include "rooms/garage/GarageLot.h"
#include "rooms/garage/GarageLotNumber.h"
#include "rooms/kit/Lettering.h"
#include "rooms/kit/Palette.h"
#include "rooms/kit/Prop.h"
#include "rooms/services/WorkshopCamera.h"

namespace {

using garage_looks::kBay;
using garage_looks::kHalfDepth;
using garage_looks::kLevels;

// Level nodes "Level<i>" under `parent`, each holding what `props` shows in that level.
std::vector<engine::Node*> BuildLevelNodes(engine::Node* parent, const kit::Palette& paints,
                                           const std::vector<kit::Prop>& props) {
  const kit::Shell shell = garage_looks::BayShell();
  std::vector<engine::Node*> nodes;
  for (int l = 0; l < kLevels; ++l) {
    engine::Node* level = parent->CreateChild("Level" + std::to_string(l));
    level->SetLayer(kit::kRoomLayer);
    kit::BuildProps(level, shell, paints, props, l);
    nodes.push_back(level);
  }
  return nodes;
}

// The skeleton of a lot: its numbers, on the back wall and on the floor in front of the car.
GarageLot* BuildLotTemplate(engine::Node* parent) {
  engine::Node* node = parent->CreateChild("LotTemplate");
  node->SetLayer(kit::kRoomLayer);
  auto* lot = node->AddComponent<GarageLot>();
  kit::Lettering* wall = kit::Lettering::Add(node, "Number", 0.8f, {1, 1, 1, 1});
  // In front of the boards on the back wall, whose nearest face is at z 7.41.
  wall->GetNode()->SetLocalPosition({0, 2.25f, kHalfDepth - 0.12f});
  lot->number = wall->GetNode()->AddComponent<GarageLotNumber>();
  lot->number->numberTitle = wall;
  // Painted on the floor, read from the front of the car.
  kit::Lettering* floor = kit::Lettering::Add(node, "FloorNumber", 0.5f, {1, 1, 1, 1});
  floor->GetNode()->SetLocalPosition({0, 0.006f, -3.1f});
  // A quarter turn about x lays the lettering's -z face upwards with its top towards the car. At y
  // 0.006 it lies above the bay lines.
  floor->GetNode()->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
  lot->floorNumber = floor->GetNode()->AddComponent<GarageLotNumber>();
  lot->floorNumber->numberTitle = floor;
  return lot;
}

// A car under a dust sheet: a long low body, a cabin, the sheet hanging to the floor.
engine::Node* BuildCover(engine::Node* parent, const kit::Palette& paints) {
  engine::Node* node = parent->CreateChild("Cover");
  node->SetLayer(kit::kRoomLayer);
  engine::MeshBuilder b("Cover");
  // The parts overlap so that no gap shows: the body spans y 0.02 to 0.82, the cabin 0.7 to 1.3,
  // and the hem, 3 cm wider on each side, goes down to the floor.
  b.RoundedBox({1.8f, 0.8f, 4.1f}, 0.3f, 3, kit::At({0, 0.42f, 0}));
  b.RoundedBox({1.5f, 0.6f, 2.1f}, 0.25f, 3, kit::At({0, 1.0f, 0.2f}));
  b.RoundedBox({1.86f, 0.12f, 4.16f}, 0.05f, 1, kit::At({0, 0.06f, 0}));
  kit::AddPiece(node, "Sheet", b, {paints.Get("Cloth")}, true);
  return node;
}

void Recolour(GarageLotNumber* number, const engine::Color& color, bool glow) {
  if (number == nullptr || number->numberTitle == nullptr) return;
  kit::Lettering& l = *number->numberTitle;
  if (l.color == color && l.unlit == glow) return;
  l.color = color;
  l.unlit = glow;
  // The same text is set again, after the fields have changed, so that the lettering takes up the
  // new colour and glow.
  l.SetText(l.Text());
}

}  // namespace

glm::vec3 GarageRoom::LotOffset() {
  return {kBay, 0, 0};
}

kit::Orbit GarageRoom::CameraLimits() {
  kit::Orbit orbit;
  // The camera starts at its farthest; a longer range would bring it close to the props along the
  // walls.
  orbit.point = {0, 0.4f, 0};
  orbit.distance = 5.8f;
  orbit.distanceRange = {3.2f, 5.8f};
  orbit.yRange = {8, 32};
  return orbit;
}

GarageRoom* GarageRoom::Build(engine::Node* parent, int32_t level, int32_t lots) {
  engine::Node* root = parent->CreateChild("GarageRoom");
  auto* room = root->AddComponent<GarageRoom>();
  kit::Palette paints;
  garage_looks::AddPaints(paints);

  engine::Node* lights = root->CreateChild("Lights");
  for (int l = 0; l < kLevels; ++l)
    room->lights.push_back(kit::AddLight(lights, garage_looks::Light(l)));

  // The first lot's end: the far end turned round, a bay before the first lot.
  engine::Node* start = root->CreateChild("Start");
  // Turned round, the half bay covers x -7 to -3.5 and meets the first lot's bay at its edge.
  start->SetLocalPosition(-LotOffset());
  start->SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
  room->startLevels = BuildLevelNodes(start, paints, garage_looks::EndProps());

  engine::Node* templates = root->CreateChild("Templates");
  room->lotTemplate = BuildLotTemplate(templates);
  room->coverTemplate = BuildCover(templates, paints);
  engine::Node* decors = templates->CreateChild("Decor");
  room->decors = BuildLevelNodes(decors, paints, garage_looks::BayProps());
  // Only the parent is switched off, so a lot copied out from under it to Lots is not hidden by
  // it.
  templates->SetActive(false);

  room->lotsNode = root->CreateChild("Lots");
  room->end = root->CreateChild("End");
  room->endLevels = BuildLevelNodes(room->end, paints, garage_looks::EndProps());
  // For 5 lots the end stands at x 35, its half bay starting at 31.5 where the last bay stops.
  // With no lots it stays one bay out, not on top of the first place.
  room->end->SetLocalPosition(LotOffset() * static_cast<float>(std::max(lots, 1)));

  // The room's props stand for the hall, not for things in the light's way (see the header);
  // the dust cover stands for a car and casts its shadow like one.
  for (engine::MeshRenderer* r : root->GetComponentsInChildren<engine::MeshRenderer>(true))
    if (!r->GetNode()->IsChildOf(room->coverTemplate)) r->castShadows = false;

  // This comes before the lots are made because Decorate reads the level stored here. The shadow
  // flags are also set by now, so the copies start from templates that already have them.
  room->ChangeRoom(level);
  for (int32_t i = 0; i < lots; ++i) {
    engine::Node* node = root->GetScene()->Copy(*room->lotTemplate->GetNode(), room->lotsNode);
    node->SetName("Lot");
    node->SetLocalPosition(LotOffset() * static_cast<float>(i));
    if (auto* lot = node->GetComponent<GarageLot>()) room->Decorate(*lot);
  }

  kit::Sky sky;
  sky.color = {0.16f, 0.17f, 0.19f, 1};
  room->cam = kit::BuildOrbitCamera(root, CameraLimits(), sky);
  return room;
}

void GarageRoom::ChangeRoom(int32_t level) {
  // The level ShowLevel returns is the one stored and used for both ends, which keeps them in step
  // with the lights. Lots already standing keep their old decoration until Decorate is called on
  // them.
  level_ = kit::ShowLevel(lights, level);
  kit::ShowLevel(startLevels, level_);
  kit::ShowLevel(endLevels, level_);
}

void GarageRoom::Decorate(GarageLot& lot) {
  // Calling this again at the same level costs nothing, so it can be run over all lots. A lot
  // without decoration is always tried again.
  if (lot.decorLevel == level_ && lot.decor != nullptr) return;
  if (lot.decor) GetScene()->DestroyNow(lot.decor);
  // Cleared before the range check, so a level without a template leaves the lot bare and not
  // pointing at a destroyed node.
  lot.decor = nullptr;
  if (level_ >= 0 && static_cast<size_t>(level_) < decors.size()) {
    lot.decor = GetScene()->Copy(*decors[static_cast<size_t>(level_)], lot.GetNode());
    lot.decor->SetName("Decor");
    lot.decor->SetActive(true);
  }
  lot.decorLevel = level_;
  const garage_looks::NumberLook look = garage_looks::Numbers(level_);
  Recolour(lot.number, look.wall, look.glow);
  // The floor number is painted on, so it takes the light of the room in every level.
  Recolour(lot.floorNumber, look.floor, false);
}

void GarageRoom::OnCopied(const engine::CloneMap& map) {
  map.MapAll(lights);
  map.MapAll(startLevels);
  map.MapAll(endLevels);
  map.MapAll(decors);
  lotsNode = map.Map(lotsNode);
  end = map.Map(end);
  lotTemplate = map.Map(lotTemplate);
  cam = map.Map(cam);
}
