#pragma once
// Draws a mesh at its node with one material per slot. `materials` holds shared materials:
// several renderers may hold the same one. MakeMaterialsOwn() swaps each slot for a copy that
// only this renderer holds (per-object material copies). The node's layer decides which
// cameras draw it. Copying the node copies the renderer with the same mesh and materials.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& other) = default;

  std::shared_ptr<const Mesh> mesh;
  std::vector<std::shared_ptr<Material>> materials;
  bool castShadows = true;

  // The material of a slot, or null when the slot has none.
  Material* MaterialAt(size_t slot) const;
  void SetMaterials(std::vector<std::shared_ptr<Material>> list) { materials = std::move(list); }
  void MakeMaterialsOwn();
  // World-space bounds of the mesh at the node's current pose (empty without a mesh).
  Bounds WorldBounds() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
