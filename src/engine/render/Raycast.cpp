/*
 * Finds the closest hit volume along a ray by testing each registered one in turn and keeping the
 * best so far.
 */
#include "engine/render/Raycast.h"

#include "engine/render/HitVolume.h"
#include "engine/scene/Scene.h"

namespace engine {

std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  uint32_t layerMask) {
  std::optional<RaycastHit> best;
  for (Component* c : scene.Registered<HitVolume>()) {
    auto* volume = static_cast<HitVolume*>(c);
    if (!volume->IsActiveAndEnabled()) continue;
    Node* node = volume->GetNode();
    if ((layerMask & (1u << node->Layer())) == 0) continue;
    const std::optional<float> t = volume->Intersect(ray);
    if (!t || *t > maxDistance) continue;
    // A later volume must be strictly nearer to replace the best, so at equal distances the one
    // met first stays.
    if (best && best->distance <= *t) continue;
    best = RaycastHit{node, volume, *t, ray.At(*t)};
  }
  return best;
}

}  // namespace engine
