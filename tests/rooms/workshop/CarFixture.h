/*
 * Builds a complete little car in code and installs it where the game's car code looks for one, so
 * that car tests run without stored game data. The free functions make the model, its highlight
 * materials and a matching record. The base class writes the model and two templates as JSON into
 * a temporary directory, then points the template registry and the material manager at them. Those
 * registries are static, so setup has to run before a car is made, and teardown has to empty them
 * for the next test. Tests then create cars under one room node and step the scene by hand.
 */
#pragma once
// A small hand-made car model "tcar" with two variants, built into a headless scene:
//   body:    frame (childs door, doorSport, roof; two bolts), pillar (childs roof), door and
//            doorSport (one slot "door"; door opens), roof (on frame and pillar), floor (the
//            shadow's group), hood (tilts with the suspension);
//   chassis: arm and Axle (ids that sort differently by dictionary and by character code),
//            wheelL, wheelR (jack groups), sill;
//   engine:  block (childs head, carries it), head, fan.
// Variants: tcarFactory (everything but doorSport) and tcarSport (doorSport instead of door,
// no engine parts).
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/JsonRecord.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/CarBuilder.h"
#include "rooms/workshop/CarMaterialLibrary.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/cars/MaterialManager.h"
#include "support/CarFixtures.h"
#include "support/TempDir.h"

