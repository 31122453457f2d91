#pragma once
// Pointer reports and the interfaces of the components that receive them. A pointer is the
// mouse (id 0) or one finger (its own id, as long as it touches). Positions are screen pixels
// with the origin at the bottom-left, y up.
//
// Routing (UiSystem): a press goes to the topmost element under it that accepts input; from
// that element's node upwards, the first component with IPointerDownHandler gets the down
// report, the first with IPointerUpHandler the up report, the first with IPointerClickHandler
// the click, the first with IDragHandler the drag reports. They stay the receivers of that
// pointer until it is released. Once the pointer has moved farther than the drag threshold
// from where it was pressed, the drag receiver gets OnBeginDrag and then OnDrag for that move
// and every move after it, and OnEndDrag at the release. A press that became a drag never
// clicks; a press that did not is a click when released over the same click receiver.
#include <glm/glm.hpp>

namespace engine {

struct PointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.0f};       // now
  glm::vec2 delta{0.0f};          // since the last report of this pointer
  glm::vec2 pressPosition{0.0f};  // where it went down
  bool dragging = false;          // it has passed the drag threshold
  bool cancelled = false;         // the press was called off (focus lost, scene changed)
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& e) { (void)e; }
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent& e) { (void)e; }
};

}  // namespace engine
