// Pictures of the frame: a request made during a frame gets that frame once it is drawn, from
// the front end's grabber, once; a request made while pictures are handed out waits for the
// next frame; without a grabber (a headless run) the picture comes empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"

namespace engine {
namespace {

// Grabs a 2 x 1 picture whose first byte counts the frames drawn.
class CountingGrabber : public FrameGrabber {
 public:
  std::vector<std::string>* log = nullptr;
  int drawn = 0;
  bool Grab(Picture& out) override {
    log->push_back("grab");
    out.width = 2;
    out.height = 1;
    out.pixels.assign(8, static_cast<uint8_t>(drawn));
    return true;
  }
};

TEST(FrameCaptureTest, ARequestGetsTheFrameDrawnAfterItOnceAndALaterOneTheNext) {
  std::vector<std::string> log;
  CountingGrabber grabber;
  grabber.log = &log;
  FrameLoop loop;
  loop.SetFrameGrabber(&grabber);
  loop.SetDrawCallback([&] {
    ++grabber.drawn;
    log.push_back("draw");
  });
  Scene* scene = nullptr;
  loop.Scenes().Register(0, "S", [&](Scene& s) { scene = &s; });
  loop.Scenes().LoadNow(0);
  ASSERT_NE(scene->Services().capture, nullptr) << "scenes reach the loop's capture";

  std::vector<int> pictures;
  FrameCapture& capture = *scene->Services().capture;
  capture.Request([&](const Picture& p) {
    pictures.push_back(p.pixels.empty() ? -1 : p.pixels[0]);
    // Asked while the pictures go out: the next frame's.
    capture.Request(
        [&](const Picture& q) { pictures.push_back(q.pixels.empty() ? -1 : q.pixels[0]); });
  });
  loop.Frame(1.0f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"draw", "grab"}));
  EXPECT_EQ(pictures, (std::vector<int>{1}));
  EXPECT_TRUE(capture.Pending());
  loop.Frame(1.0f / 60);
  EXPECT_EQ(pictures, (std::vector<int>{1, 2}));
  loop.Frame(1.0f / 60);
  EXPECT_EQ(pictures.size(), 2u) << "each request is answered once";
  EXPECT_EQ(log.size(), 5u) << "no grab without a request";
}

TEST(FrameCaptureTest, WithoutAGrabberThePictureIsEmpty) {
  FrameLoop loop;
  loop.Scenes().Register(0, "S", [](Scene&) {});
  loop.Scenes().LoadNow(0);
  bool answered = false;
  loop.Services().capture->Request([&](const Picture& p) {
    answered = true;
    EXPECT_EQ(p.width, 0);
    EXPECT_TRUE(p.pixels.empty());
  });
  loop.Frame(1.0f / 60);
  EXPECT_TRUE(answered);
}

}  // namespace
}  // namespace engine
