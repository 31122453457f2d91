#pragma once
// The count the money and clock widgets run: from one number to another over a fixed time,
// showing the interpolated number (truncated toward zero) on each frame where it changes. The
// first step adds the duration of the frame in which the count starts, and the frame that
// passes the time shows the end value exactly.
#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

namespace ui_count {

// Starts the count as a sequence of `owner`; `show` receives each new number, `done` (may be
// empty) runs once the end value has been shown. Returns the sequence (0 when the owner is not
// active, in which case the end value is shown at once and `done` runs).
engine::SequenceId Start(engine::Component& owner, int32_t from, int32_t to, float time,
                         std::function<void(int32_t)> show, std::function<void()> done = {});

}  // namespace ui_count
