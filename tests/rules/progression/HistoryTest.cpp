// The days gone by: one entry per ended day, the last 365, under a key of its own, written by
// the facade's day change in the same commit; damaged or missing text reads safely.
#include "rules/progression/History.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>

#include "engine/storage/JsonRecord.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Progress.h"
#include "support/TestWorld.h"

namespace {

using Entry = History::Entry;
using Stat = Progress::StatType;

// Reduces entries to their day numbers, for checks where cash and profit do not matter.
std::vector<int32_t> DaysOf(const std::vector<Entry>& entries) {
  std::vector<int32_t> days;
  for (const Entry& e : entries)
    days.push_back(e.day);
  return days;
}

// The days from `from` up to but not including `to`, in ascending order: Range(5, 370) holds 365
// days.
std::vector<int32_t> Range(int32_t from, int32_t to) {
  std::vector<int32_t> days;
  for (int32_t d = from; d < to; ++d)
    days.push_back(d);
  return days;
}

class HistoryTest : public ::testing::Test {
 protected:
  // Opens a history on the given text as if the game stood on `day`. The text is flushed before
  // the write log is cleared, so the log afterwards holds just what the history itself writes.
  std::unique_ptr<History> OpenWith(const std::string& stored, int32_t day = 5) {
    world.Store().Set(History::KEY, stored);
    world.Store().Flush();
    world.Store().ClearWrites();
    return std::make_unique<History>(world.Store(), day);
  }
  test::TestWorld world;
};

TEST_F(HistoryTest, KeepsTheLastDaysUpToItsCapacityInOrder) {
  History history(world.Store(), 0);
  EXPECT_TRUE(history.Days().empty());
  EXPECT_TRUE(world.Store().writes.empty()) << "reading writes nothing";
  // 400 days go into 365 places, so days 0 to 34 drop out and day 35 becomes the first. Odd days
  // get a negative profit so that both signs are stored and read back.
  for (int32_t d = 0; d < 400; ++d)
    history.Record(Entry{d, 1000 + d, d % 2 ? -d : d});
  ASSERT_EQ(history.Days().size(), History::kCapacity);
  EXPECT_EQ(history.Days().front().day, 35);
  EXPECT_EQ(history.Days().back(), (Entry{399, 1399, -399}));
  // Last gives the newest entries, still oldest first. Asking for more than there are returns what
  // is kept, and asking for 0 returns nothing.
  EXPECT_EQ(DaysOf(history.Last(30)), Range(370, 400));
  EXPECT_EQ(history.Last(1000).size(), History::kCapacity);
  EXPECT_TRUE(history.Last(0).empty());

  // Compact, fields in order, and read back the same after a restart.
  const std::string text = world.Committed(History::KEY);
  EXPECT_EQ(text.substr(0, 48), R"({"days":[{"day":35,"cash":1035,"profit":-35},{"d)");
  History again(world.Store(), 400);
  EXPECT_EQ(again.Days(), history.Days());
}

TEST_F(HistoryTest, ADayRecordedAgainReplacesTheEntriesFromThatDayOn) {
  auto history = OpenWith(R"({"days":[{"day":1,"cash":10},{"day":2,"cash":20},{"day":3}]})");
  test::LogCapture log;
  // Day 2 replaces its old entry and also drops day 3, so the days stay ascending with the new
  // entry at the end. Day 1 shows a profit of 0 because its text has no profit member.
  history->Record(Entry{2, 99, 5});
  EXPECT_EQ(history->Days(), (std::vector<Entry>{{1, 10, 0}, {2, 99, 5}}));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "day 2 is recorded again"));
}

