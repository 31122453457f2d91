/*
 * Keeps one entry per finished day, in strictly rising order and at most kCapacity of them. Load
 * brings a stored record into that shape and Record preserves it, so the newest day is at the
 * back, where Record compares and Last reads. Repairs made by Load stay in memory until the next
 * Record saves.
 */
#include "rules/progression/History.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/RecordStore.h"

History::History(engine::KeyValueStore& store, int32_t currentDay) : store_(store) {
  data = std::make_shared<Data>(Load(currentDay));
}

History::Data History::Load(int32_t currentDay) const {
  const auto text = store_.Get(KEY);
  // On day 0 no day has ended yet, so a missing record is normal there and gets no warning.
  if ((!text || text->empty()) && currentDay > 0) {
    engine::Log::Warning("saved record \"History\" is missing on day " +
                         std::to_string(currentDay + 1) + "; the history starts empty today");
  }
  // Unreadable text is kept under a backup key and reads as an empty history (with a warning).
  Data record = engine::LoadRecord<Data>(store_, KEY);
  std::vector<Entry>& days = record.days;
  // The search looks for a neighbouring pair that does not rise. When there is none, the first day
  // is the smallest, so testing it alone rules out negative days.
  const bool clean =
      days.size() <= kCapacity && (days.empty() || days.front().day >= 0) &&
      std::adjacent_find(days.begin(), days.end(), [](const Entry& a, const Entry& b) {
        return a.day >= b.day;
      }) == days.end();
  if (clean) return record;

  const size_t read = days.size();
  std::erase_if(days, [](const Entry& e) { return e.day < 0; });
  // Days in order, each once: of two entries for one day the later written wins.
  std::stable_sort(days.begin(), days.end(),
                   [](const Entry& a, const Entry& b) { return a.day < b.day; });
  std::vector<Entry> kept;
  kept.reserve(days.size());
  for (const Entry& e : days) {
    // The stable sort left entries of one day in their stored order, so overwriting keeps the
    // later one: days 3, 1, 3 become 1, 3 with the second 3.
    if (!kept.empty() && kept.back().day == e.day)
      kept.back() = e;
    else
      kept.push_back(e);
  }
  if (kept.size() > kCapacity)
    kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kCapacity));
  engine::Log::Warning("saved record \"History\": " + std::to_string(read) + " entries read, " +
                       std::to_string(kept.size()) +
                       " kept (negative and repeated days and the oldest past " +
                       std::to_string(kCapacity) + " are dropped, the rest put in order)");
  days = std::move(kept);
  return record;
}

void History::Save() const {
  engine::SaveRecord(store_, KEY, *data);
}

void History::Record(const Entry& entry) {
  std::vector<Entry>& days = data->days;
  if (!days.empty() && entry.day <= days.back().day) {
    engine::Log::Warning("History: day " + std::to_string(entry.day) +
                         " is recorded again; the entries from that day on are replaced");
    // With days 4, 5, 6 kept, recording 5 removes 5 and 6, and the new 5 is appended after 4.
    // Without this the days would no longer rise.
    std::erase_if(days, [&entry](const Entry& e) { return e.day >= entry.day; });
  }
  days.push_back(entry);
  if (days.size() > kCapacity)
    days.erase(days.begin(), days.end() - static_cast<std::ptrdiff_t>(kCapacity));
  Save();
}

std::vector<History::Entry> History::Last(size_t count) const {
  const std::vector<Entry>& days = data->days;
  // The limit keeps the start iterator inside the list; a larger count returns all the days.
  const size_t n = std::min(count, days.size());
  return std::vector<Entry>(days.end() - static_cast<std::ptrdiff_t>(n), days.end());
}
