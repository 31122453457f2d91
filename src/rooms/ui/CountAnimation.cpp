/*
 * Runs a number from one value to another as a repeated step in a sequence of the owner. The step
 * adds up the time, interpolates, and calls show when the whole number differs from the last one;
 * done follows as the sequence's next step.
 */
#include "rooms/ui/CountAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Time.h"

namespace ui_count {

engine::SequenceId Start(engine::Component& owner, int32_t from, int32_t to, float time,
                         std::function<void(int32_t)> show, std::function<void()> done) {
  if (!owner.IsActiveAndEnabled()) {
    show(to);
    if (done) done();
    return 0;
  }
  struct State {
    float timer = 0;
    int64_t last = -1;
    bool first = true;
  };
  State state;
  const engine::Component* self = &owner;
  engine::Sequence sequence;
  sequence.Repeat([state, self, from, to, time, show](float dt) mutable {
    // The first step runs in the frame that starts the count and counts that frame.
    const float step = state.first ? self->GetTime().DeltaTime() : dt;
    state.first = false;
    if (!(state.timer < time)) return false;
    state.timer += step;
    const float t = time > 0 ? std::min(state.timer / time, 1.0f) : 1.0f;
    // Doubles hold every int32_t and the difference of two, which could overflow as integers. From
    // 0 to 100 over 0.5 s, a timer at 0.125 gives t = 0.25 and shows 25.
    const double value =
        static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * t;
    const auto shown = static_cast<int64_t>(std::trunc(value));
    if (shown != state.last) {
      state.last = shown;
      show(static_cast<int32_t>(shown));
    }
    return state.timer < time;
  });
  if (done) sequence.Do(std::move(done));
  return owner.StartSequence(std::move(sequence));
}

}  // namespace ui_count
