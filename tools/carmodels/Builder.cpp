/*
 * Turns parts described in car coordinates into a tree of nodes and writes that tree as JSON. Part
 * appends a node to the group last given to SetGroup, so a group must be set first. The mesh
 * helpers all end in Add, which stores positions relative to the node's pivot, and bolts become
 * child nodes of their part. NodeToText then walks the finished tree through NodeJson.
 */
#include "carmodels/Builder.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

namespace {

constexpr float kDeg = 57.2957795f;

Float3 Sub(Float3 a, Float3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// Euler angles (z, then x, then y) that turn +y onto `d`.
Float3 AimY(Float3 d) {
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  if (len <= 0) return {};
  // Rounding can push the ratio slightly past 1, where acos would return NaN.
  float pitch = std::acos(std::fmax(-1.0f, std::fmin(1.0f, d.y / len)));
  float yaw = (std::fabs(d.x) + std::fabs(d.z) > 1e-6f) ? std::atan2(d.x, d.z) : 0.0f;
  return {pitch * kDeg, yaw * kDeg, 0};
}

// Rounds in double to four decimals, so that 0.1f is written as 0.1 and not as 0.10000000149.
double Tidy(float v) {
  return std::round(static_cast<double>(v) * 10000.0) / 10000.0;
}

nlohmann::ordered_json Vec(Float3 v) {
  return nlohmann::ordered_json{{"x", Tidy(v.x)}, {"y", Tidy(v.y)}, {"z", Tidy(v.z)}};
}

bool IsZero(Float3 v) {
  return v.x == 0 && v.y == 0 && v.z == 0;
}

template <class T>
nlohmann::ordered_json Record(const T& record) {
  // With exceptions off, malformed text gives a discarded value instead of throwing.
  return nlohmann::ordered_json::parse(engine::json::ToJson(record), nullptr, false);
}

// Keys come out in the order they are set here, because ordered_json keeps insertion order.
// Children are written by recursion.
nlohmann::ordered_json NodeJson(const CarNode& n) {
  nlohmann::ordered_json j;
  j["name"] = n.name;
  if (!n.active) j["active"] = false;
  if (!IsZero(n.position)) j["position"] = Vec(n.position);
  if (!IsZero(n.rotation)) j["rotation"] = Vec(n.rotation);
  if (!(n.scale == Float3{1, 1, 1})) j["scale"] = Vec(n.scale);
  if (!n.meshes.empty()) {
    auto meshes = nlohmann::ordered_json::array();
    for (const CarMeshPrimitive& m : n.meshes) {
      nlohmann::ordered_json mj;
      mj["shape"] = m.shape;
      mj["size"] = Vec(m.size);
      if (m.radius != 0) mj["radius"] = Tidy(m.radius);
      if (!IsZero(m.position)) mj["position"] = Vec(m.position);
      if (!IsZero(m.rotation)) mj["rotation"] = Vec(m.rotation);
      mj["material"] = m.material;
      meshes.push_back(std::move(mj));
    }
    j["meshes"] = std::move(meshes);
  }
  if (n.part) j["part"] = Record(*n.part);
  if (n.bolt) j["bolt"] = Record(*n.bolt);
  if (n.opener) j["opener"] = Record(*n.opener);
  if (n.engine) j["engine"] = Record(*n.engine);
  if (n.shadow) j["shadow"] = Record(*n.shadow);
  if (n.jacks) j["jacks"] = Record(*n.jacks);
  if (n.car) j["car"] = Record(*n.car);
  if (!n.children.empty()) {
    auto children = nlohmann::ordered_json::array();
    for (const CarNode& c : n.children)
      children.push_back(NodeJson(c));
    j["children"] = std::move(children);
  }
  return j;
}

}  // namespace

float ModelPlan::DoorRearZ() const {
  // The split sits 5 cm ahead of the midpoint, since z points forward. With the default sizes the
  // doors span 0.47 to -0.83, so it falls at -0.13.
  if (fourDoors) return (DoorFrontZ() + RearDoorRearZ()) / 2 + 0.05f;
  return DoorFrontZ() - 1.05f * (width / 1.65f);
}

// Only a reference to the plan is kept, so the plan must outlive the builder.
Builder::Builder(const ModelPlan& modelPlan) : plan(modelPlan) {}

CarNode& Builder::Part(const std::string& id, CarPart::Type type, const std::string& groupId,
                       int basePrice, int minutes, Float3 pivot, PartOptions options) {
  CarNode node;
  node.name = id;
  node.position = pivot;
  auto part = std::make_shared<CarPart>();
  part->id = id;
  part->type = type;
  part->groupId = groupId;
  // Rounds to a multiple of 5: 120 at scale 1.1 is 132, which becomes 130.
  part->price = static_cast<int32_t>(std::lround(basePrice * plan.priceScale / 5.0f) * 5);
  part->childs = std::move(options.childs);
  part->preview = "Textures/Previews/" + plan.id + "/" + id;
  part->distance = options.distance;
  part->canLowered = options.canLowered;
  part->canRotate = options.canRotate;
  part->angleRange = options.angleRange;
  part->parentChilds = options.parentChilds;
  node.part = std::move(part);
  // emplace keeps an existing entry, so the first part of a group decides its minutes.
  minutes_.emplace(groupId, minutes);
  group_->children.push_back(std::move(node));
  // The reference points into the group's own child container, not to a separate copy.
  return group_->children.back();
}

void Builder::Add(CarNode& node, const std::string& shape, const std::string& material,
                  Float3 center, Float3 size, Float3 rotation, float radius) {
  CarMeshPrimitive m;
  m.shape = shape;
  m.material = material;
  // Only the pivot is subtracted, so the node's position must be final before meshes are added.
  m.position = Sub(center, node.position);
  m.size = size;
  m.rotation = rotation;
  m.radius = radius;
  node.meshes.push_back(std::move(m));
}

void Builder::Box(CarNode& node, const std::string& material, Float3 center, Float3 size,
                  Float3 rotation) {
  Add(node, "box", material, center, size, rotation);
}

void Builder::Rounded(CarNode& node, const std::string& material, Float3 center, Float3 size,
                      float radius, Float3 rotation) {
  Add(node, "roundedBox", material, center, size, rotation, radius);
}

void Builder::Rod(CarNode& node, const std::string& material, Float3 from, Float3 to,
                  float radius) {
  Float3 d = Sub(to, from);
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  Float3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2};
  Add(node, "cylinder", material, mid, {radius, len, radius}, AimY(d));
}

