#pragma once
// A light. Directional lights shine along the node's forward; point lights spread from the
// node's position up to `range`. `ambient` is added everywhere (the first active light's
// ambient is used).
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  enum class Type { Directional, Point };

  Light() = default;
  Light(const Light& other) = default;

  Type type = Type::Directional;
  Color color{1, 1, 1, 1};
  float intensity = 1.0f;
  float range = 10.0f;
  Color ambient{0.35f, 0.35f, 0.4f, 1.0f};

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
