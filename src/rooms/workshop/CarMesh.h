#pragma once
// Would merge a car's meshes into fewer draws; the renderer draws them fast enough apart, so
// Combine does nothing.
#include "engine/scene/Component.h"

namespace engine {
class Node;
}
class Car;

class CarMesh : public engine::Component {
 public:
  CarMesh() = default;
  CarMesh(const CarMesh& other) = default;

  engine::Node* root = nullptr;

  void Combine(Car* car) { (void)car; }

 protected:
  void OnCopied(const engine::CloneMap& map) override;
};
