#pragma once
// The touch area of a 3D room: a full-screen see-through element that turns pointer input into
// drags (which turn the camera) and taps (which cast a ray into the scene). One press counts at
// a time: a new finger takes the area over, and reports of the earlier one are ignored. A press
// that was dragged never taps, however short the drag. Two fingers on the area pinch: moving
// them apart or together zooms, like the mouse wheel (read here while the area's screen shows).
#include <vector>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Node;
class Canvas;
}  // namespace engine

class Touhpad : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IDragHandler {
 public:
  Touhpad() = default;
  Touhpad(const Touhpad& other)
      : engine::Component(other), pinchPixelsPerStep(other.pinchPixelsPerStep) {}

  // The movement in pixels since the last report.
  engine::Event<glm::vec2> onDrag;
  // The screen position of the tap, in pixels (origin bottom-left).
  engine::Event<glm::vec2> onClick;
  // Zoom steps (positive zooms in), from a pinch or the wheel.
  engine::Event<float> onZoom;
  // How many pixels two fingers must spread for one zoom step (at the interface's scale 1).
  float pinchPixelsPerStep = 60.0f;

  const glm::vec2& LastPoint() const { return lastPoint_; }
  bool Dragged() const { return drag_; }
  int PointerId() const { return pointerId_; }
  bool Pinching() const { return fingers_.size() >= 2; }

  // Builds a full-screen touch area under `parent` (a canvas node).
  static Touhpad* Build(engine::Node* parent);

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnEndDrag(const engine::PointerEvent& e) override;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  struct Finger {
    int id;
    glm::vec2 position;
  };
  Finger* FindFinger(int id);
  void Forget(int id);
  float Spread() const;
  float Scale() const;
  bool CanvasVisible();

  glm::vec2 lastPoint_{0.0f};
  bool drag_ = false;
  int pointerId_ = -1;
  std::vector<Finger> fingers_;
  float pinchSpread_ = 0.0f;
  engine::Canvas* canvas_ = nullptr;
};
