/*
 * Validates a car's node tree and its templates, and generates worn cars from them. The checks
 * collect messages and carry on after an error, so one run can report several. A generator picks
 * the tree's parts that the template lists, drops some of them, draws a damage for the rest and
 * adds up price and repair time in a Generated, which NewCar turns into a record. One random
 * source runs through these steps, so reordering the draws changes the car that a given seed
 * yields.
 */
#include "rules/cars/CarModel.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "rules/cars/CarConditions.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/MaterialManager.h"

namespace {

// Has to stay in step with the shapes described at CarMeshPrimitive; a shape added only there is
// reported as unknown.
const std::set<std::string, std::less<>> kShapes = {"box",   "roundedBox", "cylinder", "wedge",
                                                    "torus", "plane",      "sphere"};

// Stops at child nodes that carry a part or a bolt of their own, so a part is not counted as
// visible merely because something mounted on it has meshes.
bool DrawsSomething(const CarNode& node) {
  if (!node.meshes.empty() && !node.bolt) return true;
  for (const CarNode& child : node.children)
    if (!child.part && !child.bolt && DrawsSomething(child)) return true;
  return false;
}

// Counts names over the whole tree into `names`, which Check reads once the walk is done.
// `underPart` turns true below a node with a part and stays true however deep the walk goes; a
// part on the bolt's own node does not count.
void WalkNodes(const CarNode& node, bool underPart, std::vector<std::string>& errors,
               std::map<std::string, int>& names) {
  ++names[node.name];
  if (node.name.empty()) errors.push_back("a node has no name");
  if (node.bolt && !underPart) errors.push_back("bolt \"" + node.name + "\" is not under a part");
  if (node.part && !DrawsSomething(node))
    errors.push_back("part \"" + node.part->id + "\" has no mesh");
  for (size_t i = 0; i < node.meshes.size(); ++i) {
    const CarMeshPrimitive& mesh = node.meshes[i];
    std::string where = "node \"" + node.name + "\" mesh " + std::to_string(i);
    if (!kShapes.count(mesh.shape))
      errors.push_back(where + " has unknown shape \"" + mesh.shape + "\"");
    if (mesh.material.empty()) errors.push_back(where + " has no material slot");
  }
  for (const CarNode& child : node.children)
    WalkNodes(child, underPart || node.part != nullptr, errors, names);
}

// True when `id` can reach itself through childs lists.
bool MountsItself(const std::string& start, const std::map<std::string, const CarPart*>& parts) {
  // Follows childs with an explicit stack, and `seen` ends the walk on loops that bypass `start`.
  // If A lists B and B lists A, both are reported; a part D that lists A is not, because the loop
  // never returns to D.
  std::vector<std::string> stack{start};
  std::set<std::string> seen;
  while (!stack.empty()) {
    std::string id = stack.back();
    stack.pop_back();
    auto it = parts.find(id);
    // An id the model lacks leads nowhere here; Check reports it separately.
    if (it == parts.end()) continue;
    for (const std::string& child : it->second->childs) {
      if (child == start) return true;
      if (seen.insert(child).second) stack.push_back(child);
    }
  }
  return false;
}

// Checks the helpers that the root's car component refers to by name, including that the engine,
// shadow, jacks and hood nodes carry the matching component.
void CheckHelpers(const CarNode& root, std::vector<std::string>& errors) {
  if (!root.car) {
    errors.push_back("the root node has no car component");
    return;
  }
  const CarNodeCar& car = *root.car;
  if (car.workshopPoints.size() != CarPart::TypesCount)
    errors.push_back("workshopPoints has " + std::to_string(car.workshopPoints.size()) +
                     " points instead of one per part type (3)");
  // Returns null after reporting, so callers skip their follow-up test and a missing node gives
  // one message. An empty name counts as missing, which makes the engine, shadow and jacks
  // mandatory.
  auto node = [&](const std::string& name, const char* what) -> const CarNode* {
    const CarNode* found = name.empty() ? nullptr : root.Find(name);
    if (!found) errors.push_back(std::string(what) + " names no node (\"" + name + "\")");
    return found;
  };
  for (const std::string& name : car.offerPoints)
    node(name, "an offer point");
  for (const std::string& name : car.hoods)
    if (const CarNode* n = node(name, "a hood"); n && !n->opener)
      errors.push_back("hood node \"" + name + "\" has no opener");
  if (const CarNode* n = node(car.engine, "the engine animation"); n && !n->engine)
    errors.push_back("engine node \"" + car.engine + "\" has no engine animation");
  if (const CarNode* n = node(car.shadow, "the shadow"); n && !n->shadow)
    errors.push_back("shadow node \"" + car.shadow + "\" has no shadow");
  if (const CarNode* n = node(car.jacks, "the jacks"); n) {
    if (!n->jacks) {
      errors.push_back("jacks node \"" + car.jacks + "\" has no jacks");
    } else {
      // The two lists are paired by index, so their lengths must agree.
      if (n->jacks->wheelGroups.size() != n->jacks->jacksItems.size())
        errors.push_back("jacks list a different number of wheel groups and jack stands");
      for (const std::string& item : n->jacks->jacksItems)
        node(item, "a jack stand");
    }
  }
}

// Steps 3 to 5 of the generator over one list of candidates.
struct Generated {
  // Running totals: Generate adds to these fields without resetting them, which lets the per-type
  // generator pass one object through several calls.
  int32_t price = 0;
  int32_t time = 0;
  std::vector<CarPartDataPtr> parts;
};

// Removes a share of the leaf parts, then gives each remaining candidate a damage and adds it to
// `out`. The list is taken by value because it is trimmed here.
void Generate(std::vector<const CarPart*> candidates,
              const std::map<std::string, int32_t>& difficulty, const CarCondition& condition,
              const CarConditions& conditions, engine::Random& random, Generated& out) {
  int32_t missingWeight = condition.MissingWeight();
  int32_t sumWeights = condition.GetCondSumWeights();
  // A leaf is a part whose difficulty is exactly 1; a part without an entry is never removed.
  auto isLeaf = [&](const CarPart* part) {
    auto it = difficulty.find(part->id);
    return it != difficulty.end() && it->second == 1;
  };
  int32_t missing = 0;
  // The share is rounded up: a missing weight of 10 in a sum of 50 over 12 candidates gives 2.4,
  // so 3 parts go. The test on sumWeights also keeps the division from having a zero divisor.
  if (sumWeights > 0 && missingWeight > 0)
    missing = engine::CeilToInt(static_cast<float>(missingWeight) / static_cast<float>(sumWeights) *
                                static_cast<float>(candidates.size()));
  int32_t removed = 0;
  // The any_of test is what ends the loop when the leaves run out before `missing` is reached;
  // without it the draws below would repeat forever. Fewer parts are then removed than asked for.
  while (removed < missing && !candidates.empty() &&
         std::any_of(candidates.begin(), candidates.end(), isLeaf)) {
    // Drawn over the whole list; hitting a part that is no leaf removes nothing and leads to
    // another draw, so the number of draws varies.
    int32_t index = random.Range(0, static_cast<int32_t>(candidates.size()));
    if (isLeaf(candidates[static_cast<size_t>(index)])) {
      candidates.erase(candidates.begin() + index);
      ++removed;
    }
  }
  // These parts are already known to be present, so the weight for missing is taken out before
  // their damage is drawn.
  int32_t presentWeights = sumWeights - missingWeight;
  for (const CarPart* part : candidates) {
    auto data =
        std::make_shared<CarPartData>(part->id, condition.GetDamage(presentWeights, random));
    out.price = engine::ClampedAdd(out.price, part->price - data->GetRepairValue(part->price));
    // A part damaged beyond this limit adds no repair time but still counts in the price and is
    // listed.
    if (data->damage <= 2 * CarPartCondition::div)
      out.time =
          engine::ClampedAdd(out.time, conditions.GetRepairTime(part->groupId, data->damage));
    out.parts.push_back(std::move(data));
  }
}

// Returns parts in the tree's order, not the template's, and a null `type` accepts each type. The
// pointers lead into `root`, which must outlive them. Template ids that the tree lacks drop out
// silently; CheckTemplate is where they are reported.
std::vector<const CarPart*> Candidates(const CarNode& root, const CarTemplate& carTemplate,
                                       const CarPart::Type* type) {
  std::set<std::string, std::less<>> wanted(carTemplate.parts.begin(), carTemplate.parts.end());
  std::vector<const CarPart*> out;
  for (const CarPart* part : root.Parts())
    if (wanted.count(part->id) && (!type || part->type == *type)) out.push_back(part);
  return out;
}

// Takes the car id from the root node's name, which is why Check insists on that name. Condition
// and mileage are left for the caller to set.
CarDataPtr NewCar(const CarNode& root, const CarTemplate& carTemplate, Generated&& generated,
                  engine::Random& random) {
  const MaterialManager& materials = MaterialManager::Instance();
  auto car = std::make_shared<CarData>();
  car->id = root.name;
  car->templateId = carTemplate.id;
  car->price = generated.price;
  car->time = generated.time;
  // The only draw made here; it follows the draws for the parts.
  car->color = materials.GetRandomBodyColor(random);
  car->windowsColor = materials.GetWindowsColor();
  car->wheelsColor = materials.GetWheelsColor();
  car->clearence = carTemplate.clearence;
  car->parts = std::move(generated.parts);
  return car;
}

}  // namespace

