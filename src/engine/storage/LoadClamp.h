#pragma once
// Saved values brought back into their meaningful range when a record is read: a damaged or
// hand-edited save must not hand a negative count or a damage of 1.5 to the rules. Each value
// that had to move is logged with what it was.
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace engine {

template <class T>
void ClampLoaded(T& value, T lo, T hi, const char* what) {
  if (value >= lo && value <= hi) return;
  const T was = value;
  value = value < lo ? lo : hi;
  Log::Warning(fmt::format("saved {} {} is outside {}..{}; {} is used", what, was, lo, hi, value));
}

}  // namespace engine
