#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

class Phases : public Component {
 public:
  std::vector<std::string>* log = nullptr;
  int fixedSteps = 0;

 protected:
  void Start() override {
    log->push_back("start");
    StartSequence(Sequence().Repeat([this](float) {
      log->push_back("sequence");
      return true;
    }));
  }
  void Update() override { log->push_back("update"); }
  void FixedUpdate() override {
    ++fixedSteps;
    log->push_back("fixed");
  }
  void LateUpdate() override { log->push_back("late"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

TEST(FrameLoopTest, OneFrameRunsItsPhasesInOrder) {
  std::vector<std::string> log;  // outlives the loop, whose scene writes to it when destroyed
  FrameLoop loop;
  Phases* p = nullptr;
  loop.Scenes().Register(0, "S", [&](Scene& s) {
    p = s.CreateNode("n")->AddComponent<Phases>();
    p->log = &log;
  });
  loop.Scenes().LoadNow(0);
  loop.SetDrawCallback([&] { log.push_back("draw"); });
  loop.Frame(0.02f);
  // The sequence started in Start ran its first step at once; it advances from the next frame.
  EXPECT_EQ(log,
            (std::vector<std::string>{"start", "sequence", "update", "fixed", "late", "draw"}));
  log.clear();
  loop.CurrentScene()->Destroy(p->GetNode());
  loop.Frame(0.0f);  // a frame too short for a fixed step
  EXPECT_EQ(log, (std::vector<std::string>{"update", "sequence", "late", "destroy", "draw"}));
}

TEST(FrameLoopTest, FixedStepsFollowTheAccumulatorAndTimeAdvances) {
  std::vector<std::string> log;  // outlives the loop, whose scene writes to it when destroyed
  FrameLoop loop;
  Phases* p = nullptr;
  loop.Scenes().Register(0, "S", [&](Scene& s) {
    p = s.CreateNode("n")->AddComponent<Phases>();
    p->log = &log;
  });
  loop.Scenes().LoadNow(0);
  loop.Run(5, 0.01f);  // 0.05 s: two whole steps
  EXPECT_EQ(p->fixedSteps, 2);
  loop.Frame(0.05f);  // 0.1 s in all
  EXPECT_EQ(p->fixedSteps, 5);
  loop.Run(50, 0.02f);
  EXPECT_EQ(p->fixedSteps, 55);
  EXPECT_NEAR(loop.GetTime().PlayTime(), 1.1, 1e-5);
  EXPECT_FLOAT_EQ(loop.GetTime().DeltaTime(), 0.02f);

  // A stall counts as at most kMaxDeltaTime of play; the running clock keeps the real time.
  loop.Frame(3.0f);
  EXPECT_NEAR(loop.GetTime().PlayTime(), 1.1 + Time::kMaxDeltaTime, 1e-5);
  EXPECT_NEAR(loop.GetTime().RealTime(), 4.1, 1e-5);

  // While suspended, play time stops and no step runs.
  const int before = p->fixedSteps;
  loop.GetTime().SetSuspended(true);
  loop.Frame(1.0f);
  EXPECT_EQ(p->fixedSteps, before);
  EXPECT_NEAR(loop.GetTime().PlayTime(), 1.1 + Time::kMaxDeltaTime, 1e-5);
}

TEST(FrameLoopTest, FrameRateCapAndUtcClock) {
  Time time;
  EXPECT_EQ(time.CapWaitSeconds(0.001), 0.0) << "uncapped";
  time.SetTargetFrameRate(60);
  EXPECT_NEAR(time.CapWaitSeconds(0.010), 1.0 / 60 - 0.010, 1e-9);
  EXPECT_EQ(time.CapWaitSeconds(0.5), 0.0);
  EXPECT_GT(time.UtcNowFileTime(), kFileTimeUnixEpoch);
  time.SetUtcSource([] { return int64_t{42}; });
  EXPECT_EQ(time.UtcNowFileTime(), 42);
}

TEST(FrameLoopTest, ALoadAskedForDuringAFrameHappensAtItsEnd) {
  FrameLoop loop;
  int mainBuilds = 0;
  loop.Scenes().Register(0, "Boot", [&](Scene&) { loop.Scenes().Load(1); });
  loop.Scenes().Register(1, "Main", [&](Scene& s) {
    ++mainBuilds;
    s.CreateNode("main");
  });
  loop.Scenes().LoadNow(0);
  EXPECT_EQ(loop.Scenes().CurrentIndex(), 0);
  loop.Frame(0.016f);
  EXPECT_EQ(loop.Scenes().CurrentIndex(), 1);
  EXPECT_EQ(mainBuilds, 1);
  EXPECT_NE(loop.CurrentScene()->FindNode("main"), nullptr);
}

}  // namespace
}  // namespace engine