// Runs in stages: the node walk, the parts one by one, the links between parts, and last the
// helpers.
std::vector<std::string> CarModel::Check(const CarNode& root, const std::string& carId) {
  std::vector<std::string> errors;
  if (root.name != carId)
    errors.push_back("the root node is named \"" + root.name + "\" instead of \"" + carId + "\"");
  std::map<std::string, int> names;
  WalkNodes(root, false, errors, names);
  // Find returns the first match, so a second node of the same name could not be reached by name.
  // Nameless nodes were already reported in the walk.
  for (const auto& [name, count] : names)
    if (count > 1 && !name.empty()) errors.push_back("node name \"" + name + "\" is used twice");

  std::map<std::string, const CarPart*> parts;
  std::map<std::string, CarPart::Type> slotTypes;
  for (const CarPart* part : root.Parts()) {
    if (part->id.empty()) {
      errors.push_back("a part has no id");
      // Skipped because the later checks and messages identify a part by its id.
      continue;
    }
    // emplace keeps the first part of an id, so the link checks below see only that one.
    if (!parts.emplace(part->id, part).second)
      errors.push_back("part id \"" + part->id + "\" is used twice");
    if (part->groupId.empty()) errors.push_back("part \"" + part->id + "\" has no groupId");
    // The first part seen in a slot sets its type, and later ones are compared with it.
    auto [slot, added] = slotTypes.emplace(part->groupId, part->type);
    if (!added && slot->second != part->type)
      errors.push_back("groupId \"" + part->groupId + "\" is shared by parts of different types");
    if (part->price < 0) errors.push_back("part \"" + part->id + "\" has a negative price");
    // A part of no known group would never count towards a complete body, chassis or engine.
    if (auto type = static_cast<int32_t>(part->type); type < 0 || type >= CarPart::TypesCount)
      errors.push_back("part \"" + part->id + "\" has unknown type " + std::to_string(type));
  }
  // Needs the complete map, since a part may list a child that comes later in the tree.
  for (const auto& [id, part] : parts) {
    std::set<std::string> listed;
    for (const std::string& child : part->childs) {
      if (!parts.count(child))
        errors.push_back("part \"" + id + "\" lists child \"" + child + "\" that the model lacks");
      if (!listed.insert(child).second)
        errors.push_back("part \"" + id + "\" lists child \"" + child + "\" twice");
    }
    if (MountsItself(id, parts)) errors.push_back("part \"" + id + "\" is mounted on itself");
  }
  // A part carried by its parent moves under the parent's node; with a second parent it would
  // vanish whenever the carrying parent is the one that is not fitted.
  std::map<std::string, int> parentsOf;
  for (const auto& [id, part] : parts)
    for (const std::string& child : part->childs)
      ++parentsOf[child];
  // Two parents are accepted as long as neither carries the child; the error is raised for the
  // carrying one.
  for (const auto& [id, part] : parts)
    if (part->parentChilds)
      for (const std::string& child : part->childs)
        if (parentsOf[child] > 1)
          errors.push_back("part \"" + id + "\" carries \"" + child +
                           "\", which is mounted on another part too");
  CheckHelpers(root, errors);
  return errors;
}

