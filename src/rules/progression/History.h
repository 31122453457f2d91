#pragma once
// The days gone by, for players who like to look back: the cash at the end of each day and
// that day's profit, one entry per day, the last 365 days. It is kept under a key of its own,
// "History", beside the game's eleven records, and written by the facade's day change in the
// same commit, so every career (the simulated ones too) fills it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class KeyValueStore;
}

class History {
 public:
  static constexpr const char* KEY = "History";
  // Entries kept; the oldest go first.
  static constexpr size_t kCapacity = 365;

  struct Entry {
    // The day that ended, counted from 0.
    int32_t day = 0;
    // The cash balance when it ended.
    int32_t cash = 0;
    // The sum of its statistics: income minus expenses.
    int32_t profit = 0;

    template <class V>
    void Fields(V& v) {
      v("day", day);
      v("cash", cash);
      v("profit", profit);
    }
    bool operator==(const Entry&) const = default;
  };

  struct Data {
    // Oldest first, each day once, days rising.
    std::vector<Entry> days;

    template <class V>
    void Fields(V& v) {
      v("days", days);
    }
  };

  // `currentDay` is the calendar's day: a game past its first day without a stored history
  // (a save from before the history was kept) starts it empty with a warning.
  History(engine::KeyValueStore& store, int32_t currentDay);
  History(const History&) = delete;
  History& operator=(const History&) = delete;

  std::shared_ptr<Data> data;

  // Appends the day and saves; past the capacity the oldest entry goes. A day at or before
  // the last one kept replaces the entries from that day on (with a warning): the newest
  // account of a day wins.
  void Record(const Entry& entry);
  const std::vector<Entry>& Days() const { return data->days; }
  // The last `count` days (fewer when fewer are kept), oldest first.
  std::vector<Entry> Last(size_t count) const;

 private:
  Data Load(int32_t currentDay) const;
  void Save() const;

  engine::KeyValueStore& store_;
};
