#pragma once
// Drag and drop of an interface element (cards): while dragged the element follows the
// pointer; reports go to onBeginDrag, onDrag and onEndDrag with the pointer's screen position;
// at the end it jumps back to where it was when returnOnDrop is set. A drag called off (the
// app lost focus, the scene changed) ends with onCancelDrag instead of onEndDrag: nothing was
// dropped. Drop targets test the
// reported point with Rect::ContainsScreenPoint.
#include <glm/glm.hpp>

#include "engine/scene/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Draggable : public Widget, public IDragHandler {
 public:
  Draggable();
  Draggable(const Draggable& other) = default;

  bool followPointer = true;
  bool returnOnDrop = true;
  bool interactable = true;
  Event<glm::vec2> onBeginDrag;
  Event<glm::vec2> onDrag;
  Event<glm::vec2> onEndDrag;
  Event<> onCancelDrag;

  bool Dragging() const { return dragging_; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;

 protected:
  void OnDisable() override;

 private:
  bool dragging_ = false;
  glm::vec2 startOffsetMin_{0.0f};
  glm::vec2 startOffsetMax_{0.0f};
  glm::vec2 grab_{0.0f};  // pivot minus pointer at the start, pixels
};

}  // namespace engine
