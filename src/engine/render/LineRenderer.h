#pragma once
// A straight line between two points, drawn with a width (world units) and a colour.
// With worldSpace (the default) the points are world positions; otherwise they are in the
// node's own frame.
#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

class LineRenderer : public Component {
 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& other) = default;

  std::array<glm::vec3, 2> points{glm::vec3(0.0f), glm::vec3(0.0f)};
  bool worldSpace = true;
  float width = 0.01f;
  Color color{1, 1, 1, 1};
  std::shared_ptr<Material> material;  // colour taken from it when set

  void SetPosition(int index, const glm::vec3& point);
  // Both points in world space.
  glm::vec3 WorldPoint(int index) const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
