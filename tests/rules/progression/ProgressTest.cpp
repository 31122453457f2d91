/*
 * Drives the day, clock and daily statistics of Progress and compares its getters, its raw data,
 * its stored JSON and the events it sends. A test opens the model on the store and assets of its
 * own TestWorld, with nothing stored or with a hand-written record under Progress::KEY, and then
 * changes it. Raw time counts minutes from 0 to 720 and the shown time adds 540, so a day runs
 * from 09:00 to 21:00. The list of writes is emptied before a stored record is opened, so what it
 * holds later came from the model.
 */
#include "rules/progression/Progress.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/storage/JsonRecord.h"
#include "rules/text/Localization.h"
#include "support/TestWorld.h"

namespace {

using test::TestWorld;
using Stat = Progress::StatType;

// Both callbacks append to one list, so a test can check their order against each other as well as
// their values.
class RecordingListener : public IProgressListener {
 public:
  std::vector<std::string> events;
  void OnTimeChanged(int32_t time) override { events.push_back("time " + std::to_string(time)); }
  void OnDayChanged(int32_t day) override { events.push_back("day " + std::to_string(day)); }
};

class ProgressTest : public ::testing::Test {
 protected:
  std::unique_ptr<Progress> Open() {
    return std::make_unique<Progress>(world.Store(), world.Assets());
  }
  // The record has to be in the store before the constructor runs, since the tests look at p->data
  // right after opening. ClearWrites comes last, so that storing the fixture's own text does not
  // count as a write of the model.
  std::unique_ptr<Progress> OpenWith(const std::string& stored) {
    world.Store().Set(Progress::KEY, stored);
    world.Store().Flush();
    world.Store().ClearWrites();
    return Open();
  }