// Compares a template with the tree in two passes: its parts against the model, then its
// difficulties against the parts found in the first pass.
std::vector<std::string> CarModel::CheckTemplate(const CarNode& root, const CarTemplate& t) {
  std::vector<std::string> errors;
  std::string where = "template \"" + t.id + "\"";
  if (t.carId.empty()) errors.push_back(where + " has no carId");
  if (!t.carId.empty() && t.id.find(t.carId) == std::string::npos)
    errors.push_back(where + " id does not contain its car id \"" + t.carId + "\"");
  std::map<std::string, const CarPart*> modelParts;
  for (const CarPart* part : root.Parts())
    modelParts.emplace(part->id, part);
  std::set<std::string> seen;
  // Only one part of a slot can be fitted: a variant with two could never be completed.
  std::map<std::pair<CarPart::Type, std::string>, std::string> slots;
  for (size_t i = 0; i < t.parts.size(); ++i) {
    const std::string& id = t.parts[i];
    if (!modelParts.count(id))
      errors.push_back(where + " names part \"" + id + "\" that model \"" + t.carId + "\" lacks");
    if (!seen.insert(id).second) errors.push_back(where + " lists part \"" + id + "\" twice");
    // A part the model lacks has no known type or groupId, so it takes no slot.
    if (auto it = modelParts.find(id); it != modelParts.end()) {
      auto [slot, added] = slots.emplace(std::pair{it->second->type, it->second->groupId}, id);
      // The same id listed twice is not a slot conflict; it was reported just above.
      if (!added && slot->second != id)
        errors.push_back(where + " has both \"" + slot->second + "\" and \"" + id +
                         "\" for one place");
    }
    // Only neighbours are compared, using std::string order, in which "Z" comes before "a". Equal
    // neighbours pass, as the duplicate test covers them.
    if (i > 0 && t.parts[i - 1] > id)
      errors.push_back(where + " parts are not in ascending order at \"" + id + "\"");
  }
  std::set<std::string> withDifficulty;
  for (const CarTemplate::PartDifficulty& entry : t.partsDifficulty) {
    if (!seen.count(entry.partId))
      errors.push_back(where + " has a difficulty for \"" + entry.partId + "\" outside its parts");
    if (!withDifficulty.insert(entry.partId).second)
      errors.push_back(where + " has two difficulties for \"" + entry.partId + "\"");
    if (entry.difficulty < 1)
      errors.push_back(where + " difficulty of \"" + entry.partId + "\" is below 1");
  }
  // The reverse of the test above. A part without a difficulty would never count as a leaf in
  // Generate and so could never be missing.
  for (const std::string& id : seen)
    if (!withDifficulty.count(id))
      errors.push_back(where + " has no difficulty for part \"" + id + "\"");
  return errors;
}

