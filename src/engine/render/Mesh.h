#pragma once
// A triangle mesh: a vertex list, an index list and one index range per material slot. Made
// once by MeshBuilder and then shared and never changed (the renderer keeps GPU buffers per
// mesh id).
//
// Triangles are wound so that cross(b - a, c - a) points along the outward normal (counter-
// clockwise seen from outside in a right-handed view). World space is left-handed (Node.h), so
// with Camera's matrices the front faces come out clockwise on screen: cull with
// glFrontFace(GL_CW).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec2 uv{0.0f};
};

// The triangles drawn with material slot `slot`: indices [firstIndex, firstIndex + indexCount).
struct SubMesh {
  int slot = 0;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

class Mesh {
 public:
  Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
       std::vector<SubMesh> subMeshes);

  uint64_t Id() const { return id_; }
  const std::string& Name() const { return name_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }
  // Ordered by slot; a slot without triangles has no entry.
  const std::vector<SubMesh>& SubMeshes() const { return subMeshes_; }
  // One more than the highest slot used (the number of materials a renderer should hold).
  int SlotCount() const { return slotCount_; }
  const Bounds& GetBounds() const { return bounds_; }
  size_t TriangleCount() const { return indices_.size() / 3; }

 private:
  uint64_t id_;
  std::string name_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  int slotCount_ = 0;
  Bounds bounds_;
};

}  // namespace engine