namespace test {

// The marker sits 0.1 above the bolt's seat: a bolt on the frame at y 0.5 gets its marker at 0.6,
// which CarTest checks.
inline CarNode BoltNode(const std::string& name, Float3 at) {
  CarNode n;
  n.name = name;
  n.position = at;
  n.meshes.push_back({"cylinder", {0.01f, 0.02f, 0.01f}, 0, {}, {}, "Bolt"});
  n.bolt = std::make_shared<CarNodeBolt>();
  n.bolt->viewOffset = {0, 0.1f, 0};
  return n;
}

inline CarNode Placed(CarNode n, Float3 at) {
  n.position = at;
  return n;
}

// CarTest relies on the numbers here. The part prices add up to 4490, or 4090 without doorSport,
// so a changed price or an added part breaks its totals.
inline std::shared_ptr<CarConfig> TestCarConfig() {
  using T = CarPart::Type;
  CarNode frame = Placed(PartNode("frame", T::Body, "frame", 1000, {"door", "doorSport", "roof"}),
                         {0, 0.5f, 0});
  // These follow the mesh that PartNode makes, so the frame's materials come out as Body, Windows,
  // Chrome, and CarTest picks them by that index.
  frame.meshes.push_back({"box", {1, 0.2f, 1}, 0, {0, 0.5f, 0}, {}, "Windows"});
  frame.meshes.push_back({"box", {1, 0.2f, 1}, 0, {0, -0.5f, 0}, {}, "Chrome"});
  // The bolts are uneven in z on purpose of the mean: with the frame at y 0.5 they average to (0,
  // 0.5, 1), which differs from the frame's own position.
  frame.children.push_back(BoltNode("frame_bolt0", {1, 0, 0}));
  frame.children.push_back(BoltNode("frame_bolt1", {-1, 0, 2}));
  CarNode door = Placed(PartNode("door", T::Body, "door", 200), {1, 0.5f, 0});
  door.opener = std::make_shared<CarNodeOpener>();
  door.opener->targetAngle = {0, 60, 0};
  CarNode hood = Placed(PartNode("hood", T::Body, "hood", 300), {0, 1, 1});
  // The hood keeps its height and tilts instead. Over the clearence range 0 to 0.2 the angle goes
  // from -10 to 20 degrees.
  hood.part->canLowered = false;
  hood.part->canRotate = true;
  hood.part->angleRange = {-10, 20};
  CarNode block = Placed(PartNode("block", T::Engine, "block", 800, {"head"}), {0, 0.4f, 1});
  // The head is listed beside the block below, not inside it. This flag makes the built car hang
  // it under the block while it keeps its place in the world.
  block.part->parentChilds = true;
  CarNode wheelL = Placed(PartNode("wheelL", T::Chassis, "wheelL", 150), {-0.8f, 0.3f, 1});
  wheelL.part->canLowered = false;

  CarNode body;
  body.name = "Body";
  // The order of the children is the order of the car's part registry, here and in the two groups
  // below.
  body.children = {frame,
                   PartNode("pillar", T::Body, "pillar", 100, {"roof"}),
                   door,
                   PartNode("doorSport", T::Body, "door", 400),
                   PartNode("roof", T::Body, "roof", 500),
                   PartNode("floor", T::Body, "floor", 250),
                   hood};
  CarNode chassis;
  chassis.name = "Chassis";
  chassis.children = {
      PartNode("arm", T::Chassis, "arm", 50), PartNode("Axle", T::Chassis, "axle", 60), wheelL,
      PartNode("wheelR", T::Chassis, "wheelR", 150), PartNode("sill", T::Chassis, "sill", 40)};
  CarNode engineNode;
  engineNode.name = "Engine";
  engineNode.engine = std::make_shared<CarNodeEngine>();
  engineNode.engine->engineAnimaSpeedCurve = engine::Curve({{0, 1}, {1, 1}});
  // Must not be zero: CarEngineTest tells a running engine by the block having left its rest
  // position.
  engineNode.engine->shakeOffset = {0.01f, 0.01f, 0.01f};
  engineNode.children = {block, Placed(PartNode("head", T::Engine, "head", 400), {0, 0.7f, 1}),
                         PartNode("fan", T::Engine, "fan", 90)};

  CarNode shadow;
  shadow.name = "shadow";
  shadow.meshes.push_back({"plane", {2, 0, 4}, 0, {}, {}, "Shadow"});
  shadow.shadow = std::make_shared<CarNodeShadow>();
  shadow.shadow->bottomGroupId = "floor";
  CarNode jacks;
  jacks.name = "jacks";
  jacks.jacks = std::make_shared<CarNodeJacks>();
  // Wheel groups and jacks pair up by index: with wheelR off the car, jackR is the one that
  // stands.
  jacks.jacks->wheelGroups = {"wheelL", "wheelR"};
  jacks.jacks->jacksItems = {"jackL", "jackR"};
  for (const char* name : {"jackL", "jackR"}) {
    CarNode j;
    j.name = name;
    j.active = false;
    j.meshes.push_back({"box", {0.2f, 0.3f, 0.2f}, 0, {}, {}, "Jack"});
    jacks.children.push_back(j);
  }
  CarNode offer;
  offer.name = "offerFront";
  offer.position = {3, 1.5f, 4};

  // CarTest expects the car's centre at a quarter of this height, 0.5.
  auto config = std::make_shared<CarConfig>();
  config->height = 2;
  config->clearenceRange = {0, 0.2f};
  CarNode& root = config->carModel;
  root.name = "tcar";
  // The nodes are copied into the tree, so meshes or children added to the locals after this would
  // not reach it.
  root.children = {body, chassis, engineNode, shadow, jacks, offer};
  root.car = std::make_shared<CarNodeCar>();
  // A record's clearence is added to the height of these points: with 0.1, the third goes from y
  // 0.6 to 0.7.
  root.car->workshopPoints = {{{0, 0.5f, 0}, 4}, {{0, 0.2f, 0}, 3}, {{0, 0.6f, 1}, 2}};
  root.car->offerPoints = {"offerFront"};
  root.car->hoods = {"door"};
  root.car->engine = "Engine";
  root.car->shadow = "shadow";
  root.car->jacks = "jacks";
  return config;
}

// A material manager with four condition and four status highlights and two finishes.
inline std::shared_ptr<MaterialManager> TestMaterials() {
  auto m = std::make_shared<MaterialManager>();
  // The index is the condition class: damage 0.5 is class 2 and shows C2, or S2 in the status
  // view.
  for (const char* name : {"C0", "C1", "C2", "C3"})
    m->conditionMaterials.push_back({name, {1, 0, 0, 1}, 0, 0.5f, {}});
  for (const char* name : {"S0", "S1", "S2", "S3"})
    m->statusMaterials.push_back({name, {0, 1, 0, 1}, 0, 0.5f, {}});
  // Indexed by a record's colorType, metallic first and then glossiness: type 1 gives 0.9 and 0.8.
  m->bodyMatSettings = {{0.1f, 0.2f}, {0.9f, 0.8f}};
  m->materials = {
      {"Chrome", {0.9f, 0.9f, 0.9f, 1}, 1, 0.9f, {}}, {"Bolt", {0.7f, 0.7f, 0.7f, 1}, 1, 0.5f, {}},
      {"BoltActive", {0, 1, 0, 1}, 0, 0.5f, {}},      {"BoltInactive", {1, 0, 0, 1}, 0, 0.5f, {}},
      {"Shadow", {0, 0, 0, 0.5f}, 0, 0, {}},          {"Jack", {1, 0.6f, 0, 1}, 0, 0.5f, {}}};
  return m;
}

// Every part of the model as a record with the given damage, but those left out.
inline CarDataPtr TestCarData(const std::vector<std::string>& leaveOut = {}, float damage = 0,
                              const std::string& templateId = "tcarFactory") {
  auto data = std::make_shared<CarData>();
  data->id = "tcar";
  data->templateId = templateId;
  data->color = {0.8f, 0.1f, 0.1f, 1};
  data->windowsColor = {0.1f, 0.1f, 0.2f, 0.5f};
  data->wheelsColor = {0.5f, 0.5f, 0.5f, 1};
  data->colorType = 1;
  // doorSport is not listed because it shares the slot of door, so a record with nothing left out
  // matches tcarFactory.
  for (const char* id : {"frame", "pillar", "door", "roof", "floor", "hood", "arm", "Axle",
                         "wheelL", "wheelR", "sill", "block", "head", "fan"}) {
    if (std::find(leaveOut.begin(), leaveOut.end(), id) != leaveOut.end()) continue;
    data->parts.push_back(std::make_shared<CarPartData>(id, damage));
  }
  return data;
}

// The model, its two templates on disk for the registry, the materials and a scene.
class CarTestBase : public ::testing::Test {
 protected:
  void SetUp() override {
    config_ = TestCarConfig();
    std::filesystem::create_directories(dir_ / "Cars");
    std::filesystem::create_directories(dir_ / "CarTemplates");
    // The config is serialized with an empty model, and NodeJson then supplies the tree. Only the
    // copy is emptied; config_ keeps its model for Make.
    CarConfig shallow = *config_;
    shallow.carModel = CarNode{};
    nlohmann::json model = nlohmann::json::parse(engine::json::ToJson(shallow));
    model["carModel"] = NodeJson(config_->carModel);
    Write("Cars/tcar", model.dump());
    CarTemplate factory = TemplateOf(config_->carModel, "Factory");
    factory.factory = true;
    // doorSport must be in the model, since erasing the end iterator is undefined.
    factory.parts.erase(std::find(factory.parts.begin(), factory.parts.end(), "doorSport"));
    SetDifficulties(factory);
    CarTemplate sport;
    sport.id = "tcarSport";
    sport.carId = "tcar";
    sport.order = 1;
    // Derives the sport list from the factory's 14 parts: dropping door and the three engine parts
    // leaves 10, and doorSport makes 11, six of them body parts.
    for (const std::string& id : factory.parts) {
      const CarPart* p = nullptr;
      for (const CarPart* q : config_->carModel.Parts())
        if (q->id == id) p = q;
      if (id == "door" || (p && p->type == CarPart::Type::Engine)) continue;
      sport.parts.push_back(id);
    }
    sport.parts.push_back("doorSport");
    // Sorts by character code, so Axle comes before arm, unlike the car's own type lists.
    std::sort(sport.parts.begin(), sport.parts.end());
    SetDifficulties(sport);
    Write("CarTemplates/tcarFactory", engine::json::ToJson(factory));
    Write("CarTemplates/tcarSport", engine::json::ToJson(sport));
    assets_ = std::make_unique<engine::Assets>(dir_.Path());
    // The template files have to be on disk by now. CarEngineTest deletes the sport one and calls
    // this again to be left with the factory variant alone.
    CarTemplates::Init(assets_.get());
    MaterialManager::SetInstance(TestMaterials());
    CarMaterialLibrary::Reset();
    parent_ = scene_.CreateNode("Room");
  }
  // The registry was handed a raw pointer to assets_, which dies with the fixture, so it is reset
  // here while that is still alive.
  void TearDown() override {
    CarTemplates::Reset();
    MaterialManager::Reset();
    CarMaterialLibrary::Reset();
    CarBuilder::ClearCache();
  }
  // A model node as the stored models have it: absent components left out.
  template <class C>
  static void Put(nlohmann::json& j, const char* key, const std::shared_ptr<C>& c) {
    if (c) j[key] = nlohmann::json::parse(engine::json::ToJson(*c));
  }
  // Serializes the plain fields through a bare copy, then adds the components that exist and
  // recurses into the children.
  static nlohmann::json NodeJson(const CarNode& n) {
    CarNode bare;
    bare.name = n.name;
    bare.active = n.active;
    bare.position = n.position;
    bare.rotation = n.rotation;
    bare.scale = n.scale;
    bare.meshes = n.meshes;
    nlohmann::json j = nlohmann::json::parse(engine::json::ToJson(bare));
    // Drops whatever the serializer wrote for the empty components; erasing an absent key does
    // nothing.
    for (const char* key : {"part", "bolt", "opener", "engine", "shadow", "jacks", "car"})
      j.erase(key);
    Put(j, "part", n.part);
    Put(j, "bolt", n.bolt);
    Put(j, "opener", n.opener);
    Put(j, "engine", n.engine);
    Put(j, "shadow", n.shadow);
    Put(j, "jacks", n.jacks);
    Put(j, "car", n.car);
    j["children"] = nlohmann::json::array();
    for (const CarNode& child : n.children)
      j["children"].push_back(NodeJson(child));
    return j;
  }
  // The directory must already exist. The temporary stream closes at the end of the statement, so
  // the text is on disk when the call returns.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / (name + ".json")) << text;
  }
  // Cars made in one test share config_ and the parent node, but each uses the record it is given.
  Car* Make(CarDataPtr data) { return Car::Create(config_, std::move(data), parent_); }
  // One frame of `dt` seconds.
  void Frame(float dt) {
    // The clock is set first so that updates see this frame's dt, and destroyed nodes are flushed
    // last, after everything that might still touch them has run.
    scene_.GetTime().BeginFrame(dt);
    scene_.Update();
    scene_.AdvanceSequences(dt);
    scene_.LateUpdate();
    scene_.FlushDestroyed();
  }

  // Members are destroyed in reverse order: the scene goes before the assets, and the directory
  // goes last. parent_ belongs to the scene.
  TempDir dir_;
  std::shared_ptr<CarConfig> config_;
  std::unique_ptr<engine::Assets> assets_;
  engine::Scene scene_{"CarTest"};
  engine::Node* parent_ = nullptr;
};

}  // namespace test
