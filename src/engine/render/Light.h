#pragma once
// A light. Directional lights shine along the node's forward; point lights spread from the
// node's position up to `range`. `ambient` is added everywhere (the first active light's
// ambient is used).
//
// A room's key light may also describe the room that glossy surfaces mirror: its inside as a
// box (world units) with soft light panels in a grid on the ceiling and light bars down the
// walls. Reflections are then traced to that box from each point of a surface, so a panel
// of a car shows the lights where they really fall on it and they slide across it as the camera
// moves. Without a box reflections come from a far, even studio.
#include <glm/glm.hpp>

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

  struct Room {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
    // The ceiling panels: centre-to-centre distance (x, z), where one of them is centred, and
    // half their size.
    glm::vec2 panelSpacing{3.0f, 2.2f};
    glm::vec2 panelOffset{0.0f, 0.0f};
    glm::vec2 panelHalf{0.8f, 0.8f};
    // Centre-to-centre distance of the bars down the walls (one at the middle of each); 0: none.
    float barSpacing = 0.0f;
    // How bright the panels and bars are next to the room's ambient light.
    float brightness = 2.5f;
    bool Set() const { return max.x > min.x && max.y > min.y && max.z > min.z; }
  };
  Room room;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
