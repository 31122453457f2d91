#pragma once
// The car models' rotations: Euler degrees applied about z, then x, then y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

inline glm::quat CarEuler(const glm::vec3& degrees) {
  return glm::angleAxis(glm::radians(degrees.y), glm::vec3(0, 1, 0)) *
         glm::angleAxis(glm::radians(degrees.x), glm::vec3(1, 0, 0)) *
         glm::angleAxis(glm::radians(degrees.z), glm::vec3(0, 0, 1));
}
