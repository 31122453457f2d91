/*
 * Down, Move and Up keep two finger slots current, and TakeScale divides their present distance by
 * the one it stored on its previous call.
 */
#include "rooms/services/PinchZoom.h"

namespace {
constexpr float kMinSpread = 8.0f;  // pixels: closer fingers say nothing about a pinch
}

void PinchZoom::Down(int pointerId, const glm::vec2& position) {
  for (Slot& s : slots_)
    if (s.used && s.id == pointerId) {
      s.position = position;
      return;
    }
  for (Slot& s : slots_)
    if (!s.used) {
      s = Slot{pointerId, position, true};
      // Starts from the spread at landing, so an earlier pinch cannot leak into the first ratio.
      if (Pinching()) lastSpread_ = Spread();
      return;
    }
}

void PinchZoom::Move(int pointerId, const glm::vec2& position) {
  for (Slot& s : slots_)
    if (s.used && s.id == pointerId) s.position = position;
}

void PinchZoom::Up(int pointerId) {
  for (Slot& s : slots_)
    if (s.used && s.id == pointerId) s.used = false;
}

void PinchZoom::Reset() {
  slots_ = {};
  lastSpread_ = 0.0f;
}

float PinchZoom::TakeScale() {
  if (!Pinching()) return 1.0f;
  const float spread = Spread();
  const float last = lastSpread_;
  // Stored before the check below, so each call measures from the last.
  lastSpread_ = spread;
  if (last < kMinSpread || spread < kMinSpread) return 1.0f;
  return spread / last;
}
