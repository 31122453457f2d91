/*
 * Routes SDL events two ways: presses, moves and releases are queued on the UI system in
 * bottom-left pixels, while zoom and back gather in fields that last until the next BeginFrame.
 * Finger slots tie the touch code together: a slot is claimed at touch-down, its index plus one is
 * the pointer id, and Pinch measures from the position stored under the same index.
 */
#include "engine/sdl/SdlInput.h"

#include <cmath>

#include <SDL.h>

#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void SdlInput::BeginFrame() {
  zoom_ = 0.0f;
  back_ = false;
}

// Scales to pixels before flipping y: at scale 2 and a drawable height of 1200, window y 100
// becomes 1200 - 200 = 1000.
glm::vec2 SdlInput::FromWindow(float x, float y) const {
  const float scale = window_.PixelScale();
  const float height = static_cast<float>(window_.DrawableSize().y);
  return {x * scale, height - y * scale};
}

// SDL gives touch positions as fractions of the window (0 to 1), so they are multiplied by the
// drawable size and need no pixel scale.
glm::vec2 SdlInput::FromTouch(float x, float y) const {
  const glm::vec2 size(window_.DrawableSize());
  return {x * size.x, size.y - y * size.y};
}

int SdlInput::PointerOfFinger(int64_t finger, bool create) {
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingerUsed_[static_cast<size_t>(i)] && fingers_[static_cast<size_t>(i)] == finger)
      return i + 1;
  // Motion and lift-off pass false, so a finger without a slot (an eleventh one, or one dropped on
  // focus loss) is ignored until it touches down again.
  if (!create) return -1;
  for (int i = 0; i < kMaxFingers; ++i)
    if (!fingerUsed_[static_cast<size_t>(i)]) {
      fingerUsed_[static_cast<size_t>(i)] = true;
      fingers_[static_cast<size_t>(i)] = finger;
      return i + 1;
    }
  return -1;  // more fingers than we follow
}

void SdlInput::Pinch(int movedId, const glm::vec2& position) {
  const auto moved = static_cast<size_t>(movedId - 1);
  int down = 0;
  size_t other = 0;
  for (size_t i = 0; i < fingerUsed_.size(); ++i) {
    if (!fingerUsed_[i]) continue;
    ++down;
    if (i != moved) other = i;
  }
  if (down == 2) {
    const float before = glm::distance(fingerAt_[moved], fingerAt_[other]);
    // The logarithm makes steps add up: going from 100 to 200 pixels gives 4 * log2(2) = 4, and
    // going back gives -4.
    const float after = glm::distance(position, fingerAt_[other]);
    // Fingers closer than a few pixels give no usable ratio.
    if (before > 4.0f && after > 4.0f) zoom_ += kPinchStepsPerDoubling * std::log2(after / before);
  }
  // Stored whatever the finger count, so when a third finger lifts, the next pinch starts from
  // current positions and does not jump.
  fingerAt_[moved] = position;
}

void SdlInput::InjectPointer(int pointerId, int action, const glm::vec2& pixels) {
  ui_.Queue(static_cast<UiSystem::PointerAction>(action), pointerId, pixels);
}

bool SdlInput::Handle(const SDL_Event& e) {
  using Action = UiSystem::PointerAction;
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) {
        mouseDown_ = true;
        ui_.Queue(Action::Down, 0,
                  FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // The flag pairs each release with a queued press; after a focus loss has cleared it, a late
      // release is dropped.
      if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
        mouseDown_ = false;
        ui_.Queue(Action::Up, 0,
                  FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      if (mouseDown_)
        ui_.Queue(Action::Move, 0,
                  FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEWHEEL: {
      const float steps =
          e.wheel.preciseY != 0.0f ? e.wheel.preciseY : static_cast<float>(e.wheel.y);
      zoom_ += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
      break;
    }
    case SDL_FINGERDOWN: {
      const int id = PointerOfFinger(e.tfinger.fingerId, true);
      if (id > 0) {
        const glm::vec2 at = FromTouch(e.tfinger.x, e.tfinger.y);
        fingerAt_[static_cast<size_t>(id - 1)] = at;
        ui_.Queue(Action::Down, id, at);
      }
      break;
    }
    case SDL_FINGERMOTION: {
      const int id = PointerOfFinger(e.tfinger.fingerId, false);
      if (id > 0) {
        const glm::vec2 at = FromTouch(e.tfinger.x, e.tfinger.y);
        Pinch(id, at);
        ui_.Queue(Action::Move, id, at);
      }
      break;
    }
    case SDL_FINGERUP: {
      const int id = PointerOfFinger(e.tfinger.fingerId, false);
      if (id > 0) {
        ui_.Queue(Action::Up, id, FromTouch(e.tfinger.x, e.tfinger.y));
        fingerUsed_[static_cast<size_t>(id - 1)] = false;
      }
      break;
    }
    case SDL_KEYDOWN:
      // Without this, holding F11 would keep toggling fullscreen.
      if (e.key.repeat) break;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        back_ = true;
      } else if (e.key.keysym.sym == SDLK_F11) {
        window_.ToggleFullscreen();
      }
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && !keepPresses_) {
        // A press that never sees its release must not click later.
        mouseDown_ = false;
        ui_.CancelPointers();
        fingerUsed_.fill(false);
      }
      break;
    default:
      break;
  }
  return true;
}

}  // namespace engine
