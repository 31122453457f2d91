#pragma once
// Ray casts against the hit volumes of a scene.
#include <cstdint>
#include <optional>

#include "engine/render/Ray.h"

namespace engine {

class Scene;
class Node;
class HitVolume;

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

struct RaycastHit {
  Node* node = nullptr;
  HitVolume* volume = nullptr;
  float distance = 0;
  glm::vec3 point{0.0f};
};

// The nearest enabled hit volume on an active node whose layer is in `layerMask`, no farther
// than maxDistance along the ray; none when nothing is hit.
std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  uint32_t layerMask = kAllLayers);

}  // namespace engine
