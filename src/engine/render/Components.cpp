// Registration of the render components with their scene, and their small operations.
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/HitVolume.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace engine {

// --- MeshRenderer ---

void MeshRenderer::Awake() {
  GetScene()->Register<MeshRenderer>(this);
}
void MeshRenderer::OnDestroy() {
  GetScene()->Unregister<MeshRenderer>(this);
}

Material* MeshRenderer::MaterialAt(size_t slot) const {
  return slot < materials.size() ? materials[slot].get() : nullptr;
}

// Each filled slot gets its own copy, so later changes no longer reach others that shared the
// material. One material used in two slots becomes two separate copies.
void MeshRenderer::MakeMaterialsOwn() {
  for (auto& m : materials)
    if (m) m = m->Copy();
}

Bounds MeshRenderer::WorldBounds() const {
  Bounds out;
  if (!mesh || mesh->GetBounds().Empty()) return out;
  const Bounds& b = mesh->GetBounds();
  const glm::mat4& world = GetNode()->WorldMatrix();
  // The box round the turned box: the centre moves, and each world axis gets the sum of what
  // the three half-sizes contribute to it.
  const glm::vec3 centre = glm::vec3(world * glm::vec4(b.Center(), 1.0f));
  const glm::vec3 half = b.Size() * 0.5f;
  // A matrix column is where a local axis ends up; its absolute values times the half-size are the
  // most that axis adds along each world axis. A cube of half-size 1 turned 45 degrees about y
  // reaches 0.707 + 0.707 = 1.414 along x.
  glm::vec3 reach(0.0f);
  for (int axis = 0; axis < 3; ++axis)
    reach += glm::abs(glm::vec3(world[axis])) * half[axis];
  out.min = centre - reach;
  out.max = centre + reach;
  return out;
}

// --- LineRenderer ---

void LineRenderer::Awake() {
  GetScene()->Register<LineRenderer>(this);
}
void LineRenderer::OnDestroy() {
  GetScene()->Unregister<LineRenderer>(this);
}

void LineRenderer::SetPosition(int index, const glm::vec3& point) {
  if (index == 0 || index == 1) points[static_cast<size_t>(index)] = point;
}

glm::vec3 LineRenderer::WorldPoint(int index) const {
  const glm::vec3& p = points[index == 0 ? 0 : 1];
  return worldSpace ? p : GetNode()->TransformPoint(p);
}

// --- Light ---

void Light::Awake() {
  GetScene()->Register<Light>(this);
}
void Light::OnDestroy() {
  GetScene()->Unregister<Light>(this);
}

// --- HitVolume ---

void HitVolume::Awake() {
  GetScene()->Register<HitVolume>(this);
}
void HitVolume::OnDestroy() {
  GetScene()->Unregister<HitVolume>(this);
}

void HitVolume::FitTo(const Mesh& mesh) {
  shape = Shape::Box;
  center = mesh.GetBounds().Center();
  size = mesh.GetBounds().Size();
}

void HitVolume::FitTo(const std::shared_ptr<const Mesh>& mesh) {
  if (!mesh) return;
  FitTo(*mesh);
  surface = mesh;
}

namespace {

// The nearest t >= 0 at which o + t d strikes a triangle of the mesh (both sides count).
std::optional<float> StrikeSurface(const Mesh& mesh, const glm::vec3& o, const glm::vec3& d) {
  const std::vector<Vertex>& v = mesh.Vertices();
  const std::vector<uint32_t>& idx = mesh.Indices();
  std::optional<float> best;
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
    const glm::vec3& a = v[idx[i]].position;
    const glm::vec3 e1 = v[idx[i + 1]].position - a;
    const glm::vec3 e2 = v[idx[i + 2]].position - a;
    // Solves o + t d = a + u e1 + w e2 for the three unknowns; u and w place the hit within the
    // triangle, and the triangle is dropped as soon as one of them is out of range.
    const glm::vec3 p = glm::cross(d, e2);
    const float det = glm::dot(e1, p);
    // A determinant near 0 means the ray runs parallel to the triangle or the triangle has no
    // area; dividing by it would give useless numbers.
    if (std::abs(det) < 1e-12f) continue;
    const float inv = 1.0f / det;
    const glm::vec3 s = o - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) continue;
    const glm::vec3 q = glm::cross(s, e1);
    const float w = glm::dot(d, q) * inv;
    if (w < 0.0f || u + w > 1.0f) continue;
    const float t = glm::dot(e2, q) * inv;
    if (t >= 0.0f && (!best || t < *best)) best = t;
  }
  return best;
}

}  // namespace

std::optional<float> HitVolume::Intersect(const Ray& ray) const {
  // Into the node's frame without normalising the direction: a distance t along the local
  // ray is the same t along the world ray (whose direction has length 1).
  const glm::mat4 inv = glm::inverse(GetNode()->WorldMatrix());
  const glm::vec3 local = glm::vec3(inv * glm::vec4(ray.origin, 1.0f));
  const glm::vec3 o = local - center;
  const glm::vec3 d = glm::vec3(inv * glm::vec4(ray.direction, 0.0f));
  if (surface && shape == Shape::Box) {
    // The box first (cheap), then the triangles.
    if (!IntersectLocal(o, d)) return std::nullopt;
    // Takes `local`, not `o`: the vertices are in the node's frame, while `o` is measured from the
    // box centre.
    return StrikeSurface(*surface, local, d);
  }
  return IntersectLocal(o, d);
}

std::optional<float> HitVolume::IntersectLocal(const glm::vec3& o, const glm::vec3& d) const {
  if (shape == Shape::Sphere) {
    const float a = glm::dot(d, d);
    const float b = 2.0f * glm::dot(o, d);
    const float c = glm::dot(o, o) - radius * radius;
    if (a <= 0.0f) return std::nullopt;
    // c is 0 or less when the ray starts on or inside the ball, which counts as a hit at distance
    // 0.
    if (c <= 0.0f) return 0.0f;
    const float disc = b * b - 4 * a * c;
    if (disc < 0.0f) return std::nullopt;
    // Under a scaled node d is not of length 1, so a stays in the formula. The smaller root is the
    // entry: o = (0, 0, -5), d = (0, 0, 1) and radius 1 give b = -10, c = 24, disc = 4 and t = 4.
    const float t = (-b - std::sqrt(disc)) / (2 * a);
    if (t < 0.0f) return std::nullopt;
    return t;
  }
  const glm::vec3 half = size * 0.5f;
  float tMin = 0.0f;
  float tMax = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(d[axis]) < 1e-12f) {
      // Parallel to this pair of faces: no t changes this coordinate, so it must already lie
      // between them, and a division by 0 is avoided.
      if (o[axis] < -half[axis] || o[axis] > half[axis]) return std::nullopt;
      continue;
    }
    float t1 = (-half[axis] - o[axis]) / d[axis];
    float t2 = (half[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    // The ray is in the box only while it is between all three pairs of faces. With half 1 and d =
    // 1 on an axis, o = -5 gives the span 4 to 6, while o = 5 gives -6 to -4, a miss because tMin
    // starts at 0. A start inside the box returns 0.
    if (tMin > tMax) return std::nullopt;
  }
  return tMin;
}

}  // namespace engine
