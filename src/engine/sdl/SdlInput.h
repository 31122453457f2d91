#pragma once
// Turns SDL's events into the interface's pointer reports: the mouse is pointer 0, each
// finger a pointer of its own (ids from 1, given at touch-down and free again at lift-off).
// Window coordinates become drawable pixels with the origin at the bottom-left. The wheel is
// summed per frame as a zoom amount for the rooms that want it, and so is a two-finger pinch
// (spreading the fingers to twice their distance zooms in by kPinchStepsPerDoubling steps);
// Esc is "back", F11 toggles fullscreen.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

union SDL_Event;

namespace engine {

class UiSystem;
class SdlWindow;

class SdlInput {
 public:
  static constexpr int kMaxFingers = 10;
  static constexpr float kPinchStepsPerDoubling = 4.0f;

  SdlInput(SdlWindow& window, UiSystem& ui) : window_(window), ui_(ui) {}

  // Clears the per-frame values (wheel, back); call before the frame's events.
  void BeginFrame();
  // Handles one event; false when it asks the game to quit.
  bool Handle(const SDL_Event& event);

  // Reports from a script or a test, in drawable pixels from the bottom-left.
  void InjectPointer(int pointerId, int action, const glm::vec2& pixels);

  // Wheel and pinch steps this frame (positive away from the user or fingers apart: zoom in).
  float Zoom() const { return zoom_; }
  // The window hands it to the interface's back stack (UiSystem::Back) once per frame.
  bool BackPressed() const { return back_; }
  // A scripted run keeps its presses when the window loses focus (another window on the same
  // display, as when window tests run side by side); a player's presses end with the focus.
  void SetKeepPressesOnFocusLoss(bool keep) { keepPresses_ = keep; }

 private:
  glm::vec2 FromWindow(float x, float y) const;
  glm::vec2 FromTouch(float x, float y) const;
  int PointerOfFinger(int64_t finger, bool create);
  // While exactly two fingers are down, the change of their distance as zoom steps.
  void Pinch(int movedId, const glm::vec2& position);

  SdlWindow& window_;
  UiSystem& ui_;
  std::array<int64_t, kMaxFingers> fingers_{};
  std::array<bool, kMaxFingers> fingerUsed_{};
  std::array<glm::vec2, kMaxFingers> fingerAt_{};
  float zoom_ = 0.0f;
  bool back_ = false;
  bool mouseDown_ = false;
  bool keepPresses_ = false;
};

}  // namespace engine