// Makes a single Generate pass with one condition over the template's parts of each type.
CarDataPtr CarModel::CreateCarData(const CarNode& root, const CarTemplate& carTemplate,
                                   float damage, int32_t mileage, const CarConditions& conditions,
                                   engine::Random& random) {
  const CarCondition& condition = conditions.GetCondition(damage);
  Generated generated;
  Generate(Candidates(root, carTemplate, nullptr), carTemplate.GetPartsDifficulty(), condition,
           conditions, random, generated);
  CarDataPtr car = NewCar(root, carTemplate, std::move(generated), random);
  // CarInfo builds its condition title and bonus from this number.
  car->condition = static_cast<int32_t>(condition.type);
  car->mileage = mileage;
  return car;
}

// The position in `conditionIndices` is the part type, so a list of two entries would yield a car
// without engine parts.
CarDataPtr CarModel::CreateCarData(const CarNode& root, const CarTemplate& carTemplate,
                                   const std::vector<int32_t>& conditionIndices,
                                   const CarConditions& conditions, engine::Random& random) {
  std::map<std::string, int32_t> difficulty = carTemplate.GetPartsDifficulty();
  Generated generated;
  // The missing share is rounded up per type, not per car: with a share of 0.1 and 4 parts in each
  // of three types, 0.4 becomes 1 three times, while 12 parts taken together would lose 2.
  for (size_t t = 0; t < conditionIndices.size(); ++t) {
    auto type = static_cast<CarPart::Type>(t);
    const CarCondition& condition = conditions.GetConditionAt(conditionIndices[t]);
    Generate(Candidates(root, carTemplate, &type), difficulty, condition, conditions, random,
             generated);
  }
  return NewCar(root, carTemplate, std::move(generated), random);
}
