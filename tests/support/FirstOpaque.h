#pragma once
// What a look along a ray meets first, past any glass: for the checks that a car's body is
// closed, in the model tests and in the window tests that compare a picture with it.
#include <optional>
#include <string>

#include "engine/render/MeshRaycast.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/CarPartObject.h"

namespace test {

struct Seen {
  float distance = 0;
  const engine::Node* node = nullptr;
  const engine::Material* material = nullptr;

  // "part / material", for messages.
  std::string What() const {
    std::string part = node ? node->Name() : "";
    for (const engine::Node* n = node; n; n = n->Parent())
      if (const auto* p = n->GetComponent<CarPartObject>()) {
        part = p->id;
        break;
      }
    return part + " / " + (material ? material->name : "");
  }
};

// The first opaque surface along the ray within `reach`, looking through transparent slots.
inline std::optional<Seen> FirstOpaque(const engine::Scene& scene, engine::Ray ray, float reach,
                                       uint32_t layers = engine::kAllLayers) {
  float travelled = 0;
  for (int i = 0; i < 16 && travelled < reach; ++i) {
    auto hit = engine::RaycastMeshes(scene, ray, reach - travelled, layers);
    if (!hit) return std::nullopt;
    const engine::Material* m = hit->renderer->MaterialAt(static_cast<size_t>(hit->slot));
    travelled += hit->distance;
    if (!engine::DrawsTransparent(m)) return Seen{travelled, hit->node, m};
    const float skip = 1e-3f;
    ray.origin = hit->point + ray.direction * skip;
    travelled += skip;
  }
  return std::nullopt;
}

}  // namespace test
