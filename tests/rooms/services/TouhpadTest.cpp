// The touch area of the 3D rooms: taps and drags of one press at a time, a second finger taking
// over, two fingers pinching to zoom, presses called off.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/Touhpad.h"

namespace {

class TouhpadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui.SetScreen({1920, 1080});
    loop.Scenes().Register(0, "Pad", [this](engine::Scene& scene) {
      canvas = scene.CreateNode("Screen")->AddComponent<engine::Canvas>();
      pad = Touhpad::Build(canvas->GetNode());
      pad->onClick.Add([this](glm::vec2 p) { taps.push_back(p); });
      pad->onDrag.Add([this](glm::vec2 d) { drags.push_back(d); });
      pad->onZoom.Add([this](float s) { zoom += s; });
    });
    loop.Scenes().LoadNow(0);
    loop.Frame(0.016f);
  }
  void Send(engine::UiSystem::PointerAction action, int id, glm::vec2 at) {
    ui.Queue(action, id, at);
    loop.Frame(0.016f);
  }
  using A = engine::UiSystem::PointerAction;

  engine::UiSystem ui;
  engine::FrameLoop loop{&ui};
  engine::Canvas* canvas = nullptr;
  Touhpad* pad = nullptr;
  std::vector<glm::vec2> taps;
  std::vector<glm::vec2> drags;
  float zoom = 0;
};

TEST_F(TouhpadTest, APressThatIsDraggedNeverTaps) {
  Send(A::Down, 0, {500, 500});
  Send(A::Up, 0, {502, 501});
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_EQ(taps[0], glm::vec2(502, 501)) << "a tap where the press is released";
  Send(A::Down, 0, {500, 500});
  Send(A::Move, 0, {540, 500});
  Send(A::Move, 0, {545, 490});
  Send(A::Up, 0, {500, 500});
  EXPECT_EQ(taps.size(), 1u);
  ASSERT_EQ(drags.size(), 2u);
  EXPECT_EQ(drags[0], glm::vec2(40, 0));
  EXPECT_EQ(drags[1], glm::vec2(5, -10));
}

TEST_F(TouhpadTest, ASecondFingerTakesOverAndTwoFingersPinch) {
  Send(A::Down, 1, {800, 500});
  Send(A::Down, 2, {1000, 500});
  EXPECT_EQ(pad->PointerId(), 2);
  EXPECT_TRUE(pad->Pinching());
  // Spreading the fingers zooms in, with no camera turn.
  Send(A::Move, 2, {1100, 500});
  Send(A::Move, 1, {700, 500});
  EXPECT_GT(zoom, 2.0f);
  EXPECT_TRUE(drags.empty());
  Send(A::Up, 2, {1100, 500});
  Send(A::Up, 1, {700, 500});
  EXPECT_TRUE(taps.empty()) << "a pinch is no tap";
  // The first finger's reports are ignored once another took over.
  Send(A::Down, 1, {800, 500});
  Send(A::Down, 2, {1200, 300});
  Send(A::Up, 2, {1200, 300});
  Send(A::Move, 1, {900, 500});
  Send(A::Up, 1, {900, 500});
  EXPECT_TRUE(drags.empty());
  EXPECT_TRUE(taps.empty());
}

TEST_F(TouhpadTest, APressCalledOffOrEndedOnAHiddenScreenIsNoTap) {
  Send(A::Down, 0, {500, 500});
  ui.CancelPointers();
  loop.Frame(0.016f);
  EXPECT_TRUE(taps.empty());
  Send(A::Down, 0, {500, 500});
  canvas->Hide();
  Send(A::Up, 0, {500, 500});
  EXPECT_TRUE(taps.empty());
  // The wheel zooms while the screen shows.
  canvas->Show();
  ui.SetZoomInput(2);
  loop.Frame(0.016f);
  EXPECT_FLOAT_EQ(zoom, 2.0f);
}

}  // namespace
