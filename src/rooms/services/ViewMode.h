#pragma once
// One camera setting of a room view: distance, pitch limits (degrees), the layers drawn and hit
// by ray casts, and the near and far clip distances.
#include <cstdint>

#include <glm/glm.hpp>

struct ViewMode {
  float distance = 5.0f;
  glm::vec2 yRange{-10.0f, 80.0f};
  uint32_t layerMask = 0xFFFFFFFFu;
  glm::vec2 clip{0.1f, 100.0f};
};
