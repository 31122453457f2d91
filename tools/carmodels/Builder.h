#pragma once
// The parametric description of a car model and the helpers that turn it into a node tree:
// parts with their meshes (placed in car coordinates: x to the car's left, y up, z forward,
// metres, origin on the ground midway between the axles) and their bolts.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "rules/cars/CarNode.h"

enum class BodyStyle { Hatch, Sedan, Pickup };

// One variant: its id suffix, which optional or alternative parts it takes, its looks and its
// place in the progression.
struct VariantPlan {
  std::string suffix;                // "Factory" for the standard one
  std::vector<std::string> without;  // parts of the model this variant does not have
  engine::Color color;
  float clearence = 0;
  int order = 0;
  int minLevel = 0;
  int repairedCars = 0;
  int unlockCash = 0;
  int unlockPremium = 0;
  std::string titleEn, titleRu, titleDe;
};

struct ModelPlan {
  std::string id;
  std::string titleEn, titleRu, titleDe;
  BodyStyle style = BodyStyle::Hatch;
  int year = 1980;
  float length = 3.8f;
  float width = 1.65f;
  float wheelbase = 2.4f;
  float frontOverhang = 0.75f;
  float track = 1.42f;
  float wheelRadius = 0.29f;
  float tyreWidth = 0.18f;
  float rideHeight = 0.2f;  // underside of the body
  float hoodY = 0.82f;      // top of hood and fenders
  float beltY = 0.95f;      // bottom of the side windows
  float roofY = 1.40f;
  float cowlZ = 0.55f;       // foot of the windscreen
  float roofFrontZ = 0.0f;   // top of the windscreen
  float roofRearZ = -1.1f;   // rear edge of the roof
  float deckY = 0.95f;       // top of the boot (sedan) or of the bed sides (pickup)
  float rearGlassZ = -1.6f;  // foot of the rear window (sedan), back of the cab (pickup)
  bool fourDoors = false;
  int cylinders = 4;
  float priceScale = 1;
  float clearenceLow = -0.05f;
  float clearenceHigh = 0.08f;
  engine::Curve mileage;
  std::vector<VariantPlan> variants;

  float HalfW() const { return width / 2; }
  float FrontZ() const { return wheelbase / 2 + frontOverhang; }
  float RearZ() const { return FrontZ() - length; }
  float FrontAxleZ() const { return wheelbase / 2; }
  float RearAxleZ() const { return -wheelbase / 2; }
  float DoorFrontZ() const { return cowlZ - 0.08f; }
  // Rear edge of the front doors (the B pillar).
  float DoorRearZ() const;
  // Rear edge of the rear doors.
  float RearDoorRearZ() const { return RearAxleZ() + wheelRadius + 0.08f; }
};

struct PartOptions {
  std::vector<std::string> childs;
  float distance = 1.5f;
  bool canLowered = true;
  bool canRotate = false;
  Float2 angleRange;
  bool parentChilds = false;
};

class Builder {
 public:
  explicit Builder(const ModelPlan& plan);

  const ModelPlan& plan;

  // A part node under the current group at `pivot` (car coordinates). Price is scaled by
  // the model's price scale; `minutes` is the repair time of its group.
  CarNode& Part(const std::string& id, CarPart::Type type, const std::string& groupId,
                int basePrice, int minutes, Float3 pivot, PartOptions options = {});
  void SetGroup(CarNode* group) { group_ = group; }

  // Meshes in car coordinates on an unrotated node (whose parents sit at the origin).
  static void Add(CarNode& node, const std::string& shape, const std::string& material,
                  Float3 center, Float3 size, Float3 rotation = {}, float radius = 0);
  static void Box(CarNode& node, const std::string& material, Float3 center, Float3 size,
                  Float3 rotation = {});
  static void Rounded(CarNode& node, const std::string& material, Float3 center, Float3 size,
                      float radius, Float3 rotation = {});
  // A cylinder between two points (car coordinates) of the given radius.
  static void Rod(CarNode& node, const std::string& material, Float3 from, Float3 to, float radius);
  // A flat cylinder (disc) facing along x.
  static void DiscX(CarNode& node, const std::string& material, Float3 center, float radius,
                    float thickness);
  // A thin box from `from` to `to` (a pillar, a sloping glass), `size` = (width, thickness).
  static void Slab(CarNode& node, const std::string& material, Float3 from, Float3 to, float width,
                   float thickness);
  // A bolt at `at` (car coordinates) whose head faces `normal` (an axis: one of +-x, +-y, +-z).
  static void Bolt(CarNode& part, Float3 at, Float3 normal);
  // The same on a turned node: `at` and `normal` in the node's own frame, `worldNormal` the
  // direction the bolt's marker moves in the world.
  static void BoltLocal(CarNode& part, Float3 at, Float3 normal, Float3 worldNormal);

  const std::map<std::string, int>& RepairMinutes() const { return minutes_; }

 private:
  CarNode* group_ = nullptr;
  std::map<std::string, int> minutes_;
};

// Each section adds its parts under its group node.
void BuildBodywork(Builder& b, CarNode& group);
void BuildRunningGear(Builder& b, CarNode& group);
void BuildEngine(Builder& b, CarNode& group);

// The whole model: root named with the id, the three groups, shadow, jacks, camera points.
CarNode BuildModel(const ModelPlan& plan, std::map<std::string, int>& repairMinutes);

// The three models of the game.
std::vector<ModelPlan> GameModels();

// Indented JSON of a node tree without the fields left at their defaults.
std::string NodeToText(const CarNode& root, int indent);

// Where a model's body must be closed: points on the outside of its sides, front, rear, hood,
// roof and boot with the direction they face. Seen from outside along `normal`, the first
// opaque surface must lie no deeper than `depth` behind the point (the wheel openings, glass
// and the open bed of a pickup are left out).
struct EnvelopePoint {
  Float3 point;
  Float3 normal;
  float depth = 0.1f;
  const char* face = "";
};
std::vector<EnvelopePoint> BodyEnvelope(const ModelPlan& plan);
