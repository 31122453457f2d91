#include "rooms/orders/OrderWidgets.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "rooms/ui/UiIcons.h"

namespace order_widgets {

bool OnScreen(const engine::Rect* rect, const engine::UiSystem& ui) {
  if (rect == nullptr) return false;
  const engine::Node* node = rect->GetNode();
  if (!node->ActiveInHierarchy()) return false;
  for (const engine::Node* n = node; n; n = n->Parent())
    if (const auto* canvas = n->GetComponent<engine::Canvas>(); canvas && !canvas->Enabled())
      return false;
  if (const auto* widget = node->GetComponent<engine::Widget>();
      widget && widget->EffectiveOpacity() < 0.05f)
    return false;
  const engine::Box2& box = rect->ScreenBox();
  if (box.Width() <= 0 || box.Height() <= 0) return false;
  return ui.SafeArea().Contains(box.Center());
}

void CoverScreenBox(engine::Rect* rect, const engine::Box2& screenBox, const engine::UiSystem& ui) {
  rect->anchorMin = rect->anchorMax = {0.0f, 0.0f};
  rect->offsetMin = ui.ScreenToCanvas(screenBox.min);
  rect->offsetMax = ui.ScreenToCanvas(screenBox.max);
}

namespace {

constexpr engine::Color kNone{0, 0, 0, 0};
constexpr engine::Color kInk{0.12f, 0.12f, 0.14f, 1};

// Distance from p to the segment a-b.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  const glm::vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::length(p - (a + ab * t));
}

// A chunky arrow pointing left: a triangular head and a shaft, amber with a dark rim.
engine::Color ArrowLeftShape(glm::vec2 p) {
  auto inside = [](glm::vec2 q, float grow) {
    const bool head = q.x >= 0.06f - grow && q.x <= 0.56f + grow &&
                      std::abs(q.y - 0.5f) <= (q.x - 0.06f) * 0.86f + grow;
    const bool shaft =
        q.x >= 0.5f - grow && q.x <= 0.95f + grow && std::abs(q.y - 0.5f) <= 0.13f + grow;
    return head || shaft;
  };
  if (inside(p, -0.035f)) return {0.98f, 0.72f, 0.2f, 1};
  if (inside(p, 0.0f)) return kInk;
  return kNone;
}

glm::vec2 Turned(glm::vec2 p, Direction d) {
  // The left arrow's frame: the point of the left-pointing picture that lands on p.
  switch (d) {
    case Direction::Left:
      return p;
    case Direction::Right:
      return {1 - p.x, p.y};
    case Direction::Up:
      return {1 - p.y, p.x};
    case Direction::Down:
      return {p.y, p.x};
  }
  return p;
}

// A hand pointing down: the index finger below a rounded fist, in a warm skin tone with a rim.
engine::Color FingerDownShape(glm::vec2 p) {
  auto inside = [](glm::vec2 q, float grow) {
    const bool finger = Segment(q, {0.42f, 0.1f}, {0.42f, 0.55f}) <= 0.1f + grow;
    const glm::vec2 c = glm::clamp(q, glm::vec2(0.34f, 0.56f), glm::vec2(0.74f, 0.8f));
    const bool fist = glm::length(q - c) <= 0.14f + grow;
    const bool thumb = Segment(q, {0.3f, 0.66f}, {0.2f, 0.54f}) <= 0.07f + grow;
    return finger || fist || thumb;
  };
  if (inside(p, -0.03f)) {
    // Knuckle lines on the fist.
    for (float x : {0.5f, 0.62f})
      if (p.y > 0.6f && p.y < 0.86f && std::abs(p.x - x) < 0.008f) return kInk;
    return {0.98f, 0.85f, 0.7f, 1};
  }
  if (inside(p, 0.0f)) return kInk;
  return kNone;
}

// A five-pointed star.
engine::Color StarShape(glm::vec2 p) {
  const glm::vec2 d = p - glm::vec2(0.5f, 0.48f);
  const float r = glm::length(d);
  const float a = std::atan2(d.x, d.y);
  const float sector = 2.0f * 3.14159265f / 5.0f;
  const float local = std::fmod(std::abs(a) + sector / 2, sector) - sector / 2;
  // Radius of the star's edge at this angle: from the tip (0.48) to the notch (0.2).
  const float t = std::abs(local) / (sector / 2);
  const float edge = 0.48f * (1 - t) + 0.2f * t;
  return r <= edge ? engine::Color{1, 1, 1, 1} : kNone;
}

}  // namespace

// Painted once each and kept: the pointer and the finger ask every frame they show.
std::shared_ptr<const engine::Picture> Arrow(Direction direction) {
  static const std::shared_ptr<const engine::Picture> arrows[] = {
      ui_icons::Painted("orders_arrow_left",
                        [](glm::vec2 p) { return ArrowLeftShape(Turned(p, Direction::Left)); }),
      ui_icons::Painted("orders_arrow_right",
                        [](glm::vec2 p) { return ArrowLeftShape(Turned(p, Direction::Right)); }),
      ui_icons::Painted("orders_arrow_up",
                        [](glm::vec2 p) { return ArrowLeftShape(Turned(p, Direction::Up)); }),
      ui_icons::Painted("orders_arrow_down",
                        [](glm::vec2 p) { return ArrowLeftShape(Turned(p, Direction::Down)); })};
  return arrows[static_cast<int>(direction)];
}

std::shared_ptr<const engine::Picture> Finger(bool pointingDown) {
  static const std::shared_ptr<const engine::Picture> down =
      ui_icons::Painted("orders_finger_down", FingerDownShape);
  static const std::shared_ptr<const engine::Picture> up =
      ui_icons::Painted("orders_finger_up", [](glm::vec2 p) {
        return FingerDownShape({p.x, 1 - p.y});
      });
  return pointingDown ? down : up;
}

std::shared_ptr<const engine::Picture> Star() {
  return ui_icons::Painted("orders_star", StarShape);
}

}  // namespace order_widgets
