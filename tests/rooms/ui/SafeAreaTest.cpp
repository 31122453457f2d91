// A safe-area node follows the device's safe area when it changes after the screen was built:
// a phone turned the other way round moves its notch to the other side, and one started upright
// gets the landscape insets once turned.
#include <gtest/gtest.h>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ui/SafeArea.h"

namespace {

TEST(SafeAreaFollows, TheNotchToTheOtherSideAndFromPortraitToLandscape) {
  engine::UiSystem ui;
  engine::FrameLoop loop{&ui};
  // Upright, the notch at the top.
  ui.SetScreen({1080, 2400}, engine::Box2{{0, 0}, {1080, 2280}});
  SafeArea* safe = nullptr;
  loop.Scenes().Register(0, "Safe", [&safe](engine::Scene& scene) {
    engine::Node* root = scene.CreateNode("Screen");
    root->AddComponent<engine::Canvas>();
    engine::Node* node = root->CreateChild("Safe");
    safe = node->AddComponent<SafeArea>();
    safe->rect = node->AddComponent<engine::Rect>();
  });
  loop.Scenes().LoadNow(0);
  loop.Frame(0.016f);
  ASSERT_NE(safe, nullptr);
  EXPECT_FLOAT_EQ(safe->rect->anchorMax.y, 0.95f);

  struct Turn {
    engine::Box2 area;
    glm::vec2 anchorMin, anchorMax;
  };
  const Turn turns[] = {
      // Sideways with the notch on the left and the home bar at the bottom.
      {{{120, 60}, {2400, 1080}}, {0.05f, 60.0f / 1080}, {1, 1}},
      // The other way round: the notch on the right.
      {{{0, 60}, {2280, 1080}}, {0, 60.0f / 1080}, {0.95f, 1}},
  };
  for (const Turn& turn : turns) {
    ui.SetScreen({2400, 1080}, turn.area);
    loop.Frame(0.016f);
    EXPECT_FLOAT_EQ(safe->rect->anchorMin.x, turn.anchorMin.x);
    EXPECT_FLOAT_EQ(safe->rect->anchorMin.y, turn.anchorMin.y);
    EXPECT_FLOAT_EQ(safe->rect->anchorMax.x, turn.anchorMax.x);
    EXPECT_FLOAT_EQ(safe->rect->anchorMax.y, turn.anchorMax.y);
    ui.Layout();
    EXPECT_NEAR(safe->rect->ScreenBox().min.x, turn.area.min.x, 0.5f);
    EXPECT_NEAR(safe->rect->ScreenBox().max.x, turn.area.max.x, 0.5f);
  }
}

}  // namespace
