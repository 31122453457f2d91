/*
 * Runs the calendar: the day, the time passed in it and that day's statistics, in one record saved
 * after each change. Time is stored from the start of the day, and the configured offset is added
 * only on reading, through Time. ChangeTime stops at the day's end and does not start the next
 * day; ChangeDay does that and clears the statistics, so they must be read before it. The text
 * functions work from their arguments and hold no state.
 */
#include "rules/progression/Progress.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/core/TextFormat.h"
#include "engine/storage/LoadClamp.h"
#include "engine/storage/RecordStore.h"
#include "rules/text/DurationText.h"
#include "rules/text/Localization.h"

Progress::Progress(engine::KeyValueStore& store, engine::Assets& assets)
    : config(ProgressConfig::Find(assets)), store_(store) {
  // Load reads config->time as well as the store, so it runs once both members are set.
  data = std::make_shared<Data>(Load());
  // The day is shown plus one, so the last day leaves room for that; the time of day is
  // within the day.
  engine::ClampLoaded(data->day, 0, std::numeric_limits<int32_t>::max() - 1, "day");
  engine::ClampLoaded(data->time, 0, std::max(config->time, 0), "time of day");
}

Progress::Data Progress::Load() const {
  Data record = engine::LoadRecord<Data>(store_, KEY);
  // Values the game never writes are brought back into range, each with a warning; the
  // stored text is rewritten with the next change.
  auto warn = [](const std::string& what) {
    engine::Log::Warning("saved record \"Progress\": " + what);
  };
  if (record.day < 0) {
    warn("day " + std::to_string(record.day) + " is negative; read as 0");
    record.day = 0;
  }
  // A negative configured length counts as 0, since std::clamp requires a lower bound no higher
  // than the upper one.
  const int32_t dayLength = std::max(config->time, 0);
  // A time equal to the day length is accepted: it is where ChangeTime leaves a finished day.
  if (record.time < 0 || record.time > dayLength) {
    const int32_t clamped = std::clamp(record.time, 0, dayLength);
    warn("time " + std::to_string(record.time) + " lies outside the day; read as " +
         std::to_string(clamped));
    record.time = clamped;
  }
  std::vector<StatData> stats;
  stats.reserve(record.stats.size());
  for (const StatData& stat : record.stats) {
    // Compared as a number because the stored value may match no enumerator. Total is refused too:
    // GetStats works it out and it is not stored.
    const auto type = static_cast<int32_t>(stat.type);
    if (type < static_cast<int32_t>(StatType::Missions) ||
        type >= static_cast<int32_t>(StatType::Total)) {
      warn("statistic of unknown type " + std::to_string(type) + " is dropped");
      continue;
    }
    // AddStat changes the first entry it finds for a type, so each type may stand here only once.
    // Entries of 200 and -50 for one type become a single 150.
    auto same = std::find_if(stats.begin(), stats.end(),
                             [&stat](const StatData& s) { return s.type == stat.type; });
    if (same == stats.end()) {
      stats.push_back(stat);
    } else {
      warn(std::string("two entries of the statistic ") + StatTypeName(stat.type) +
           " are added up");
      same->value = engine::ClampedAdd(same->value, stat.value);
    }
  }
  record.stats = std::move(stats);
  return record;
}

void Progress::Save() const {
  engine::SaveRecord(store_, KEY, data);
}

// With an offset of 480, a stored time of 90 reads as 570, which is 09:30.
int32_t Progress::Time() const {
  return engine::ClampedAdd(data->time, config->timeOffset);
}

// Zero or a negative value moves and saves nothing, but the listeners still receive the current
// clock.
void Progress::ChangeTime(int32_t value) {
  if (value > 0) {
    const int32_t dayLength = std::max(config->time, 0);
    // In a day of 600 minutes, 590 plus 30 stops at 600.
    data->time = std::clamp(engine::ClampedAdd(data->time, value), 0, dayLength);
    Save();
  }
  const int32_t clock = Time();
  listeners_.Notify([clock](IProgressListener& l) { l.OnTimeChanged(clock); });
}

// The new day is complete and saved before any listener runs, and the time is told before the day.
void Progress::ChangeDay() {
  data->time = 0;
  data->day = engine::ClampedAdd(data->day, 1);
  data->stats.clear();
  Save();
  // Both values are taken before the first round, so a listener that changes the model there does
  // not alter what the second round reports.
  const int32_t clock = Time();
  const int32_t day = data->day;
  listeners_.Notify([clock](IProgressListener& l) { l.OnTimeChanged(clock); });
  listeners_.Notify([day](IProgressListener& l) { l.OnDayChanged(day); });
}

// Amounts are summed with their sign, so an expense lowers the total only when passed as a
// negative number. The first amount of a type creates its entry, even when it is 0.
void Progress::AddStat(StatType type, int32_t amount) {
  auto it = std::find_if(data->stats.begin(), data->stats.end(),
                         [type](const StatData& s) { return s.type == type; });
  if (it != data->stats.end()) {
    it->value = engine::ClampedAdd(it->value, amount);
  } else {
    data->stats.push_back(StatData{type, amount});
  }
  Save();
}

std::vector<ProgressStat> Progress::GetStats() const {
  std::vector<ProgressStat> stats;
  stats.reserve(data->stats.size() + 1);
  // Summed in 64 bits and cut only at the end: two entries of 2000000000 give 2147483647 instead
  // of overflowing.
  int64_t total = 0;
  for (const auto& entry : data->stats) {
    stats.emplace_back(entry);
    total += entry.value;
  }
  // Largest first; equal values keep the order in which they were first recorded. Total is added
  // after the sort so that it stays last whatever its value.
  std::stable_sort(stats.begin(), stats.end(),
                   [](const ProgressStat& a, const ProgressStat& b) { return a.value > b.value; });
  const int64_t lo = INT32_MIN;
  const int64_t hi = INT32_MAX;
  stats.emplace_back(StatType::Total, static_cast<int32_t>(std::clamp(total, lo, hi)));
  return stats;
}

// Expects clock minutes, as Time gives them: 570 becomes 09:30. Hours do not wrap at 24, so 1500
// gives 25:00.
std::string Progress::GetClockText(int32_t time) {
  return engine::FormatText("{0:00}:{1:00}", {time / 60, time % 60});
}

std::string Progress::GetHoursText(int32_t time) {
  return engine::FormatText("{0:00}", {time / 60});
}

std::string Progress::GetMinutesText(int32_t time) {
  return engine::FormatText("{0:00}", {time % 60});
}

// The keys repeat every seven days: days 0 and 7 both use ProgressDay_0.
std::string Progress::GetDayText(int32_t day) {
  return Localization::GetText(engine::FormatText("ProgressDay_{0}", {day % 7}));
}

std::string Progress::GetTimeText(int32_t time) {
  return DurationText(time);
}

std::string Progress::GetStatText(StatType type) {
  return Localization::GetText(std::string("ProgressDayStat_") + StatTypeName(type));
}

// GetStatText builds its localization keys from these names, so changing one here also changes the
// key looked up, such as ProgressDayStat_Cars.
const char* Progress::StatTypeName(StatType type) {
  switch (type) {
    case StatType::Missions:
      return "Missions";
    case StatType::Cars:
      return "Cars";
    case StatType::Parts:
      return "Parts";
    case StatType::Workshop:
      return "Workshop";
    case StatType::Garage:
      return "Garage";
    case StatType::OtherIncome:
      return "OtherIncome";
    case StatType::OtherExpenses:
      return "OtherExpenses";
    case StatType::Total:
      return "Total";
  }
  // Reached only by a value that matches no case.
  return "";
}
