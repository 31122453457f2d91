#pragma once
// Builds a car model's node tree (CarNode) into scene nodes: poses, meshes made from the
// model's primitives with one material slot per material name, hit volumes on parts, and the
// components the tree names (parts, bolts with their lines and markers, openers, the engine
// animation, shadow, jacks and the car itself), wired to each other. Meshes are built once per
// model node and shared by every car of that model.
#include <memory>

#include "rules/cars/CarConfig.h"

namespace engine {
class Node;
class Mesh;
}  // namespace engine
struct CarMeshPrimitive;
class Car;

class CarBuilder {
 public:
  CarBuilder() = delete;

  // The model's root node built under `parent`, with its Car component (not yet initialised:
  // Car::Init does that). Null when the model has no car component on its root.
  static Car* Build(const CarConfigPtr& config, engine::Node* parent);
  // The mesh of one model node (null when it draws nothing); shared and kept.
  static std::shared_ptr<const engine::Mesh> MeshOf(const CarConfigPtr& config,
                                                    const CarNode& node);
  // Forgets the kept meshes (tests).
  static void ClearCache();
};
