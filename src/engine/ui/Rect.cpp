/*
 * Turns placement requests into anchors and offsets for the next layout; moving the pivot also
 * shifts the laid-out boxes.
 */
#include "engine/ui/Rect.h"

namespace engine {

void Rect::Stretch(float inset) {
  anchorMin = {0.0f, 0.0f};
  anchorMax = {1.0f, 1.0f};
  offsetMin = {inset, inset};
  offsetMax = {-inset, -inset};
}

void Rect::Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size) {
  anchorMin = anchorMax = anchor;
  // With size 200, pivot 0.5 and position 10 the offsets become -90 and 110.
  offsetMin = position - size * pivot;
  offsetMax = offsetMin + size;
}

glm::vec2 Rect::AnchoredPosition() const {
  return offsetMin + (offsetMax - offsetMin) * pivot;
}

void Rect::SetAnchoredPosition(const glm::vec2& position) {
  const glm::vec2 size = OffsetSize();
  offsetMin = position - size * pivot;
  offsetMax = offsetMin + size;
}

void Rect::FitToSafeArea(const Box2& safeAreaPixels, const glm::vec2& screenSize) {
  // Avoids dividing by zero; the old anchors and offsets stay.
  if (screenSize.x <= 0 || screenSize.y <= 0) return;
  anchorMin = safeAreaPixels.min / screenSize;
  anchorMax = safeAreaPixels.max / screenSize;
  offsetMin = offsetMax = {0.0f, 0.0f};
}

void Rect::MovePivotToScreenPoint(const glm::vec2& pixels) {
  const float scale = scale_ > 0 ? scale_ : 1.0f;
  const glm::vec2 current = screenBox_.min + screenBox_.Size() * pivot;
  const glm::vec2 delta = (pixels - current) / scale;
  offsetMin += delta;
  offsetMax += delta;
  // Offsets alone would leave these boxes stale, and a second call before the next layout would
  // add the same distance again.
  canvasBox_.min += delta;
  canvasBox_.max += delta;
  screenBox_.min += delta * scale;
  screenBox_.max += delta * scale;
}

}  // namespace engine
