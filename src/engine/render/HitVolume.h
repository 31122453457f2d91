#pragma once
// A volume that ray casts hit: a box (center and size) or a sphere (center and radius) in the
// node's own frame, so it turns, moves and scales with the node. Only enabled volumes on
// active nodes are hit; the node's layer is tested against the cast's mask.
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"
#include "engine/render/Ray.h"
#include "engine/scene/Component.h"

namespace engine {

class Mesh;

class HitVolume : public Component {
 public:
  enum class Shape { Box, Sphere };

  HitVolume() = default;
  HitVolume(const HitVolume& other) = default;

  Shape shape = Shape::Box;
  glm::vec3 center{0.0f};
  glm::vec3 size{1.0f};
  float radius = 0.5f;

  // When set, a ray hits only where it strikes one of the mesh's triangles inside the volume
  // (in the node's frame), not the empty corners of the box around it; the distance is the
  // nearest triangle's. For objects that lie inside one another's boxes (a car's parts).
  std::shared_ptr<const Mesh> surface;

  // A box around the mesh's bounds.
  void FitTo(const Mesh& mesh);
  // The same, hit only on the mesh's surface.
  void FitTo(const std::shared_ptr<const Mesh>& mesh);
  // Distance along the ray to the first point of this volume (0 when the origin is inside),
  // or none when the ray misses it.
  std::optional<float> Intersect(const Ray& ray) const;

 protected:
  void Awake() override;
  // The volume's own test in the node's frame (o relative to the centre).
  std::optional<float> IntersectLocal(const glm::vec3& o, const glm::vec3& d) const;
  void OnDestroy() override;
};

}  // namespace engine