  // Progress is handed this world's store and assets, so the world must outlive it. As a fixture
  // member it is destroyed after the locals of the test body.
  TestWorld world;
};

TEST_F(ProgressTest, NewGameStartsOnDayZeroWithoutWritingAnything) {
  auto p = Open();
  EXPECT_EQ(p->Day(), 0);
  EXPECT_EQ(p->TimeRaw(), 0);
  EXPECT_EQ(p->Time(), 540);
  EXPECT_FALSE(p->DayEnded());
  EXPECT_TRUE(world.Store().writes.empty());
  // The data in memory is serialised here, because nothing was committed that could be read back.
  EXPECT_EQ(engine::json::ToJson(*p->data), R"({"day":0,"time":0,"stats":[]})");
}

// The record has no stats member, which reads as an empty list. 100 + 25 gives the stored 125, and
// the type is stored as its number, 2 for Parts.
TEST_F(ProgressTest, StoredTextHasDayTimeAndStatsInThatOrder) {
  auto p = OpenWith(R"({"day":3,"time":100})");
  p->ChangeTime(25);
  p->AddStat(Stat::Parts, -150);
  EXPECT_EQ(world.Committed("Progress"),
            R"({"day":3,"time":125,"stats":[{"type":2,"value":-150}]})");
}

// 700 + 45 would be 745 and is cut to 720. A change of zero or below leaves the time alone and
// saves nothing, yet the listener still hears the current time. 10 + INT32_MAX does not fit in 32
// bits and must end at 720 too, not wrap to a negative time.
TEST_F(ProgressTest, ChangeTimeStopsAtTheDayLengthAndAlwaysNotifies) {
  struct Case {
    int32_t start;
    int32_t change;
    int32_t time;
    bool saved;
  } cases[] = {
      {700, 45, 720, true},  // the excess of a repair over the day's end is lost
      {100, 20, 120, true},   {100, 0, 100, false},
      {100, -50, 100, false}, {10, INT32_MAX, 720, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
    // Each case stores its own record and opens a new model, so neither time nor writes carry over
    // from the case before.
    auto p = OpenWith(R"({"day":1,"time":)" + std::to_string(c.start) + "}");
    RecordingListener listener;
    p->Subscribe(&listener);
    p->ChangeTime(c.change);
    EXPECT_EQ(p->TimeRaw(), c.time);
    EXPECT_EQ(p->Time(), c.time + 540);
    EXPECT_EQ(p->DayEnded(), c.time == 720);
    EXPECT_EQ(!world.Store().writes.empty(), c.saved);
    // One event is expected per call, with the shown minutes and not the raw ones: raw 120 is told
    // as 660.
    EXPECT_EQ(listener.events, std::vector<std::string>{"time " + std::to_string(c.time + 540)});
  }
}

// The 120 minutes left of day 4 are not carried over, and the day's statistics are emptied.
// Listeners hear the new time before the new day.
TEST_F(ProgressTest, ChangeDayStartsTheNextDayAndTellsTimeThenDay) {
  auto p = OpenWith(R"({"day":4,"time":600,"stats":[{"type":1,"value":-5000}]})");
  RecordingListener listener;
  p->Subscribe(&listener);
  p->ChangeDay();
  EXPECT_EQ(p->Day(), 5);
  EXPECT_EQ(p->TimeRaw(), 0);
  EXPECT_EQ(listener.events, (std::vector<std::string>{"time 540", "day 5"}));
  EXPECT_EQ(world.Committed("Progress"), R"({"day":5,"time":0,"stats":[]})");
}

TEST_F(ProgressTest, StatsAddUpPerTypeAndSortWithATotalLine) {
  auto p = Open();
  p->AddStat(Stat::Cars, -5000);
  p->AddStat(Stat::Parts, 100);
  p->AddStat(Stat::Missions, 1200);
  p->AddStat(Stat::Parts, 200);  // the same entry
  // Four bookings make three entries, as the second one for Parts is added to the first.
  ASSERT_EQ(p->data->stats.size(), 3u);
  auto stats = p->GetStats();
  ASSERT_EQ(stats.size(), 4u);
  // The lines are sorted by value, highest first, and not by type number, which would put Cars
  // before Parts. The total follows at the end whatever its value: 1200 + 300 - 5000 = -3500.
  const std::pair<Stat, int32_t> expected[] = {
      {Stat::Missions, 1200}, {Stat::Parts, 300}, {Stat::Cars, -5000}, {Stat::Total, -3500}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(stats[i].type, expected[i].first) << i;
    EXPECT_EQ(stats[i].value, expected[i].second) << i;
  }
  // Entries stay in order of first booking in the record.
  EXPECT_EQ(world.Committed("Progress"),
            R"({"day":0,"time":0,"stats":[{"type":1,"value":-5000},{"type":2,"value":300},)"
            R"({"type":0,"value":1200}]})");
}

// Entries keep the order of their first booking, so index 0 is Cars, 1 is Missions and 2 is Parts.
// The total of two entries at INT32_MAX has to stop at the limit as well, and the lower limit
// holds in the same way.
TEST_F(ProgressTest, StatSumsSaturateInsteadOfWrapping) {
  auto p = Open();
  p->AddStat(Stat::Cars, INT32_MAX);
  p->AddStat(Stat::Cars, 10);
  p->AddStat(Stat::Missions, INT32_MAX);
  EXPECT_EQ(p->data->stats[0].value, INT32_MAX);
  EXPECT_EQ(p->GetStats().back().value, INT32_MAX);  // the total too
  p->AddStat(Stat::Parts, INT32_MIN);
  p->AddStat(Stat::Parts, -1);
  EXPECT_EQ(p->data->stats[2].value, INT32_MIN);
}

TEST_F(ProgressTest, EmptyDayHasOnlyTheTotalLine) {
  // The Progress is a temporary that is gone after this statement; auto takes the list by value,
  // so it stays usable.
  auto stats = Open()->GetStats();
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].type, Stat::Total);
  EXPECT_EQ(stats[0].value, 0);
}

// These take shown minutes with the 540 already added: 1260 / 60 = 21 hours. Hours and minutes are
// padded to two digits, so 65 reads 01:05.
TEST_F(ProgressTest, ClockTexts) {
  EXPECT_EQ(Progress::GetClockText(540), "09:00");
  EXPECT_EQ(Progress::GetClockText(1260), "21:00");
  EXPECT_EQ(Progress::GetClockText(65), "01:05");
  EXPECT_EQ(Progress::GetHoursText(75), "01");
  EXPECT_EQ(Progress::GetMinutesText(75), "15");
}