void Builder::DiscX(CarNode& node, const std::string& material, Float3 center, float radius,
                    float thickness) {
  // A quarter turn about z lays the cylinder's y axis along x.
  Add(node, "cylinder", material, center, {radius, thickness, radius}, {0, 0, 90});
}

void Builder::Slab(CarNode& node, const std::string& material, Float3 from, Float3 to, float width,
                   float thickness) {
  Float3 d = Sub(to, from);
  float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  Float3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, (from.z + to.z) / 2};
  // Width runs along the box's x axis, so it stays across the car when the two points share the
  // same x.
  Add(node, "box", material, mid, {width, len, thickness}, AimY(d));
}

void Builder::Bolt(CarNode& part, Float3 at, Float3 normal) {
  // One normal serves both frames because the node is not turned.
  BoltLocal(part, Sub(at, part.position), normal, normal);
}

void Builder::BoltLocal(CarNode& part, Float3 at, Float3 normal, Float3 worldNormal) {
  CarNode bolt;
  // The child count gives the number, so the first bolt of a childless part ends in _bolt0.
  bolt.name = part.name + "_bolt" + std::to_string(part.children.size());
  bolt.position = at;
  Float3 rotation;
  // A +y normal keeps the default rotation. Later tests overwrite earlier ones, so the normal must
  // lie along a single axis.
  if (normal.y < 0) rotation = {180, 0, 0};
  if (normal.z > 0) rotation = {90, 0, 0};
  if (normal.z < 0) rotation = {-90, 0, 0};
  if (normal.x > 0) rotation = {0, 0, -90};
  if (normal.x < 0) rotation = {0, 0, 90};
  CarMeshPrimitive head;
  head.shape = "cylinder";
  head.material = "Bolt";
  head.size = {0.014f, 0.018f, 0.014f};
  // Half the head's 0.018 length, so its base rests on the bolt's origin.
  head.position = {normal.x * 0.009f, normal.y * 0.009f, normal.z * 0.009f};
  head.rotation = rotation;
  bolt.meshes.push_back(head);
  bolt.bolt = std::make_shared<CarNodeBolt>();
  bolt.bolt->viewOffset = {worldNormal.x * 0.12f, worldNormal.y * 0.12f, worldNormal.z * 0.12f};
  part.children.push_back(std::move(bolt));
}

// A negative indent puts everything on one line, as dump defines it.
std::string NodeToText(const CarNode& root, int indent) {
  return NodeJson(root).dump(indent);
}
