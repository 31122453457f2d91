/*
 * Takes over the finished lists, numbers the mesh and works out its bounds and slot count once, at
 * construction.
 */
#include "engine/render/Mesh.h"

namespace engine {

namespace {
uint64_t NextMeshId() {
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : id_(NextMeshId()),
      name_(std::move(name)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      subMeshes_(std::move(subMeshes)) {
  for (const auto& v : vertices_)
    bounds_.Add(v.position);
  // Submeshes in slots 0 and 3 give 4; no submeshes give 0.
  for (const auto& s : subMeshes_)
    slotCount_ = std::max(slotCount_, s.slot + 1);
}

}  // namespace engine
