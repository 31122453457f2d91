/*
 * Builds two identical turntables from generated meshes, puts a car on each and lets a camera per
 * table draw into that table's render target. Prepare has to run first: it creates the targets,
 * both tables, a shared light and the cars, and until then SetShown does nothing and Turn finds no
 * nodes to rotate. Both cars come from one set of car data, the second from a copy with worn and
 * removed parts. Prepare leaves everything hidden, so a caller sees pictures drawn after it calls
 * SetShown, and moves the cars by passing angles to Turn.
 */
#include "rooms/promo/PromoStand.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/Car.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"

namespace {

// Far below every room, so no room camera sees the set and the set's cameras see no room.
constexpr float kDepth = -400.0f;
// Parts a wreck comes without: they lie somewhere in a barn.
const char* const kMissing[] = {"hood",    "doorFR",  "bumperF", "bumperFSteel", "headlightR",
                                "mirrorL", "wheelFR", "tyreFR",  "bedGate",      "bootLid"};

std::shared_ptr<engine::Material> Mat(const char* name, engine::Color c, float gloss,
                                      float metal = 0.0f) {
  auto m = engine::Material::Create(name, c);
  m->glossiness = gloss;
  m->metallic = metal;
  return m;
}

// The node belongs to the parent's tree, and the returned pointer is a plain reference to it. The
// mesh is built here, so the builder may go out of scope afterwards.
engine::Node* Piece(engine::Node* parent, const char* name, const engine::MeshBuilder& mesh,
                    std::shared_ptr<engine::Material> mat) {
  engine::Node* n = parent->CreateChild(name);
  auto* r = n->AddComponent<engine::MeshRenderer>();
  r->mesh = mesh.Build();
  r->materials = {std::move(mat)};
  return n;
}

// The part list is emptied and refilled with new part objects, so the wear set here never reaches
// the parts of the fresh car.
CarDataPtr Worn(const CarDataPtr& fresh) {
  auto car = std::make_shared<CarData>(*fresh);
  car->parts.clear();
  // Counts kept parts and not all parts, so a removed part does not break the alternation: the
  // first kept part gets 0.6, the second 0.9, the third 0.6 again.
  int i = 0;
  for (const CarPartDataPtr& part : fresh->parts) {
    const bool missing =
        std::find(std::begin(kMissing), std::end(kMissing), part->id) != std::end(kMissing);
    if (missing) continue;
    // Alternately rusty and battered, so the whole body reads as worn.
    car->parts.push_back(std::make_shared<CarPartData>(part->id, (i++ % 2) ? 0.9f : 0.6f));
  }
  return car;
}

}  // namespace

PromoStand::Table PromoStand::BuildTable(const std::string& name, float x,
                                         const std::shared_ptr<engine::RenderTarget>& target) {
  Table table;
  table.root = GetNode()->CreateChild(name);
  table.root->SetLocalPosition({x, kDepth, 0});

  // A low round stand with a bright rim, and a wide dark floor disc around it.
  engine::MeshBuilder floor("PromoFloor");
  floor.Cylinder(9.0f, 9.0f, 0.05f, 64, engine::Shading::Smooth,
                 glm::translate(glm::mat4(1), {0, -0.2f, 0}));
  Piece(table.root, "Floor", floor, Mat("PromoFloor", {0.16f, 0.17f, 0.2f, 1}, 0.35f));
  table.spin = table.root->CreateChild("Spin");
  engine::MeshBuilder stand("PromoStand");
  stand.Cylinder(3.1f, 3.0f, 0.16f, 72, engine::Shading::Smooth,
                 glm::translate(glm::mat4(1), {0, -0.1f, 0}));
  // Stand and car hang under the spin node and turn together, while floor, rim and camera hang
  // under the root and stay still.
  Piece(table.spin, "Stand", stand, Mat("PromoStand", {0.55f, 0.57f, 0.6f, 1}, 0.7f, 0.6f));
  engine::MeshBuilder rim("PromoRim");
  rim.Torus(3.05f, 0.05f, 0.05f, 96, 8, engine::Shading::Smooth,
            glm::translate(glm::mat4(1), {0, -0.02f, 0}));
  Piece(table.root, "Rim", rim, Mat("PromoRim", {0.98f, 0.66f, 0.15f, 1}, 0.8f, 0.2f));

  // The camera: a three-quarter view from the front, a little above the roof line.
  engine::Node* eye = table.root->CreateChild("Camera");
  eye->SetLocalPosition({0, 2.3f, -7.2f});
  // The aim point is taken from the root's position, so the same code frames either table wherever
  // x puts it.
  eye->LookAt(table.root->Position() + glm::vec3(0, 0.55f, 0));
  table.camera = eye->AddComponent<engine::Camera>();
  table.camera->target = target;
  table.camera->fieldOfView = 36.0f;
  table.camera->nearClip = 0.3f;
  table.camera->farClip = 40.0f;
  table.camera->clearColor = {0.07f, 0.08f, 0.11f, 1};
  table.camera->depth = -10;
  return table;
}

bool PromoStand::Prepare() {
  // Later calls repeat the first call's outcome without building again, even after a failure.
  if (prepared_) return shine_.car != nullptr;
  // Set before the work is done, because SetShown returns early while this is false and the calls
  // to it below would leave the set active.
  prepared_ = true;
  shinePicture_ = std::make_shared<engine::RenderTarget>(pictureWidth, pictureHeight);
  wreckPicture_ = std::make_shared<engine::RenderTarget>(pictureWidth, pictureHeight);
  shine_ = BuildTable("Shine", 0.0f, shinePicture_);
  // The 40 units between the tables are well over the 18 that two floor discs of radius 9 take up,
  // so the sets do not overlap.
  wreck_ = BuildTable("Wreck", 40.0f, wreckPicture_);
  // A key light for the set (the rooms' lights come first when a room is there).
  engine::Node* sun = GetNode()->CreateChild("Key");
  sun->SetLocalPosition({0, kDepth + 10, -10});
  sun->LookAt({0, kDepth, 0});
  sun->AddComponent<engine::Light>()->intensity = 1.1f;

  // The chosen template comes first, then the default named in the game's configuration, which can
  // be read only once the game data is initialized.
  CarTemplatePtr variant = CarTemplates::GetItem(templateId);
  if (!variant && GameData::Initialized())
    variant = CarTemplates::GetItem(GameData::experience().config->defalutCarTemplate);
  if (!variant) {
    engine::Log::Warning("promotion: no car variant to show");
    SetShown(false, false);
    return false;
  }
  CarDataPtr fresh = variant->CreateCarData();
  fresh->repaired = true;
  // The first car takes the fresh data itself and the second a worn copy, so the two never share a
  // part object.
  shine_.car = Car::Create(fresh, shine_.spin);
  wreck_.car = Car::Create(Worn(fresh), wreck_.spin);
  SetShown(false, false);
  return shine_.car != nullptr;
}

// The wreck's table needs both flags: asking for the wreck while the set is hidden shows nothing.
void PromoStand::SetShown(bool shown, bool wreck) {
  if (!prepared_) return;
  GetNode()->SetActive(shown);
  if (wreck_.root) wreck_.root->SetActive(shown && wreck);
}

// The angle is absolute, so calling this twice with the same value changes nothing. Both tables
// get the same rotation, which keeps the two cars lined up when one picture is wiped over the
// other.
void PromoStand::Turn(float degrees) {
  const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
  if (shine_.spin) shine_.spin->SetLocalRotation(turn);
  if (wreck_.spin) wreck_.spin->SetLocalRotation(turn);
}
