/*
 * Gathers vertices in one list shared by all slots and triangle indices in one list per slot, then
 * joins them into a mesh. A primitive notes the current vertex count, appends its shape around the
 * origin, and has Place() transform just the vertices from that count on, so earlier primitives
 * stay where they are. Flat-shaded rings and spheres pass through Flatten() before that. Triangle
 * order inside a primitive need not be right, but normals must point outward, because Build()
 * winds each triangle by them.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_inverse.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// The coordinates along one axis of a rounded box's face: the flat middle and `steps` steps
// of the rounding on each side, spaced so the rounding's angle grows evenly.
std::vector<float> RoundedAxis(float half, float radius, int steps) {
  // With half 1, radius 0.5 and 2 steps this gives -1, -0.707, -0.5, 0.5, 0.707, 1. The tangent
  // runs to 45 degrees, where it is 1 and the last value lands on `half`; the neighbouring face
  // covers the other 45 degrees of the edge.
  std::vector<float> out;
  const float inner = half - radius;
  // Without rounding the steps would all fall on the same two coordinates, so only the ends are
  // returned.
  if (radius <= 0.0f) return {-half, half};
  for (int k = steps; k >= 0; --k)
    out.push_back(-(inner + radius * std::tan(kPi / 4 * k / steps)));
  for (int k = 0; k <= steps; ++k) {
    const float v = inner + radius * std::tan(kPi / 4 * k / steps);
    if (k == 0 && inner <= 1e-6f) continue;  // the two halves meet in the middle
    out.push_back(v);
  }
  return out;
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) : name_(std::move(name)) {}

MeshBuilder::SlotData& MeshBuilder::Slot(int slot) {
  // A negative slot is put into slot 0. Asking for a slot beyond the end creates it and the empty
  // ones before it, which can move the list, so a returned reference holds only until a later call
  // grows it.
  if (slot < 0) slot = 0;
  if (static_cast<size_t>(slot) >= slots_.size()) slots_.resize(static_cast<size_t>(slot) + 1);
  return slots_[static_cast<size_t>(slot)];
}

// The index counts from the start of the whole mesh, not of the primitive or slot, so it can go
// straight into any slot's index list.
uint32_t MeshBuilder::AddVertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
  vertices_.push_back(Vertex{p, n, uv});
  return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::AddTri(int slot, uint32_t a, uint32_t b, uint32_t c) {
  auto& idx = Slot(slot).indices;
  idx.push_back(a);
  idx.push_back(b);
  idx.push_back(c);
}

// The corners must go around the quad in order, since it is split along the diagonal from a to c.
void MeshBuilder::AddQuad(int slot, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  AddTri(slot, a, b, c);
  AddTri(slot, a, c, d);
}

void MeshBuilder::Place(size_t first, const glm::mat4& transform) {
  // Built from the upper 3x3 part, so translation leaves normals alone. The inverse transpose
  // keeps them perpendicular under uneven scale: stretching x by 2 turns the direction (1, 1, 0)
  // into (0.5, 1, 0).
  const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(transform));
  for (size_t i = first; i < vertices_.size(); ++i) {
    Vertex& v = vertices_[i];
    v.position = glm::vec3(transform * glm::vec4(v.position, 1.0f));
    const glm::vec3 n = normalMatrix * v.normal;
    const float len = glm::length(n);
    // A normal too short to be normalised is replaced by straight up rather than divided by almost
    // zero.
    v.normal = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
}

void MeshBuilder::Flatten(int slot, size_t indexStart) {
  // Every triangle gets three corners of its own with the face's normal.
  auto& idx = Slot(slot).indices;
  // Indices are rewritten in place, so the list keeps its length while vertices are appended.
  // Starting at `indexStart` leaves triangles that other primitives put into this slot untouched.
  for (size_t k = indexStart; k + 2 < idx.size(); k += 3) {
    // These are copies, not references: the AddVertex calls below can reallocate vertices_.
    const Vertex va = vertices_[idx[k]], vb = vertices_[idx[k + 1]], vc = vertices_[idx[k + 2]];
    glm::vec3 fn = glm::cross(vb.position - va.position, vc.position - va.position);
    const glm::vec3 avg = va.normal + vb.normal + vc.normal;
    // A triangle without area has no direction of its own, so it takes the mean of its corner
    // normals.
    fn = glm::length(fn) > 1e-12f ? glm::normalize(fn) : glm::normalize(avg);
    // The cross product follows the index order, which may be inward at this point; the smooth
    // normals decide which side is out. The index order itself is left for Build() to turn.
    if (glm::dot(fn, avg) < 0) fn = -fn;
    idx[k] = AddVertex(va.position, fn, va.uv);
    idx[k + 1] = AddVertex(vb.position, fn, vb.uv);
    idx[k + 2] = AddVertex(vc.position, fn, vc.uv);
  }
}

// Counts the vertices appended so far, whether or not a triangle still uses them: a Box adds 24,
// four for each face, and Flatten() leaves the smooth corners it replaced in the list.
size_t MeshBuilder::VertexCount() const {
  return vertices_.size();
}

// Which fields count depends on the type: `radius` is read for RoundedBox, Torus and Sphere,
// `sides` for Torus and Sphere, and `shading` for Cylinder, Torus and Sphere. The rest are
// ignored.
MeshBuilder& MeshBuilder::Add(const Primitive& p) {
  switch (p.type) {
    case PrimitiveType::Box:
      return Box(p.size, p.transform, p.slot);
    case PrimitiveType::RoundedBox:
      return RoundedBox(p.size, p.radius, p.segments, p.transform, p.slot);
    case PrimitiveType::Cylinder:
      return Cylinder(p.size.x, p.size.z, p.size.y, p.segments, p.shading, p.transform, p.slot);
    case PrimitiveType::Wedge:
      return Wedge(p.size, p.transform, p.slot);
    case PrimitiveType::Torus:
      return Torus(p.radius, p.size.x, p.size.y, p.segments, p.sides, p.shading, p.transform,
                   p.slot);
    case PrimitiveType::Plane:
      return Plane(glm::vec2(p.size.x, p.size.z), p.segments, p.transform, p.slot);
    case PrimitiveType::Sphere:
      return Sphere(p.radius, p.segments, p.sides, p.shading, p.transform, p.slot);
  }
  return *this;
}

// With radius 0 each axis has just its two ends, so every face is a single quad with the face's
// own normal.
MeshBuilder& MeshBuilder::Box(const glm::vec3& size, const glm::mat4& transform, int slot) {
  return RoundedBox(size, 0.0f, 1, transform, slot);
}

MeshBuilder& MeshBuilder::RoundedBox(const glm::vec3& size, float radius, int segments,
                                     const glm::mat4& transform, int slot) {
  const size_t first = vertices_.size();
  const glm::vec3 half = glm::abs(size) * 0.5f;
  // The radius cannot pass half the smallest side, or `inner` would turn negative and the clamp
  // below would have crossed limits. A radius of 1 on a 2 x 1 x 4 box becomes 0.5.
  const float r = std::clamp(radius, 0.0f, std::min({half.x, half.y, half.z}));
  const int steps = std::max(1, segments);
  const glm::vec3 inner = half - glm::vec3(r);
  // Each face: normal axis n, in-face axes u and v with cross(u, v) = n.
  struct Face {
    int n, u, v;
    float sign;
  };
  static const Face faces[6] = {{0, 1, 2, 1},  {0, 2, 1, -1}, {1, 2, 0, 1},
                                {1, 0, 2, -1}, {2, 0, 1, 1},  {2, 1, 0, -1}};
  for (const Face& f : faces) {
    const std::vector<float> us = RoundedAxis(half[f.u], r, steps);
    const std::vector<float> vs = RoundedAxis(half[f.v], r, steps);
    const uint32_t base = static_cast<uint32_t>(vertices_.size());
    for (float a : us) {
      for (float b : vs) {
        glm::vec3 p(0.0f);
        p[f.n] = f.sign * half[f.n];
        p[f.u] = a;
        p[f.v] = b;
        // `core` is the nearest point of the box shrunk by r, and the vertex is set at distance r
        // from it. For half 1 and r 0.5, the edge point (1, 1, 0) has core (0.5, 0.5, 0), normal
        // (0.707, 0.707, 0) and ends at about (0.854, 0.854, 0). In the flat middle the point
        // stays put.
        const glm::vec3 core = glm::clamp(p, -inner, inner);
        glm::vec3 normal(0.0f);
        normal[f.n] = f.sign;
        if (r > 0.0f) {
          const glm::vec3 d = p - core;
          const float len = glm::length(d);
          if (len > 1e-9f) normal = d / len;
          p = core + normal * r;
        }
        // Uses the coordinates on the flat face, before rounding, so the picture spans 0 to 1
        // across it. The lower limit avoids dividing by a zero side.
        const glm::vec2 uv(a / std::max(size[f.u], 1e-6f) + 0.5f,
                           b / std::max(size[f.v], 1e-6f) + 0.5f);
        AddVertex(p, normal, uv);
      }
    }
    const uint32_t nv = static_cast<uint32_t>(vs.size());
    // Vertices were added row by row, so grid point (i, j) is at base + i * nv + j.
    for (uint32_t i = 0; i + 1 < us.size(); ++i)
      for (uint32_t j = 0; j + 1 < nv; ++j)
        AddQuad(slot, base + i * nv + j, base + (i + 1) * nv + j, base + (i + 1) * nv + j + 1,
                base + i * nv + j + 1);
  }
  Place(first, transform);
  return *this;
}

MeshBuilder& MeshBuilder::Cylinder(float radiusBottom, float radiusTop, float height, int segments,
                                   Shading shading, const glm::mat4& transform, int slot) {
  const size_t first = vertices_.size();
  const int n = std::max(3, segments);
  const float h = height * 0.5f;
  const bool flat = shading == Shading::Flat;
  // The side: smooth normals lean with the slope of a cone.
  for (int i = 0; i < n; ++i) {
    const float a0 = 2 * kPi * i / n;
    const float a1 = 2 * kPi * (i + 1) / n;
    const float am = (a0 + a1) * 0.5f;
    auto dir = [](float a) { return glm::vec3(std::cos(a), 0.0f, std::sin(a)); };
    auto normal = [&](float a) {
      // Perpendicular to the sloping side: bottom radius 1, top radius 0 and height 1 give equal
      // outward and upward parts, and equal radii give a level normal.
      return glm::normalize(dir(a) * height + glm::vec3(0, radiusBottom - radiusTop, 0));
    };
    // Flat shading uses the normal at the middle angle for both edges. Each segment has four
    // vertices of its own, which permits that and also lets u reach 1 at the seam instead of
    // jumping back to 0.
    const glm::vec3 n0 = flat ? normal(am) : normal(a0);
    const glm::vec3 n1 = flat ? normal(am) : normal(a1);
    const float u0 = static_cast<float>(i) / n;
    const float u1 = static_cast<float>(i + 1) / n;
    const uint32_t b0 = AddVertex(dir(a0) * radiusBottom + glm::vec3(0, -h, 0), n0, {u0, 0});
    const uint32_t t0 = AddVertex(dir(a0) * radiusTop + glm::vec3(0, h, 0), n0, {u0, 1});
    const uint32_t t1 = AddVertex(dir(a1) * radiusTop + glm::vec3(0, h, 0), n1, {u1, 1});
    const uint32_t b1 = AddVertex(dir(a1) * radiusBottom + glm::vec3(0, -h, 0), n1, {u1, 0});
    AddQuad(slot, b0, t0, t1, b1);
  }
  // The caps.
  for (int cap = 0; cap < 2; ++cap) {
    const float r = cap == 0 ? radiusBottom : radiusTop;
    // The pointed end of a cone gets no cap, as its triangles would have no area.
    if (r <= 1e-6f) continue;
    const float y = cap == 0 ? -h : h;
    const glm::vec3 nrm(0, cap == 0 ? -1.0f : 1.0f, 0);
    // Caps do not reuse the side's rim vertices, because the normals there differ. Their picture
    // is a disc centred on (0.5, 0.5).
    const uint32_t centre = AddVertex({0, y, 0}, nrm, {0.5f, 0.5f});
    for (int i = 0; i < n; ++i) {
      const float a0 = 2 * kPi * i / n;
      const float a1 = 2 * kPi * (i + 1) / n;
      const uint32_t p0 = AddVertex({std::cos(a0) * r, y, std::sin(a0) * r}, nrm,
                                    {0.5f + 0.5f * std::cos(a0), 0.5f + 0.5f * std::sin(a0)});
      const uint32_t p1 = AddVertex({std::cos(a1) * r, y, std::sin(a1) * r}, nrm,
                                    {0.5f + 0.5f * std::cos(a1), 0.5f + 0.5f * std::sin(a1)});
      AddTri(slot, centre, p0, p1);  // Build() turns every triangle to face its normals
    }
  }
  Place(first, transform);
  return *this;
}

MeshBuilder& MeshBuilder::Wedge(const glm::vec3& size, const glm::mat4& transform, int slot) {
  const size_t first = vertices_.size();
  const glm::vec3 h = glm::abs(size) * 0.5f;
  // Adds one flat face as a fan from its first point, so the points must go around a convex
  // outline. Texture coordinates are projected from above, from x and z alone.
  auto face = [&](std::initializer_list<glm::vec3> pts, const glm::vec3& normal) {
    std::vector<uint32_t> ids;
    for (const auto& p : pts)
      ids.push_back(AddVertex(
          p, normal, {p.x / std::max(size.x, 1e-6f) + 0.5f, p.z / std::max(size.z, 1e-6f) + 0.5f}));
    for (size_t i = 1; i + 1 < ids.size(); ++i)
      AddTri(slot, ids[0], ids[i], ids[i + 1]);
  };
  const glm::vec3 bl(-h.x, -h.y, -h.z), br(h.x, -h.y, -h.z), fl(-h.x, -h.y, h.z),
      fr(h.x, -h.y, h.z);
  const glm::vec3 tl(-h.x, h.y, -h.z), tr(h.x, h.y, -h.z);
  face({bl, br, fr, fl}, {0, -1, 0});
  face({bl, tl, tr, br}, {0, 0, -1});
  // The slope falls by size.y over a run of size.z, so (0, size.z, size.y) is perpendicular to it:
  // height 1 and depth 2 give about (0, 0.894, 0.447).
  face({tl, fl, fr, tr}, glm::normalize(glm::vec3(0, size.z, size.y)));
  face({bl, fl, tl}, {-1, 0, 0});
  face({br, tr, fr}, {1, 0, 0});
  Place(first, transform);
  return *this;
}

MeshBuilder& MeshBuilder::Torus(float radius, float tubeHalfWidth, float tubeHalfHeight,
                                int segments, int sides, Shading shading,
                                const glm::mat4& transform, int slot) {
  const size_t first = vertices_.size();
  const int n = std::max(3, segments);
  const int m = std::max(3, sides);
  // Both half sizes are divisors in the normal below, so they are kept above zero.
  const float a = std::max(tubeHalfWidth, 1e-6f);
  const float b = std::max(tubeHalfHeight, 1e-6f);
  // Taken before any triangle is added, because the slot may already hold those of other
  // primitives.
  const size_t indexStart = Slot(slot).indices.size();
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  // Both loops include the end, repeating the first ring and the first side at the seams so that u
  // and v can reach 1 there. 16 segments and 8 sides make 17 x 9 = 153 vertices.
  for (int i = 0; i <= n; ++i) {
    const float phi = 2 * kPi * i / n;
    const glm::vec3 d(std::cos(phi), 0.0f, std::sin(phi));
    for (int j = 0; j <= m; ++j) {
      const float theta = 2 * kPi * j / m;
      const float c = std::cos(theta), s = std::sin(theta);
      const glm::vec3 p = d * (radius + b * c) + glm::vec3(0, a * s, 0);
      // The normal of an ellipse divides by the half sizes where the position multiplies by them.
      // With a = 2 and b = 1 at 45 degrees the offset is (0.707 out, 1.414 up), but the normal is
      // about (0.894 out, 0.447 up).
      const glm::vec3 normal = glm::normalize(d * (c / b) + glm::vec3(0, s / a, 0));
      AddVertex(p, normal, {static_cast<float>(i) / n, static_cast<float>(j) / m});
    }
  }
  const uint32_t row = static_cast<uint32_t>(m + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(m); ++j)
      AddQuad(slot, base + i * row + j, base + (i + 1) * row + j, base + (i + 1) * row + j + 1,
              base + i * row + j + 1);
  // The flat corners are appended past `first`, so the Place() that follows moves them with the
  // rest.
  if (shading == Shading::Flat) Flatten(slot, indexStart);
  Place(first, transform);
  return *this;
}

MeshBuilder& MeshBuilder::Plane(const glm::vec2& size, int segments, const glm::mat4& transform,
                                int slot) {
  const size_t first = vertices_.size();
  const int n = std::max(1, segments);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  // Neighbouring quads share grid points, as all normals are equal: 2 segments give 9 vertices and
  // 4 quads.
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= n; ++j) {
      const float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
      AddVertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, {0, 1, 0}, {u, v});
    }
  const uint32_t row = static_cast<uint32_t>(n + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(n); ++j)
      AddQuad(slot, base + i * row + j, base + i * row + j + 1, base + (i + 1) * row + j + 1,
              base + (i + 1) * row + j);
  Place(first, transform);
  return *this;
}

MeshBuilder& MeshBuilder::Sphere(float radius, int segments, int rings, Shading shading,
                                 const glm::mat4& transform, int slot) {
  const size_t first = vertices_.size();
  const size_t indexStart = Slot(slot).indices.size();
  const int n = std::max(3, segments);
  const int m = std::max(2, rings);
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  for (int i = 0; i <= n; ++i) {
    const float phi = 2 * kPi * i / n;
    for (int j = 0; j <= m; ++j) {
      // Runs from -90 degrees at the bottom pole (j = 0) to +90 at the top (j = m). At least two
      // rings are needed for a row of vertices between the poles.
      const float theta = kPi * j / m - kPi / 2;
      const glm::vec3 normal(std::cos(theta) * std::cos(phi), std::sin(theta),
                             std::cos(theta) * std::sin(phi));
      AddVertex(normal * radius, normal, {static_cast<float>(i) / n, static_cast<float>(j) / m});
    }
  }
  const uint32_t row = static_cast<uint32_t>(m + 1);
  for (uint32_t i = 0; i < static_cast<uint32_t>(n); ++i)
    for (uint32_t j = 0; j < static_cast<uint32_t>(m); ++j) {
      const uint32_t a = base + i * row + j, b = base + (i + 1) * row + j;
      const uint32_t c = base + (i + 1) * row + j + 1, d = base + i * row + j + 1;
      // In the first row a and b both lie on the bottom pole, and in the last row c and d both lie
      // on the top one, so one triangle of the quad would have no area. 16 segments and 8 rings
      // leave 16 x 14 = 224 triangles.
      if (j != 0) AddTri(slot, a, b, c);  // the poles need one triangle only
      if (j + 1 != static_cast<uint32_t>(m)) AddTri(slot, a, c, d);
    }
  if (shading == Shading::Flat) Flatten(slot, indexStart);
  Place(first, transform);
  return *this;
}

// No Place() here: positions and normals are stored as given. Build() may still reverse the
// corners if the normals point the other way.
MeshBuilder& MeshBuilder::Triangle(const Vertex& a, const Vertex& b, const Vertex& c, int slot) {
  const uint32_t ia = AddVertex(a.position, a.normal, a.uv);
  const uint32_t ib = AddVertex(b.position, b.normal, b.uv);
  const uint32_t ic = AddVertex(c.position, c.normal, c.uv);
  AddTri(slot, ia, ib, ic);
  return *this;
}

// Works on copies and leaves the builder as it is, so more can be added and built again; each call
// makes a separate mesh with a new id.
std::shared_ptr<const Mesh> MeshBuilder::Build() const {
  std::vector<uint32_t> indices;
  std::vector<SubMesh> subMeshes;
  for (size_t s = 0; s < slots_.size(); ++s) {
    const auto& idx = slots_[s].indices;
    if (idx.empty()) continue;
    // The range starts where the previous slots ended: after a Box in slot 0, with its 36 indices,
    // the next used slot has firstIndex 36. Going through the slots in ascending order is what
    // keeps the submeshes sorted.
    SubMesh sub{static_cast<int>(s), static_cast<uint32_t>(indices.size()),
                static_cast<uint32_t>(idx.size())};
    for (size_t k = 0; k + 2 < idx.size(); k += 3) {
      uint32_t a = idx[k], b = idx[k + 1], c = idx[k + 2];
      // Wind every triangle to face the way its normals point (a mirroring transform or a
      // primitive's own order would otherwise turn some inside out).
      const glm::vec3 fn = glm::cross(vertices_[b].position - vertices_[a].position,
                                      vertices_[c].position - vertices_[a].position);
      const glm::vec3 avg = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
      // Swapping two corners reverses the winding. A triangle without area gives 0 and keeps its
      // order.
      if (glm::dot(fn, avg) < 0) std::swap(b, c);
      indices.push_back(a);
      indices.push_back(b);
      indices.push_back(c);
    }
    subMeshes.push_back(sub);
  }
  // An empty builder is only reported; the caller still gets a mesh, with no vertices and no
  // submeshes, rather than null.
  if (vertices_.empty()) Log::Warning("mesh \"" + name_ + "\" has no triangles");
  return std::make_shared<const Mesh>(name_, vertices_, std::move(indices), std::move(subMeshes));
}

}  // namespace engine
