// Touch input mapping in a real window: fingers become pointers, and two fingers moving apart
// or together become zoom steps, the way a phone's pinch reaches the rooms.
#include "engine/sdl/SdlInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlWindow.h"
#include "engine/ui/UiSystem.h"

namespace {

SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

class SdlInputTouch : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::WindowOptions options;
    options.width = 400;
    options.height = 200;
    options.hidden = true;
    std::string error;
    window_ = engine::SdlWindow::Open(options, &error);
    ASSERT_TRUE(window_) << error;
    input_ = std::make_unique<engine::SdlInput>(*window_, ui_);
  }
  // Zoom steps of one frame in which the given events arrive.
  float Frame(std::initializer_list<SDL_Event> events) {
    input_->BeginFrame();
    for (const SDL_Event& e : events)
      input_->Handle(e);
    return input_->Zoom();
  }

  engine::UiSystem ui_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::SdlInput> input_;
};

TEST_F(SdlInputTouch, TwoFingersSpreadingOrClosingZoomByTheirDistance) {
  constexpr float kSteps = engine::SdlInput::kPinchStepsPerDoubling;
  struct Case {
    const char* what;
    float secondTo;  // where the second finger moves, from 0.6 (the first stays at 0.4)
    float steps;
  };
  const Case cases[] = {
      {"spread to twice the distance", 0.8f, kSteps},
      {"closed to half the distance", 0.5f, -kSteps},
      {"no change of distance", 0.6f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Frame({Finger(SDL_FINGERDOWN, 1, 0.4f, 0.5f), Finger(SDL_FINGERDOWN, 2, 0.6f, 0.5f)});
    EXPECT_NEAR(Frame({Finger(SDL_FINGERMOTION, 2, c.secondTo, 0.5f)}), c.steps, 0.01f);
    Frame({Finger(SDL_FINGERUP, 1, 0.4f, 0.5f), Finger(SDL_FINGERUP, 2, c.secondTo, 0.5f)});
  }
}

TEST_F(SdlInputTouch, OneOrThreeFingersDoNotZoom) {
  Frame({Finger(SDL_FINGERDOWN, 1, 0.2f, 0.5f)});
  EXPECT_EQ(Frame({Finger(SDL_FINGERMOTION, 1, 0.9f, 0.5f)}), 0.0f) << "a drag is not a pinch";
  Frame({Finger(SDL_FINGERDOWN, 2, 0.4f, 0.5f), Finger(SDL_FINGERDOWN, 3, 0.6f, 0.5f)});
  EXPECT_EQ(Frame({Finger(SDL_FINGERMOTION, 3, 0.9f, 0.5f)}), 0.0f);
  // After one lifts, the two left pinch from where they are now.
  Frame({Finger(SDL_FINGERUP, 1, 0.9f, 0.5f)});
  EXPECT_NEAR(Frame({Finger(SDL_FINGERMOTION, 3, 1.4f, 0.5f)}),
              engine::SdlInput::kPinchStepsPerDoubling, 0.01f);
}

}  // namespace
