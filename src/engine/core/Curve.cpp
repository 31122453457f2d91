/*
 * Evaluates a keyed curve, linearly or as a cubic Hermite spline, holding the end values outside
 * its keys. The binary search relies on keys sorted by time, which both the constructor and
 * AfterRead establish.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool ByTime(const CurveKey& a, const CurveKey& b) {
  return a.time < b.time;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys, bool smooth) : keys_(std::move(keys)), smooth_(smooth) {
  // Stable, so keys sharing a time keep their given order; between the curve's ends the later one
  // wins at that time.
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

void Curve::AfterRead() {
  if (std::is_sorted(keys_.begin(), keys_.end(), ByTime)) return;
  Log::Warning("curve keys are not in time order; they were sorted");
  std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const CurveKey& first = keys_.front();
  const CurveKey& last = keys_.back();
  if (!(time > first.time)) return first.value;  // also not-a-number
  // Also guarantees that the search below finds a key.
  if (time >= last.time) return last.value;

  // The first key after `time`; there is one, and one before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const CurveKey& k) { return t < k.time; });
  const CurveKey& b = *next;
  const CurveKey& a = *(next - 1);
  float span = b.time - a.time;
  if (!(span > 0)) return b.value;
  float u = (time - a.time) / span;
  if (!smooth_) return a.value + (b.value - a.value) * u;

  float u2 = u * u;
  float u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1;
  float h10 = u3 - 2 * u2 + u;
  float h01 = -2 * u3 + 3 * u2;
  float h11 = u3 - u2;
  // Tangents are slopes per unit of time, so span scales them to the 0 to 1 range of u.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