TEST_F(HistoryTest, DamagedOrMissingTextReadsSafelyWithAWarning) {
  std::string overfull = R"({"days":[)";
  // Days 0 to 369, five more than the capacity, so the oldest five must go and 5 to 369 remain.
  for (int d = 0; d < 370; ++d)
    overfull += (d ? "," : "") + std::string(R"({"day":)") + std::to_string(d) + "}";
  overfull += "]}";
  struct Case {
    const char* name;
    std::string stored;
    // The day the game stands on when the history is opened. It decides whether empty text is
    // normal: on day 0 there is nothing to miss, on day 8 it earns a warning, which counts days
    // from 1 and so says day 9.
    int32_t day;
    // The days expected after loading: sorted, without negative days, and with a repeated day kept
    // once. Of 4, 2, -1, 2, 3 that leaves 2, 3, 4.
    std::vector<int32_t> days;
    const char* warning;  // null: none
  } cases[] = {
      {"a new game", "", 0, {}, nullptr},
      {"a save from before the history", "", 8, {}, "missing on day 9"},
      {"not JSON", "{\"days\":[{\"day\":", 8, {}, "unreadable"},
      {"a member of the wrong type", R"({"days":{"day":1}})", 8, {}, "unreadable"},
      {"out of order, repeated, negative",
       R"({"days":[{"day":4},{"day":2,"cash":1},{"day":-1},{"day":2,"cash":7},{"day":3}]})",
       8,
       {2, 3, 4},
       "5 entries read, 3 kept"},
      {"more than the capacity", overfull, 400, Range(5, 370), "370 entries read, 365 kept"},
      {"clean", R"({"days":[{"day":0},{"day":1}],"extra":true})", 2, {0, 1}, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each row, because a row without a warning requires that nothing at all was
    // logged.
    test::LogCapture log;
    auto history = OpenWith(c.stored, c.day);
    EXPECT_EQ(DaysOf(history->Days()), c.days);
    if (c.warning)
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning));
    else
      EXPECT_TRUE(log.messages.empty());
  }
  // The repeated day kept the later entry; unreadable text was kept aside, not lost.
  auto history = OpenWith(R"({"days":[{"day":2,"cash":1},{"day":2,"cash":7}]})");
  EXPECT_EQ(history->Days().at(0).cash, 7);
  // The rows share one world, and two of them had unreadable text. The copy still holds the first
  // of the two, so a later one does not overwrite it.
  EXPECT_EQ(world.Committed("History.unreadable"), "{\"days\":[{\"day\":");
}

TEST_F(HistoryTest, TheDayChangeRecordsTheEndedDayInTheSameCommit) {
  world.Init();
  GameData::warehouse().SetMoney(Money::Type::Cash, 4200);
  GameData::progress().AddStat(Stat::Cars, 3000);
  GameData::progress().AddStat(Stat::Parts, -700);
  GameData::progress().ChangeTime(300);
  // The log and the commit count are taken after the bookings above, so that just the day change
  // is measured.
  world.Store().ClearWrites();
  const int commits = world.Store().CommitCount();
  GameData::ChangeDay();
  EXPECT_EQ(world.Store().CommitCount(), commits + 1);
  // Both keys in the one commit (their order within it does not matter).
  std::vector<std::string> keys = world.Store().WrittenKeys();
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"History", "Progress"}));
  // The profit is the sum of the day's stats, 3000 - 700 = 2300. The cash stays at the 4200 set
  // above, because AddStat books an amount without moving money.
  EXPECT_EQ(GameData::history().Days(), (std::vector<Entry>{{0, 4200, 2300}}));

  // A day with nothing booked has a profit of 0; the cash is what the day ended with.
  GameData::Rent(Money::Cash(200));
  GameData::ChangeDay();
  // Rent takes 200 from the 4200 and books it as -200 on day 1. The 2300 of day 0 is not carried
  // over into this profit.
  EXPECT_EQ(GameData::history().Days().back(), (Entry{1, 4000, -200}));
  // Both entries must come back from the store, which shows that each day change saved its own.
  world.Restart();
  EXPECT_EQ(DaysOf(GameData::history().Days()), (std::vector<int32_t>{0, 1}));
}

}  // namespace