TEST_F(ProgressTest, LocalisedCalendarTexts) {
  world.Init();
  struct Case {
    int32_t time;
    // A part that is zero is left out: 120 shows only hours, 45 only minutes and 0 nothing at all.
    // Minutes keep two digits, so 5 reads 05.
    const char* text;
  } durations[] = {{150, "2 h.30 min"}, {120, "2 h"}, {45, "45 min"}, {5, "05 min"}, {0, ""}};
  for (const auto& c : durations)
    EXPECT_EQ(Progress::GetTimeText(c.time), c.text) << c.time;

  // Days count from 0, a Monday, and the name repeats every seven days: 8 % 7 = 1 is Tuesday and
  // 13 % 7 = 6 is Sunday.
  EXPECT_EQ(Progress::GetDayText(0), "Monday");
  EXPECT_EQ(Progress::GetDayText(8), "Tuesday");
  EXPECT_EQ(Progress::GetDayText(13), "Sunday");

  EXPECT_EQ(Progress::GetStatText(Stat::Missions), "Orders");
  EXPECT_EQ(Progress::GetStatText(Stat::OtherIncome), "Other income");
  EXPECT_EQ(Progress::GetStatText(Stat::Total), "Total");
  // Keys are formed from the type's name, not its number.
  EXPECT_EQ(Progress::GetStatText(Stat::OtherExpenses), ".ProgressDayStat_OtherExpenses");
}

// Here stats is an object where a list is expected. Only that member falls back to empty, while
// day 2 is kept, and the whole stored text is copied unchanged to a second key so that nothing is
// lost.
TEST_F(ProgressTest, AnUnreadableMemberStartsFromItsDefaultAndTheRestIsKept) {
  test::LogCapture log;
  auto p = OpenWith(R"({"day":2,"stats":{"type":1}})");
  EXPECT_EQ(p->Day(), 2);
  EXPECT_TRUE(p->data->stats.empty());
  EXPECT_EQ(world.Committed("Progress.unreadable"), R"({"day":2,"stats":{"type":1}})");
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "stats"));
}

TEST_F(ProgressTest, OutOfRangeValuesReadClampedWithAWarning) {
  struct Case {
    const char* stored;
    int32_t day;
    int32_t time;
    std::vector<std::pair<Stat, int32_t>> stats;
    // A piece of the expected message, not all of it. With several bad entries in a record only
    // one of their warnings is looked for.
    const char* warning;  // null: none
  } cases[] = {
      {R"({"day":2,"time":900})", 2, 720, {}, "time 900"},
      {R"({"day":2,"time":-30})", 2, 0, {}, "time -30"},
      {R"({"day":-4,"time":10})", 0, 10, {}, "day -4"},
      {R"({"day":1,"stats":[{"type":7,"value":50},{"type":12,"value":1},{"type":-1,"value":2},)"
       R"({"type":2,"value":-40}]})",
       1,
       0,
       {{Stat::Parts, -40}},
       "unknown type 7"},
      {R"({"day":1,"stats":[{"type":2,"value":-40},{"type":1,"value":10},{"type":2,"value":-2}]})",
       1,
       0,
       {{Stat::Parts, -42}, {Stat::Cars, 10}},
       "added up"},
      {R"({"day":3,"time":720,"stats":[{"type":0,"value":5}]})",
       3,
       720,
       {{Stat::Missions, 5}},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The capture has to exist before the model opens, because the warnings come while the record
    // is read.
    test::LogCapture log;
    auto p = OpenWith(c.stored);
    EXPECT_EQ(p->Day(), c.day);
    EXPECT_EQ(p->TimeRaw(), c.time);
    // Copied into pairs so that one comparison covers types, values, count and order. Repeated
    // types merge at the place of the first: -40 and -2 become -42, ahead of Cars.
    std::vector<std::pair<Stat, int32_t>> stats;
    for (const auto& s : p->data->stats)
      stats.emplace_back(s.type, s.value);
    EXPECT_EQ(stats, c.stats);
    if (c.warning)
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
    else
      EXPECT_TRUE(log.messages.empty());
    // Reading writes nothing; the next change saves the clamped record.
    EXPECT_TRUE(world.Store().writes.empty());
  }
}

}  // namespace
