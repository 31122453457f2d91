/*
 * Grows a box around points and other boxes, starting from an inverted range so that the first
 * point added becomes both corners.
 */
#pragma once
// An axis-aligned box; empty until a point is added.
#include <algorithm>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  static Bounds FromCenterSize(const glm::vec3& center, const glm::vec3& size) {
    return Bounds{center - size * 0.5f, center + size * 0.5f};
  }
  // One inverted axis is enough; a flat box or a single point, where min equals max, is not empty.
  bool Empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  glm::vec3 Center() const { return Empty() ? glm::vec3(0) : (min + max) * 0.5f; }
  glm::vec3 Size() const { return Empty() ? glm::vec3(0) : max - min; }
  void Add(const glm::vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  void Add(const Bounds& b) {
    // Adding the inverted corners of an empty box would stretch this one to the float limits.
    if (b.Empty()) return;
    Add(b.min);
    Add(b.max);
  }
  bool Contains(const glm::vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y &&
           p.z <= max.z;
  }
};

}  // namespace engine
