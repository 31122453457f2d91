#include "engine/render/MeshRaycast.h"

#include <algorithm>
#include <cmath>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Distance along the ray to the triangle (a, b, c), either face, or a negative number for a miss.
float HitTriangle(const glm::vec3& origin, const glm::vec3& dir, const glm::vec3& a,
                  const glm::vec3& b, const glm::vec3& c) {
  const glm::vec3 e1 = b - a;
  const glm::vec3 e2 = c - a;
  const glm::vec3 p = glm::cross(dir, e2);
  const float det = glm::dot(e1, p);
  if (std::fabs(det) < 1e-12f) return -1.0f;
  const float inv = 1.0f / det;
  const glm::vec3 s = origin - a;
  const float u = glm::dot(s, p) * inv;
  if (u < 0.0f || u > 1.0f) return -1.0f;
  const glm::vec3 q = glm::cross(s, e1);
  const float v = glm::dot(dir, q) * inv;
  if (v < 0.0f || u + v > 1.0f) return -1.0f;
  return glm::dot(e2, q) * inv;
}

// Whether the ray meets the box within [0, maxDistance].
bool HitsBox(const Ray& ray, const Bounds& box, float maxDistance) {
  float near = 0.0f;
  float far = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float d = ray.direction[i];
    if (std::fabs(d) < 1e-12f) {
      if (ray.origin[i] < box.min[i] || ray.origin[i] > box.max[i]) return false;
      continue;
    }
    float t0 = (box.min[i] - ray.origin[i]) / d;
    float t1 = (box.max[i] - ray.origin[i]) / d;
    if (t0 > t1) std::swap(t0, t1);
    near = std::max(near, t0);
    far = std::min(far, t1);
    if (near > far) return false;
  }
  return true;
}

}  // namespace

std::optional<MeshHit> RaycastMesh(const MeshRenderer& renderer, const Ray& ray,
                                   float maxDistance) {
  if (!renderer.mesh || renderer.mesh->Indices().empty()) return std::nullopt;
  Bounds box = renderer.WorldBounds();
  // A flat mesh has a box of no thickness; give it a hair so the slab test still meets it.
  box.min -= glm::vec3(1e-4f);
  box.max += glm::vec3(1e-4f);
  if (!HitsBox(ray, box, maxDistance)) return std::nullopt;

  // Cast in the mesh's own frame: the ray goes there instead of every vertex coming out.
  const glm::mat4& world = renderer.GetNode()->WorldMatrix();
  const glm::mat4 toLocal = glm::inverse(world);
  const glm::vec3 origin = glm::vec3(toLocal * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 dir = glm::vec3(toLocal * glm::vec4(ray.direction, 0.0f));
  const std::vector<Vertex>& vertices = renderer.mesh->Vertices();
  const std::vector<uint32_t>& indices = renderer.mesh->Indices();

  float best = -1.0f;
  uint32_t bestIndex = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const float t =
        HitTriangle(origin, dir, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                    vertices[indices[i + 2]].position);
    if (t < 0.0f || (best >= 0.0f && t >= best)) continue;
    best = t;
    bestIndex = static_cast<uint32_t>(i);
  }
  // The pose is affine, so the local ray's parameter is the world distance along the unit ray.
  if (best < 0.0f || best > maxDistance) return std::nullopt;

  MeshHit hit;
  hit.renderer = &renderer;
  hit.node = renderer.GetNode();
  hit.distance = best;
  hit.point = ray.At(best);
  for (const SubMesh& sub : renderer.mesh->SubMeshes())
    if (bestIndex >= sub.firstIndex && bestIndex < sub.firstIndex + sub.indexCount)
      hit.slot = sub.slot;
  return hit;
}

std::optional<MeshHit> RaycastMeshes(const Scene& scene, const Ray& ray, float maxDistance,
                                     uint32_t layerMask) {
  std::optional<MeshHit> best;
  for (Component* c : scene.Registered<MeshRenderer>()) {
    auto* renderer = static_cast<MeshRenderer*>(c);
    if (!renderer->IsActiveAndEnabled()) continue;
    if ((layerMask & (1u << renderer->GetNode()->Layer())) == 0) continue;
    const float reach = best ? best->distance : maxDistance;
    std::optional<MeshHit> hit = RaycastMesh(*renderer, ray, reach);
    if (hit && (!best || hit->distance < best->distance)) best = hit;
  }
  return best;
}

}  // namespace engine
