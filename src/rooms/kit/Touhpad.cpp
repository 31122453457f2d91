/*
 * Turns pointer events on an invisible full-screen image into camera movement. Presses and
 * releases keep the pinch tracker up to date, and OnDrag() asks it whether a drag should zoom or
 * turn the camera.
 */
#include "rooms/kit/Touhpad.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "rooms/services/WorkshopCamera.h"

Touhpad* Touhpad::Build(engine::Node* parent, WorkshopCamera* camera) {
  engine::Node* area = parent->CreateChild("Touhpad");
  area->AddComponent<engine::Rect>()->Stretch(0.0f);
  auto* surface = area->AddComponent<engine::Image>();
  surface->color = {0, 0, 0, 0};
  surface->acceptsInput = true;
  auto* pad = area->AddComponent<Touhpad>();
  pad->cam = camera;
  return pad;
}

void Touhpad::OnPointerDown(const engine::PointerEvent& e) {
  pinch_.Down(e.pointerId, e.position);
}

void Touhpad::OnPointerUp(const engine::PointerEvent& e) {
  pinch_.Up(e.pointerId);
}

// The early return keeps a two-finger drag from also turning the camera. The scale is inverted for
// Zoom(): a taken scale of 2 passes 0.5.
void Touhpad::OnDrag(const engine::PointerEvent& e) {
  if (cam == nullptr) return;
  if (pinch_.Pinching()) {
    pinch_.Move(e.pointerId, e.position);
    cam->Zoom(1.0f / pinch_.TakeScale());
    return;
  }
  cam->Move(e.delta);
}
