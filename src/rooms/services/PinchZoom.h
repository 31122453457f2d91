#pragma once
// Two fingers on a room's touch area: follows the first two pointers that are down and tells
// how much the distance between them grew or shrank. The touch area feeds it its pointer
// reports; while two fingers are down their drags zoom instead of turning the camera. No
// allocation: two slots.
#include <array>

#include <glm/glm.hpp>

class PinchZoom {
 public:
  void Down(int pointerId, const glm::vec2& position);
  void Move(int pointerId, const glm::vec2& position);
  void Up(int pointerId);
  void Reset();

  bool Pinching() const { return slots_[0].used && slots_[1].used; }
  // The distance between the fingers now over the distance at the last call (1: no change,
  // above 1: the fingers spread). Fingers closer than a few pixels give 1.
  float TakeScale();

 private:
  struct Slot {
    int id = 0;
    glm::vec2 position{0.0f};
    bool used = false;
  };
  float Spread() const { return glm::length(slots_[0].position - slots_[1].position); }

  std::array<Slot, 2> slots_{};
  float lastSpread_ = 0.0f;
};
