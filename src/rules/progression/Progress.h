#pragma once
// The calendar: the day number, the minutes worked today and today's income and expense
// statistics. Saved under "Progress" after every change.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rules/progression/IProgressListener.h"
#include "rules/progression/ProgressConfig.h"
#include "rules/records/ListenerList.h"

namespace engine {
class Assets;
class KeyValueStore;
}  // namespace engine

struct ProgressStat;

class Progress {
 public:
  static constexpr const char* KEY = "Progress";

  // Total is never booked; it is the sum line of GetStats().
  enum class StatType : int32_t {
    Missions = 0,
    Cars = 1,
    Parts = 2,
    Workshop = 3,
    Garage = 4,
    OtherIncome = 5,
    OtherExpenses = 6,
    Total = 7
  };

  struct StatData {
    StatType type = StatType::Missions;
    // Today's sum: income positive, expenses negative.
    int32_t value = 0;

    template <class V>
    void Fields(V& v) {
      v("type", type);
      v("value", value);
    }
  };

  struct Data {
    int32_t day = 0;
    // Minutes worked today, 0 to the day length.
    int32_t time = 0;
    // In order of first booking, at most one entry per type.
    std::vector<StatData> stats;

    template <class V>
    void Fields(V& v) {
      v("day", day);
      v("time", time);
      v("stats", stats);
    }
  };

  Progress(engine::KeyValueStore& store, engine::Assets& assets);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  std::shared_ptr<const ProgressConfig> config;
  std::shared_ptr<Data> data;

  void Subscribe(IProgressListener* listener) { listeners_.Subscribe(listener); }
  void Unsubscribe(IProgressListener* listener) { listeners_.Unsubscribe(listener); }
  // Subscribes; the handle unsubscribes when it goes.
  [[nodiscard]] Subscription Listen(IProgressListener* listener) {
    return listeners_.Listen(listener);
  }

  int32_t Day() const { return data->day; }
  int32_t TimeRaw() const { return data->time; }
  // The clock: minutes after midnight.
  int32_t Time() const;
  bool DayEnded() const { return data->time >= config->time; }

  // A positive value advances the clock, which stops at the day length; every call tells the
  // listeners the clock time, even when nothing changed.
  void ChangeTime(int32_t value);
  // Starts the next day: time 0, no statistics.
  void ChangeDay();
  // Adds to today's entry of that type (saturating at the int32 range).
  void AddStat(StatType type, int32_t amount);
  // Today's entries sorted by value, largest first, followed by the Total line.
  std::vector<ProgressStat> GetStats() const;
  // Today's event, or null.
  ProgressEventPtr GetEvent() const { return config->GetEvent(data->day); }

  // "09:00" for 540.
  static std::string GetClockText(int32_t time);
  static std::string GetHoursText(int32_t time);
  static std::string GetMinutesText(int32_t time);
  // The localised weekday name of a day number.
  static std::string GetDayText(int32_t day);
  // A localised duration: hours, minutes, or both joined by ".".
  static std::string GetTimeText(int32_t time);
  static std::string GetStatText(StatType type);
  // The name of a statistic type ("OtherIncome"), used in text keys.
  static const char* StatTypeName(StatType type);

 private:
  Data Load() const;
  void Save() const;

  engine::KeyValueStore& store_;
  ListenerList<IProgressListener> listeners_;
};

// One line of the day's statistics as screens show it.
struct ProgressStat {
  Progress::StatType type = Progress::StatType::Missions;
  int32_t value = 0;

  ProgressStat() = default;
  ProgressStat(Progress::StatType statType, int32_t statValue) : type(statType), value(statValue) {}
  explicit ProgressStat(const Progress::StatData& data) : type(data.type), value(data.value) {}
};
