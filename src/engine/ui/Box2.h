/*
 * Rectangle arithmetic on two stored corners; sizes, centre and tests are worked out from them at
 * each call.
 */
#pragma once
// A 2D axis-aligned rectangle given by its lower-left and upper-right corners.
#include <algorithm>

#include <glm/glm.hpp>

namespace engine {

struct Box2 {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static Box2 FromXYWH(float x, float y, float w, float h) { return Box2{{x, y}, {x + w, y + h}}; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  glm::vec2 Size() const { return max - min; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(const glm::vec2& p) const {
    return p.x >= min.x && p.y >= min.y && p.x <= max.x && p.y <= max.y;
  }
  // Strict comparisons: boxes that merely share an edge do not overlap, although Contains accepts
  // that edge for both.
  bool Overlaps(const Box2& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
  Box2 Intersect(const Box2& o) const {
    Box2 r{glm::max(min, o.min), glm::min(max, o.max)};
    // Boxes that lie apart would end with max below min. Spans 0..2 and 5..8 give min 5, max 2;
    // raising max to 5 leaves zero size.
    r.max = glm::max(r.max, r.min);
    return r;
  }
  bool operator==(const Box2&) const = default;
};

}  // namespace engine
