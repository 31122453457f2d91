#pragma once
// Ray casts against the triangles that are drawn, not against hit volumes: exact, and meant for
// checks of what a picture shows (is the line from a camera to a car clear, is a body shell
// closed) rather than for taps, which hit volumes answer faster. Both faces of a triangle
// count, so a ray that starts inside a closed mesh hits it on its way out.
#include <cstdint>
#include <optional>

#include "engine/render/Ray.h"
#include "engine/render/Raycast.h"

namespace engine {

class MeshRenderer;
class Node;
class Scene;

struct MeshHit {
  const MeshRenderer* renderer = nullptr;
  Node* node = nullptr;
  float distance = 0;
  glm::vec3 point{0.0f};
  // The material slot of the triangle hit.
  int slot = 0;
};

// The nearest triangle of one renderer's mesh at its node's current pose along the ray, no
// farther than maxDistance (whether or not the renderer is active).
std::optional<MeshHit> RaycastMesh(const MeshRenderer& renderer, const Ray& ray, float maxDistance);

// The nearest triangle of every enabled renderer on an active node whose layer is in
// `layerMask`, no farther than maxDistance; none when nothing is hit.
std::optional<MeshHit> RaycastMeshes(const Scene& scene, const Ray& ray, float maxDistance,
                                     uint32_t layerMask = kAllLayers);

}  // namespace engine
