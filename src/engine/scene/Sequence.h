#pragma once
// A timed sequence: a list of steps run in order, advanced once per frame by the frame's
// duration (fades, camera glides, title animations). Built once, then handed to
// Component::StartSequence, which owns and stops it.
//
//   Sequence()
//       .Do([&] { label->text = title; group->alpha = 1; })
//       .Wait(showTime)
//       .Repeat([&](float dt) { ...; return timer < hideTime; })   // once per frame
//       .Do([&] { group->alpha = 0; });
//
// Steps run at once one after another until a step waits: Wait(seconds) resumes in the first
// frame by which that many seconds of frame durations have passed; WaitFrame() resumes in the
// next frame; WaitUntil(condition) checks the condition once per frame from the next frame on
// and resumes when it holds; Repeat(body) calls body at once with 0 and then once per frame
// with that frame's duration, for as long as it returns true.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using SequenceId = uint64_t;

class Sequence {
 public:
  Sequence& Do(std::function<void()> action);
  Sequence& Wait(float seconds);
  Sequence& WaitFrame();
  Sequence& WaitUntil(std::function<bool()> condition);
  Sequence& Repeat(std::function<bool(float dt)> body);

  bool Empty() const { return steps_.empty(); }

  // Runs steps from the current one until one has to wait for a later frame. dt is the
  // duration of the frame being advanced (0 when the sequence has just started). Returns true
  // when the sequence has finished. `stopped` is checked between steps so that a step may stop
  // its own sequence; nothing more runs after that.
  bool Advance(float dt, const bool& stopped);
  bool Finished() const { return current_ >= steps_.size(); }

 private:
  enum class Kind { Do, Wait, WaitFrame, WaitUntil, Repeat };
  struct Step {
    Kind kind = Kind::Do;
    float seconds = 0;
    std::function<void()> action;
    std::function<bool()> condition;
    std::function<bool(float)> body;
  };

  std::vector<Step> steps_;
  size_t current_ = 0;
  float waited_ = 0;
  bool entered_ = false;  // the current step has begun (a wait counts from the next frame)
};

}  // namespace engine
