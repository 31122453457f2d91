#pragma once
// A small record in the shape of the day clock's (a nested list of records), for the tests of
// the JSON record reader and writer and of the record store, which sit below the game models.
#include <cstdint>
#include <vector>

namespace test {

struct StatRecord {
  int32_t type = 0;
  int32_t value = 0;
  template <class V>
  void Fields(V& v) {
    v("type", type);
    v("value", value);
  }
};

struct ProgressRecord {
  int32_t day = 0;
  int32_t time = 0;
  std::vector<StatRecord> stats;
  template <class V>
  void Fields(V& v) {
    v("day", day);
    v("time", time);
    v("stats", stats);
  }
};

}  // namespace test
