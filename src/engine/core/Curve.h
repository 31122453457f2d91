#pragma once
// A designer curve: a function of one float given by keys, read from configuration JSON:
//
//   {"keys":[{"time":0,"value":1},{"time":10,"value":3,"inTangent":0.5}],"smooth":true}
//
// Between two keys the curve is a straight line, or (smooth) a cubic Hermite segment whose
// slopes are the left key's outTangent and the right key's inTangent (0 when not given, so a
// smooth curve eases in and out of every key). Outside its keys the curve holds the first or
// last value; an empty curve is 0 everywhere, a single key is its value everywhere.
#include <vector>

namespace engine {

struct CurveKey {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope (value per time) arriving at this key
  float outTangent = 0;  // slope leaving this key

  template <class V>
  void Fields(V& v) {
    v("time", time);
    v("value", value);
    v("inTangent", inTangent);
    v("outTangent", outTangent);
  }
};

class Curve {
 public:
  Curve() = default;
  // Keys in any order: they are sorted by time.
  explicit Curve(std::vector<CurveKey> keys, bool smooth = false);

  float Evaluate(float time) const;

  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Smooth() const { return smooth_; }
  bool Empty() const { return keys_.empty(); }

  template <class V>
  void Fields(V& v) {
    v("keys", keys_);
    v("smooth", smooth_);
  }
  // Called by the JSON reader: keys written out of order are sorted, with a warning.
  void AfterRead();

 private:
  std::vector<CurveKey> keys_;
  bool smooth_ = false;
};

}  // namespace engine
