// The radio in the workshop room, in a real window: it shows in the first view of every room
// level, and close up its dial lights while it plays. The pictures go to SPANNER_SHOT_DIR when
// it is set.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopStereo.h"
#include "rooms/workshop/WorkshopStereoAnimation.h"
#include "support/WindowGame.h"
#include "support/WindowPixels.h"

namespace {

// Set by the scene builder in SetUp, so it is valid only once OpenScene has run; each test's SetUp
// points it at a new room. The static OnPicture reads the camera through it.
WorkshopRoom* g_stereoRoom = nullptr;

class StereoScreenshot : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1280;
  static constexpr int kHeight = 720;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(
        game_.OpenScene({kWidth, kHeight}, "Workshop", [](engine::Scene& scene) {
          g_stereoRoom = WorkshopRoom::Build(scene.CreateNode("Workshop"), 0);
          // The tests compare shots pixel by pixel, so a camera moving by itself would count as
          // change.
          g_stereoRoom->cam->orbitAnimation = false;
        }));
  }
  engine::Picture Shot() { return game_.Frame(3); }
  WorkshopStereo* Radio(int level) const {
    return g_stereoRoom->rooms[static_cast<size_t>(level)]->GetComponentInChildren<WorkshopStereo>(
        true);
  }
  // The radio's middle on the picture (top-left origin).
  static glm::ivec2 OnPicture(WorkshopStereo* stereo) {
    const glm::vec3 world = stereo->GetNode()->TransformPoint({0, 0.18f, 0});
    const glm::vec3 s =
        g_stereoRoom->cam->cam->WorldToScreenPoint(world, glm::vec2(kWidth, kHeight));
    // Screen points count y from the bottom, picture rows from the top: with a height of 720, y
    // 500.7 is cut to 500 and becomes row 219.
    return {static_cast<int>(s.x), kHeight - 1 - static_cast<int>(s.y)};
  }
  // Counts the pixels of the region that differ by a colour distance above 30, so slight shading
  // noise is ignored. The region isn't clipped; it has to lie inside both pictures.
  static int Changed(const engine::Picture& a, const engine::Picture& b, const test::Region& r) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y)
      for (int x = r.x; x < r.x + r.width; ++x)
        if (test::Pixel::At(a, x, y).Distance(test::Pixel::At(b, x, y)) > 30) ++n;
    return n;
  }

  test::WindowGame game_;
};

TEST_F(StereoScreenshot, TheRadioShowsInEveryLevelAndGlowsWhilePlaying) {
  for (int level = 0; level < WorkshopRoom::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    g_stereoRoom->ChangeRoom(level);
    WorkshopStereo* stereo = Radio(level);
    ASSERT_NE(stereo, nullptr);
    const engine::Picture with = Shot();
    test::SaveShot(with, "stereo-room-level" + std::to_string(level) + ".png");
    // Hidden for one picture only, then shown again, so the radio is what differs between the two.
    stereo->GetNode()->SetActive(false);
    const engine::Picture without = Shot();
    stereo->GetNode()->SetActive(true);
    const glm::ivec2 at = OnPicture(stereo);
    // These margins keep the 40 by 40 square below inside the picture: at x 21 it covers columns 1
    // to 40.
    ASSERT_GT(at.x, 20);
    ASSERT_LT(at.x, kWidth - 20);
    ASSERT_GT(at.y, 20);
    ASSERT_LT(at.y, kHeight - 20);
    // More than 200 of the square's 1600 pixels, an eighth, must change.
    EXPECT_GT(Changed(with, without, {at.x - 20, at.y - 20, 40, 40}), 200)
        << "the radio covers its spot of the room";
  }

  // Close up on the first level's radio, silent and then playing.
  g_stereoRoom->ChangeRoom(0);
  WorkshopStereo* stereo = Radio(0);
  g_stereoRoom->cam->Setup(1.6f, stereo->GetNode()->TransformPoint({0, 0.22f, 0}));
  g_stereoRoom->cam->Move({-0.02f, 0.01f});
  // Stopped first, so the silent picture doesn't depend on the radio's earlier state.
  stereo->anim->Stop();
  const engine::Picture silent = Shot();
  test::SaveShot(silent, "stereo-closeup-off.png");
  stereo->anim->Play();
  const engine::Picture playing = Shot();
  test::SaveShot(playing, "stereo-closeup-playing.png");
  // Worked out again because Setup and Move changed the view since the loop.
  const glm::ivec2 at = OnPicture(stereo);
  EXPECT_GT(Changed(silent, playing, {at.x - 200, at.y - 150, 400, 300}), 300)
      << "the dial lights and the cones move";
}

}  // namespace
