/*
 * Turns the scene's registered components into the draw lists of one camera. Collect empties and
 * refills all three lists on each call; a draw holds raw pointers and a copy of the world matrix,
 * so it shows the scene as it was at that call. Cameras works apart from those lists and only
 * orders the cameras.
 */
#include "engine/render/RenderQueue.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {
bool InMask(const Component* c, uint32_t mask) {
  return (mask & (1u << c->GetNode()->Layer())) != 0;
}
}  // namespace

bool DrawsTransparent(const Material* material) {
  return material != nullptr && material->blend == BlendMode::Transparent;
}

void RenderQueue::Collect(const Scene& scene, const Camera& camera) {
  meshes_.clear();
  lines_.clear();
  lights_.clear();
  const uint32_t mask = camera.layerMask;
  size_t transparentFrom = 0;
  // Two passes put the opaque draws in front and the transparent ones behind them. A renderer
  // whose slots are all null matches neither pass and is not queued.
  for (int pass = 0; pass < 2; ++pass) {
    for (Component* c : scene.Registered<MeshRenderer>()) {
      auto* r = static_cast<MeshRenderer*>(c);
      if (!r->IsActiveAndEnabled() || !r->mesh || !InMask(r, mask)) continue;
      // A pass takes the renderer when one of its materials belongs to it (a renderer without
      // materials counts as opaque).
      bool wanted = pass == 0 && r->materials.empty();
      for (const auto& m : r->materials)
        wanted = wanted || (m && DrawsTransparent(m.get()) == (pass == 1));
      if (!wanted) continue;
      meshes_.push_back(MeshDraw{r, r->mesh.get(), r->GetNode()->WorldMatrix(), pass == 1});
    }
    if (pass == 0) transparentFrom = meshes_.size();
  }
  const glm::vec3 eye = camera.GetNode()->Position();
  // Only the part from transparentFrom on is sorted. The distance runs from the eye to the node's
  // origin, the matrix's fourth column, and stays squared: origins 3 and 5 units away compare as 9
  // and 25, so the second is drawn first.
  std::sort(meshes_.begin() + static_cast<std::ptrdiff_t>(transparentFrom), meshes_.end(),
            [&eye](const MeshDraw& a, const MeshDraw& b) {
              const glm::vec3 pa = glm::vec3(a.world[3]) - eye;
              const glm::vec3 pb = glm::vec3(b.world[3]) - eye;
              return glm::dot(pa, pa) > glm::dot(pb, pb);
            });
  for (Component* c : scene.Registered<LineRenderer>()) {
    auto* l = static_cast<LineRenderer*>(c);
    if (!l->IsActiveAndEnabled() || !InMask(l, mask)) continue;
    lines_.push_back(LineDraw{l, l->WorldPoint(0), l->WorldPoint(1)});
  }
  // Lights are not filtered by the camera's layer mask.
  for (Component* c : scene.Registered<Light>())
    if (c->IsActiveAndEnabled()) lights_.push_back(static_cast<const Light*>(c));
}

void RenderQueue::Cameras(const Scene& scene, std::vector<Camera*>& out) {
  out.clear();
  for (Component* c : scene.Registered<Camera>())
    if (c->IsActiveAndEnabled()) out.push_back(static_cast<Camera*>(c));
  // Stable by insertion: std::stable_sort would allocate a buffer every frame.
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j)
      std::swap(out[j], out[j - 1]);
}

}  // namespace engine
