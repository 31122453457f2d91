/*
 * Builds a list of steps through chained calls and plays it with Advance, which keeps its place
 * between frames in current_, entered_ and waited_.
 */
#include "engine/scene/Sequence.h"

namespace engine {

Sequence& Sequence::Do(std::function<void()> action) {
  Step s;
  s.kind = Kind::Do;
  s.action = std::move(action);
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::Wait(float seconds) {
  Step s;
  s.kind = Kind::Wait;
  s.seconds = seconds;
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::WaitFrame() {
  Step s;
  s.kind = Kind::WaitFrame;
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::WaitUntil(std::function<bool()> condition) {
  Step s;
  s.kind = Kind::WaitUntil;
  s.condition = std::move(condition);
  steps_.push_back(std::move(s));
  return *this;
}

Sequence& Sequence::Repeat(std::function<bool(float dt)> body) {
  Step s;
  s.kind = Kind::Repeat;
  s.body = std::move(body);
  steps_.push_back(std::move(s));
  return *this;
}

bool Sequence::Advance(float dt, const bool& stopped) {
  while (current_ < steps_.size()) {
    // stopped refers to the caller's flag, so a change made by the step just run is seen here
    // before the next one begins.
    if (stopped) return true;
    Step& step = steps_[current_];
    const bool justEntered = !entered_;
    entered_ = true;
    bool done = false;
    switch (step.kind) {
      case Kind::Do:
        if (step.action) step.action();
        done = true;
        break;
      case Kind::Wait:
        if (justEntered) {
          // The entering frame does not count. Wait(0.5) with frames of 0.2 reaches 0.2, 0.4, then
          // 0.6 and ends in the third frame; the extra 0.1 is not carried into a following Wait.
          // Even Wait(0) lasts until the next frame.
          waited_ = 0;
        } else {
          waited_ += dt;
          done = waited_ >= step.seconds;
        }
        break;
      case Kind::WaitFrame:
        done = !justEntered;
        break;
      case Kind::WaitUntil:
        done = !justEntered && (!step.condition || step.condition());
        break;
      case Kind::Repeat:
        done = !step.body || !step.body(justEntered ? 0.0f : dt);
        break;
    }
    if (!done) return false;
    ++current_;
    entered_ = false;
  }
  return true;
}

}  // namespace engine
