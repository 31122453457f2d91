/*
 * Checks step sequences that a component starts and the frame loop carries forward. Starting one
 * runs its steps at once up to the first wait, and later frames continue it by their fixed
 * durations. The steps write into a log, so the tests can see both what ran and in which frame. A
 * sequence depends on its owner: stopping it, or disabling or destroying the owner or its node,
 * ends it for good.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Adds nothing to Component, which already has StartSequence and StopSequence.
class Owner : public Component {};

// A loop with one scene holding one owner component.
struct SequenceFixture : ::testing::Test {
  // Declared before the loop, so it is destroyed after it; the steps hold a pointer to this
  // fixture and write here.
  std::vector<std::string> log;
  FrameLoop loop;
  Owner* owner = nullptr;
  Node* node = nullptr;

  void SetUp() override {
    // Runs on each load, so owner and node point into the new scene after LoadNow. Pointers saved
    // from an earlier load must not be used.
    loop.Scenes().Register(0, "Test", [this](Scene& s) {
      node = s.CreateNode("owner");
      owner = node->AddComponent<Owner>();
    });
    loop.Scenes().LoadNow(0);
  }
  // The text is captured by value because the step may run many frames after this call has
  // returned.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(SequenceFixture, RunsAtOnceUpToTheFirstWaitThenAdvancesByFrameDurations) {
  owner->StartSequence(Sequence().Do(Note("a")).Wait(1.0f).Do(Note("b")).WaitFrame().Do(Note("c")));
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  // 0.25 is exact in binary, so four frames add up to exactly 1.0 and the wait ends in the fourth.
  loop.Run(3, 0.25f);  // 0.75 s
  EXPECT_EQ(log.size(), 1u);
  loop.Frame(0.25f);  // 1.0 s: the wait is over
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  loop.Frame(0.25f);  // the next frame
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(loop.CurrentScene()->SequenceCount(), 0u);
}

TEST_F(SequenceFixture, WaitUntilChecksOncePerFrameFromTheNextFrame) {
  // Already true at the start, so a check made right away would finish the sequence and be
  // noticed.
  bool ready = true;
  int checks = 0;
  owner->StartSequence(Sequence()
                           .WaitUntil([&] {
                             ++checks;
                             return ready;
                           })
                           .Do(Note("done")));
  EXPECT_EQ(checks, 0);
  ready = false;
  loop.Run(2, 0.1f);
  EXPECT_EQ(checks, 2);
  EXPECT_TRUE(log.empty());
  ready = true;
  loop.Frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceFixture, RepeatGivesEachFramesDurationLikeAFade) {
  // The title fade: opacity from 1 to 0 over one second, frames of 0.25 s.
  float timer = 0;
  std::vector<float> opacities;
  owner->StartSequence(Sequence()
                           .Repeat([&](float dt) {
                             // The first call gets a duration of 0, which gives opacity 1.0. Three
                             // frames lead to 0.75, 0.5 and 0.25; then the timer reaches 1.0,
                             // false ends the repeat, and the next step adds the 0.0.
                             timer += dt;
                             if (timer >= 1.0f) return false;
                             opacities.push_back(1.0f - timer);
                             return true;
                           })
                           .Do([&] { opacities.push_back(0.0f); }));
  loop.Run(6, 0.25f);
  EXPECT_EQ(opacities, (std::vector<float>{1.0f, 0.75f, 0.5f, 0.25f, 0.0f}));
}

TEST_F(SequenceFixture, AStoppedSequenceNeverRunsItsCallback) {
  struct Case {
    const char* how;
    std::function<void(SequenceFixture&, SequenceId)> stop;
  };
  const Case cases[] = {
      {"stopped", [](SequenceFixture& f, SequenceId id) { f.owner->StopSequence(id); }},
      {"owner disabled", [](SequenceFixture& f, SequenceId) { f.owner->SetEnabled(false); }},
      {"node deactivated", [](SequenceFixture& f, SequenceId) { f.node->SetActive(false); }},
      {"owner destroyed",
       [](SequenceFixture& f, SequenceId) { f.loop.CurrentScene()->Destroy(f.owner); }},
      {"node destroyed",
       [](SequenceFixture& f, SequenceId) { f.loop.CurrentScene()->Destroy(f.node); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // A fresh scene for each case, since the one before may have disabled or destroyed the owner.
    loop.Scenes().LoadNow(0);
    log.clear();
    const SequenceId id = owner->StartSequence(Sequence().Wait(0.5f).Do(Note("callback")));
    // A valid id proves that the sequence did start, so an empty log later cannot come from a
    // refused start.
    ASSERT_NE(id, 0u);
    loop.Frame(0.1f);
    c.stop(*this, id);
    // Enabling the owner again must not bring back a sequence that disabling it has ended.
    if (owner && loop.CurrentScene()->FindNode("owner")) owner->SetEnabled(true);
    // Ten frames of 0.1 s go well past the 0.5 s wait, so a surviving callback would show up.
    loop.Run(10, 0.1f);
    EXPECT_TRUE(log.empty());
  }
}

TEST_F(SequenceFixture, AStepMayStopItsOwnSequenceOrStartAnother) {
  // The step reads this by reference. WaitFrame comes before it so that StartSequence has returned
  // and the id is stored by then.
  SequenceId self = 0;
  self = owner->StartSequence(
      Sequence()
          .WaitFrame()
          .Do([&] {
            owner->StopSequence(self);
            owner->StartSequence(
                Sequence().Do(Note("second starts")).WaitFrame().Do(Note("second ends")));
          })
          .Do(Note("after stop")));
  loop.Frame(0.1f);
  // The stop takes effect as soon as the running step returns, so "after stop" is never logged,
  // while the new sequence runs up to its own wait within the same frame.
  EXPECT_EQ(log, (std::vector<std::string>{"second starts"}));
  loop.Frame(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"second starts", "second ends"}));
}

TEST_F(SequenceFixture, AnInactiveOwnerStartsNothing) {
  node->SetActive(false);
  // An id of 0 means nothing was started; even the first step, which would normally run at once,
  // is dropped.
  EXPECT_EQ(owner->StartSequence(Sequence().Do(Note("x"))), 0u);
  EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
