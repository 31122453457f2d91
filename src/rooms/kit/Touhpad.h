#pragma once
// The touch area of a 3D room: a full-screen see-through widget under the room's interface. A
// drag turns the room's orbit camera, two fingers pinch its zoom, the mouse wheel zooms (through
// the camera's own wheel handling).
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "rooms/services/PinchZoom.h"

class WorkshopCamera;

class Touhpad : public engine::Component,
                public engine::IPointerDownHandler,
                public engine::IPointerUpHandler,
                public engine::IDragHandler {
 public:
  WorkshopCamera* cam = nullptr;

  // A full-screen touch area under `parent` (a canvas node) turning `camera`.
  static Touhpad* Build(engine::Node* parent, WorkshopCamera* camera);

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;

 protected:
  void OnDisable() override { pinch_.Reset(); }

 private:
  PinchZoom pinch_;
};
