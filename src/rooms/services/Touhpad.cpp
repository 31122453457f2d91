/*
 * Pointer events keep fingers_ current, and the finger count decides what a drag means: with one
 * finger OnDrag reports movement through onDrag, with two or more it reports spread through
 * onZoom. The drag_ flag remembers that a press moved or pinched, so OnPointerUp can tell a tap
 * from the rest. Update adds the zoom input of the interface to the same onZoom event.
 */
#include "rooms/services/Touhpad.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

Touhpad* Touhpad::Build(engine::Node* parent) {
  engine::Node* node = parent->CreateChild("Touhpad");
  node->AddComponent<engine::Rect>()->Stretch(0.0f);
  auto* surface = node->AddComponent<engine::Image>();
  surface->color = {0, 0, 0, 0};
  surface->acceptsInput = true;
  return node->AddComponent<Touhpad>();
}

Touhpad::Finger* Touhpad::FindFinger(int id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void Touhpad::Forget(int id) {
  std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

float Touhpad::Spread() const {
  return fingers_.size() >= 2 ? glm::length(fingers_[0].position - fingers_[1].position) : 0.0f;
}

float Touhpad::Scale() const {
  const engine::UiSystem* ui = GetScene() ? Services().ui : nullptr;
  return ui ? ui->Scale() : 1.0f;
}

void Touhpad::OnPointerDown(const engine::PointerEvent& e) {
  // A new press takes the area over.
  drag_ = false;
  lastPoint_ = e.position;
  pointerId_ = e.pointerId;
  if (!FindFinger(e.pointerId)) fingers_.push_back(Finger{e.pointerId, e.position});
  if (Pinching()) {
    pinchSpread_ = Spread();
    // A pinch is never a tap.
    drag_ = true;
  }
}

void Touhpad::OnDrag(const engine::PointerEvent& e) {
  if (Finger* f = FindFinger(e.pointerId)) f->position = e.position;
  if (Pinching()) {
    const float spread = Spread();
    const float perStep = pinchPixelsPerStep * Scale();
    // Waits for a quarter step, and pinchSpread_ moves only when a zoom is reported, so slow
    // spreading adds up instead of getting lost. At 60 pixels per step and scale 2 a step is 120
    // pixels, and the first report comes at 30 as 0.25.
    if (perStep > 0 && std::abs(spread - pinchSpread_) >= perStep * 0.25f) {
      onZoom.Invoke((spread - pinchSpread_) / perStep);
      pinchSpread_ = spread;
    }
    drag_ = true;
    return;
  }
  if (e.pointerId != pointerId_) return;
  drag_ = true;
  onDrag.Invoke(e.position - lastPoint_);
  lastPoint_ = e.position;
}

void Touhpad::OnEndDrag(const engine::PointerEvent& e) {
  (void)e;
}

void Touhpad::OnPointerUp(const engine::PointerEvent& e) {
  // Read before Forget, which may bring the count below two.
  const bool wasPinch = Pinching();
  Forget(e.pointerId);
  // An earlier finger lifting leaves the current press alone. Once the current one lifts,
  // pointerId_ is -1 and a finger still down neither drags nor taps.
  if (e.pointerId != pointerId_) return;
  // A press called off, or released after its screen closed, is no tap.
  if (!drag_ && !wasPinch && !e.cancelled && CanvasVisible()) onClick.Invoke(e.position);
  lastPoint_ = e.position;
  pointerId_ = -1;
}

bool Touhpad::CanvasVisible() {
  // Looked up on first use and kept; an area without a canvas counts as visible.
  if (!canvas_) canvas_ = GetNode()->GetComponentInParent<engine::Canvas>();
  return canvas_ == nullptr || canvas_->Visible();
}

void Touhpad::Update() {
  const engine::UiSystem* ui = Services().ui;
  if (!ui || ui->ZoomInput() == 0.0f || !CanvasVisible()) return;
  onZoom.Invoke(ui->ZoomInput());
}

void Touhpad::OnDisable() {
  // The app lost focus or the screen closed mid-press: nothing of that press counts.
  fingers_.clear();
  pointerId_ = -1;
  drag_ = false;
}
