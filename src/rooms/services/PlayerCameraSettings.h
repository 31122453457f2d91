#pragma once
// Where an orbit camera looks: the point, the distance from it and the pitch limits (degrees).
#include <glm/glm.hpp>

struct PlayerCameraSettings {
  glm::vec3 point{0.0f};
  float distance = 5.0f;
  glm::vec2 yRange{-10.0f, 80.0f};
};
