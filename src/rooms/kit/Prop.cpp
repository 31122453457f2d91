/*
 * Gives makers what they need to turn meshes into scene nodes. A maker places primitives with At
 * and Turned, then calls PropSite::Add, which looks up the paints by name and passes the materials
 * to AddPiece, where the node and its renderer are made.
 */
#include "rooms/kit/Prop.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "rooms/kit/Palette.h"

namespace kit {

const glm::vec3& PropSite::Size() const {
  return prop->size;
}

const char* PropSite::Paint() const {
  return prop->paint;
}

engine::Node* PropSite::Add(const std::string& name, const engine::MeshBuilder& mesh,
                            const std::vector<std::string>& slotPaints, bool shadows) const {
  // An empty list still gives one slot, filled with the prop's own paint.
  const size_t slots = std::max<size_t>(slotPaints.size(), 1);
  std::vector<std::shared_ptr<engine::Material>> materials;
  for (size_t i = 0; i < slots; ++i)
    materials.push_back(paints->Get(slotPaints.empty() ? prop->paint : slotPaints[i]));
  return AddPiece(node, name, mesh, std::move(materials), shadows);
}

engine::Node* AddPiece(engine::Node* parent, const std::string& name,
                       const engine::MeshBuilder& mesh,
                       std::vector<std::shared_ptr<engine::Material>> materials, bool shadows) {
  engine::Node* n = parent->CreateChild(name);
  n->SetLayer(kRoomLayer);
  auto* r = n->AddComponent<engine::MeshRenderer>();
  r->mesh = mesh.Build();
  // A mesh with more slots than materials draws the extra slots in the last one.
  while (!materials.empty() && materials.size() < static_cast<size_t>(r->mesh->SlotCount()))
    materials.push_back(materials.back());
  // One material that takes light is enough for a shadow. Null entries don't count, and a piece
  // with no materials casts none.
  bool lit = false;
  for (const auto& m : materials)
    lit = lit || (m && !m->unlit);
  r->materials = std::move(materials);
  r->castShadows = shadows && lit;
  return n;
}

glm::mat4 At(const glm::vec3& p) {
  return glm::translate(glm::mat4(1.0f), p);
}

glm::mat4 Turned(const glm::vec3& p, float degrees, const glm::vec3& axis) {
  // The turn is applied first and the move second, so a primitive turns about its own origin and p
  // stays its final place.
  return glm::rotate(At(p), glm::radians(degrees), axis);
}

}  // namespace kit
