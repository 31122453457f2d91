/*
 * Draws the condition icons from formulas. Each shape function takes a point of the unit square,
 * with y growing upwards, and returns the colour there, or transparent outside the shape. Icon
 * picks the function for a condition and hands it to ui_icons::Painted under a name of its own.
 */
#include "rooms/ui/ConditionIcons.h"

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "rooms/ui/UiIcons.h"
#include "rules/records/ConditionPalette.h"

namespace condition_icons {

namespace {

using engine::Color;
using Type = CarPartCondition::Type;

constexpr Color kNone{0, 0, 0, 0};
constexpr Color kInk{0.10f, 0.10f, 0.12f, 1.0f};
constexpr Color kWhite{1, 1, 1, 1};

// Distance from p to the segment a-b.
float ToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  // t is how far along a-b the nearest point lies. The clamp keeps it on the segment, so beyond an
  // end the distance is measured to that end and strokes get round caps. The two ends must differ,
  // or this divides zero by zero.
  const float t = glm::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// Every shape has a dark outline so it reads on light and dark cards alike.
Color Good(glm::vec2 p) {
  const float r = glm::length(p - glm::vec2(0.5f));
  if (r > 0.47f) return kNone;
  if (r > 0.42f) return kInk;
  const float tick = std::min(ToSegment(p, {0.27f, 0.52f}, {0.43f, 0.35f}),
                              ToSegment(p, {0.43f, 0.35f}, {0.74f, 0.68f}));
  // The distance is to the middle of the stroke, so 0.06 draws a tick 0.12 wide.
  return tick < 0.06f ? kWhite : condition_palette::kGood;
}

Color Normal(glm::vec2 p) {
  const float r = glm::length(p - glm::vec2(0.5f));
  if (r > 0.47f) return kNone;
  if (r > 0.42f) return kInk;
  // The left half filled, the right half light: worn, not gone.
  return p.x < 0.5f ? condition_palette::kNormal : Color{0.92f, 0.95f, 0.98f, 1};
}

Color Bad(glm::vec2 p) {
  // A triangle pointing up with an exclamation bar.
  const glm::vec2 a{0.5f, 0.93f}, b{0.05f, 0.1f}, c{0.95f, 0.1f};
  auto side = [](glm::vec2 p1, glm::vec2 p2, glm::vec2 q) {
    return (p2.x - p1.x) * (q.y - p1.y) - (p2.y - p1.y) * (q.x - p1.x);
  };
  // The corners run counter-clockwise, so a point inside lies to the left of all three edges.
  // Listing them the other way round would turn the signs and leave the icon empty.
  const bool inside = side(a, b, p) >= 0 && side(b, c, p) >= 0 && side(c, a, p) >= 0;
  if (!inside) return kNone;
  const float edge = std::min({ToSegment(p, a, b), ToSegment(p, b, c), ToSegment(p, c, a)});
  if (edge < 0.05f) return kInk;
  const bool bar = std::abs(p.x - 0.5f) < 0.055f && p.y > 0.40f && p.y < 0.72f;
  const bool dot = glm::length(p - glm::vec2(0.5f, 0.26f)) < 0.065f;
  return bar || dot ? kInk : condition_palette::kBad;
}

Color Broken(glm::vec2 p) {
  // A diamond with a cross.
  const float d = std::abs(p.x - 0.5f) + std::abs(p.y - 0.5f);
  // The sum of the two offsets is constant along a diamond's edge: (0.5, 0.98) and (0.74, 0.74)
  // both give 0.48.
  if (d > 0.48f) return kNone;
  if (d > 0.42f) return kInk;
  const float cross = std::min(ToSegment(p, {0.34f, 0.34f}, {0.66f, 0.66f}),
                               ToSegment(p, {0.34f, 0.66f}, {0.66f, 0.34f}));
  return cross < 0.06f ? kWhite : condition_palette::kBroken;
}

Color Missing(glm::vec2 p) {
  // A dashed ring: the outline of something that is not there.
  const glm::vec2 v = p - glm::vec2(0.5f);
  const float r = glm::length(v);
  if (r > 0.46f || r < 0.36f) return kNone;
  const float angle = std::atan2(v.y, v.x);
  // atan2 can be negative and fmod keeps the sign, so 7 pi, which is 35 whole periods, is added
  // first without moving the pattern. A period is 36 degrees with 20 drawn, which makes ten
  // dashes. At -90 degrees the sum is 1170, the remainder 18, and the point is drawn.
  const float dash = std::fmod(angle + 7.0f * 3.14159265f, 3.14159265f / 5.0f);
  return dash < 3.14159265f / 9.0f ? condition_palette::kMissing : kNone;
}

}  // namespace

std::shared_ptr<const engine::Picture> Icon(CarPartCondition::Type type) {
  switch (type) {
    case Type::Good:
      return ui_icons::Painted("condition_good", Good);
    case Type::Normal:
      return ui_icons::Painted("condition_normal", Normal);
    case Type::Bad:
      return ui_icons::Painted("condition_bad", Bad);
    case Type::Broken:
      return ui_icons::Painted("condition_broken", Broken);
    case Type::Missing:
      break;
  }
  return ui_icons::Painted("condition_missing", Missing);
}

}  // namespace condition_icons
