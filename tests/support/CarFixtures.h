/*
 * Builds the car data in memory so that rule tests need no asset files. PartNode and Leaves make
 * part nodes, Model puts them under a complete car root, and TemplateOf derives a template from
 * that model, to which SetDifficulties can then add values. Conditions stands apart and builds a
 * conditions table.
 */
#pragma once
// Small hand-made car models and templates for the rule tests.
#include <memory>
#include <string>
#include <vector>

#include "rules/cars/CarConditions.h"
#include "rules/cars/CarNode.h"
#include "rules/cars/CarTemplate.h"

namespace test {

inline CarNode PartNode(const std::string& id, CarPart::Type type, const std::string& group,
                        int price, std::vector<std::string> childs = {}) {
  CarNode n;
  n.name = id;
  n.part = std::make_shared<CarPart>();
  // The node name and the part id are the same string, so either one identifies the part.
  n.part->id = id;
  n.part->type = type;
  n.part->groupId = group;
  n.part->price = price;
  n.part->childs = std::move(childs);
  n.meshes.push_back({"box", {1, 1, 1}, 0, {}, {}, "Body"});
  return n;
}

// A root with a car component whose helpers all resolve, and the given part nodes under it.
inline CarNode Model(const std::string& id, std::vector<CarNode> parts) {
  CarNode root;
  root.name = id;
  // The given parts come first among the children, and the three helper nodes follow them.
  root.children = std::move(parts);
  CarNode engine;
  engine.name = "engineNode";
  engine.engine = std::make_shared<CarNodeEngine>();
  CarNode shadow;
  shadow.name = "shadowNode";
  shadow.shadow = std::make_shared<CarNodeShadow>();
  CarNode jacks;
  jacks.name = "jacksNode";
  jacks.jacks = std::make_shared<CarNodeJacks>();
  root.children.push_back(engine);
  root.children.push_back(shadow);
  root.children.push_back(jacks);
  root.car = std::make_shared<CarNodeCar>();
  root.car->workshopPoints.resize(3);
  // These three strings must match the helper node names set above, or the references no longer
  // resolve.
  root.car->engine = "engineNode";
  root.car->shadow = "shadowNode";
  root.car->jacks = "jacksNode";
  return root;
}

// `count` leaf body parts p00, p01, ... of price 100 in group "panel".
inline std::vector<CarNode> Leaves(int count, CarPart::Type type = CarPart::Type::Body,
                                   const std::string& prefix = "p") {
  std::vector<CarNode> out;
  for (int i = 0; i < count; ++i) {
    // The zero keeps text order equal to number order up to 99: "p02" sorts before "p10", but
    // "p100" would sort before "p11".
    std::string id = prefix + (i < 10 ? "0" : "") + std::to_string(i);
    out.push_back(PartNode(id, type, "panel", 100));
  }
  return out;
}

inline CarTemplate TemplateOf(const CarNode& model, const std::string& suffix = "Factory") {
  CarTemplate t;
  t.id = model.name + suffix;
  t.carId = model.name;
  for (const CarPart* part : model.Parts())
    t.parts.push_back(part->id);
  // Sorting makes the list independent of the order in which the model yields its parts.
  std::sort(t.parts.begin(), t.parts.end());
  return t;
}

// Difficulty 1 for every part except those given.
inline void SetDifficulties(CarTemplate& t,
                            const std::vector<std::pair<std::string, int>>& others = {}) {
  // Cleared first, so a second call replaces the difficulties instead of appending to them.
  t.partsDifficulty.clear();
  for (const std::string& id : t.parts) {
    // If an id is given twice, the last value wins; an id the template lacks has no effect.
    int d = 1;
    for (const auto& [other, value] : others)
      if (other == id) d = value;
    t.partsDifficulty.push_back({id, d});
  }
}

inline CarConditions Conditions(std::vector<std::vector<int32_t>> weights,
                                int32_t defaultTime = 30) {
  CarConditions c;
  c.defaultRepairTime = defaultTime;
  // The position in `weights` becomes the condition type, so weights[0] belongs to the type
  // numbered 0.
  for (size_t i = 0; i < weights.size(); ++i)
    c.conditions.push_back({static_cast<CarCondition::Type>(i), weights[i]});
  return c;
}

}  // namespace test
