#pragma once
// The place of an interface element: anchored to its parent's rectangle. Every interface node
// has one. Coordinates are design units (the reference resolution, UiSystem.h) with the origin
// at the bottom-left and y up; anchors are fractions of the parent's rectangle ((0, 0) its
// lower-left corner, (1, 1) its upper-right), offsets are design units added to the anchored
// corners:
//   lower-left  = parent.min + parent.size * anchorMin + offsetMin
//   upper-right = parent.min + parent.size * anchorMax + offsetMax
// A node without a Rect under a canvas takes its parent's rectangle. UiSystem::Layout fills
// the laid-out rectangles once per frame (and before routing pointer input).
#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Box2.h"

namespace engine {

class Rect : public Component {
 public:
  Rect() = default;
  Rect(const Rect& other) = default;

  glm::vec2 anchorMin{0.0f, 0.0f};
  glm::vec2 anchorMax{1.0f, 1.0f};
  glm::vec2 offsetMin{0.0f, 0.0f};
  glm::vec2 offsetMax{0.0f, 0.0f};
  glm::vec2 pivot{0.5f, 0.5f};  // the point of the rectangle that positions refer to

  // Fills the parent, inset by `inset` design units on every side.
  void Stretch(float inset = 0.0f);
  // A fixed size at a point: both anchors at `anchor`, the pivot at `position` (design units
  // from the anchor point).
  void Place(const glm::vec2& anchor, const glm::vec2& position, const glm::vec2& size);
  // The pivot's position relative to the anchor point (for equal anchors); setting moves the
  // rectangle and keeps its size.
  glm::vec2 AnchoredPosition() const;
  void SetAnchoredPosition(const glm::vec2& position);
  // Size from the offsets alone (the size for equal anchors).
  glm::vec2 OffsetSize() const { return offsetMax - offsetMin; }

  // Fits the anchors to a safe area given in screen pixels (x, y from the bottom-left, width,
  // height) of a screen of `screenSize` pixels, offsets zero. A rect under the canvas then
  // covers exactly the safe area.
  void FitToSafeArea(const Box2& safeAreaPixels, const glm::vec2& screenSize);

  // --- laid out ---
  const Box2& CanvasBox() const { return canvasBox_; }  // design units
  const Box2& ScreenBox() const { return screenBox_; }  // pixels
  bool ContainsScreenPoint(const glm::vec2& pixels) const { return screenBox_.Contains(pixels); }
  // Moves the rectangle so its pivot sits at a screen point (pixels), e.g. a dragged card.
  // Takes effect at the next layout; the laid-out boxes are moved at once too.
  void MovePivotToScreenPoint(const glm::vec2& pixels);

 private:
  friend class UiSystem;
  Box2 canvasBox_;
  Box2 screenBox_;
  Box2 parentCanvasBox_;
  float scale_ = 1.0f;
};

}  // namespace engine
