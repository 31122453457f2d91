/*
 * Checks how keyed text records behave across flushes, failed commits, crashes and damaged text,
 * with a store in memory in place of a file. Most tests set values, flush, then compare Get, which
 * sees pending changes, with Committed, which holds what a commit has written. Records go in
 * through SaveRecord as compact JSON and come back through LoadRecord, which copies unreadable
 * text to a backup key and mends the original. Faults are switched on before the flush or load
 * they are meant to hit, so the order of calls matters in each test.
 */
#include "engine/storage/RecordStore.h"

#include <gtest/gtest.h>

#include "engine/storage/MemoryStore.h"
#include "support/LogCapture.h"
#include "support/SampleRecords.h"

namespace {

using Progress = test::ProgressRecord;

// A record with a text member, used to show what a bad byte does inside a string. Fields hands the
// visitor each JSON key with a reference to its member, so the visitor can read the member or fill
// it.
struct Named {
  std::string id;
  int32_t cash = 0;
  template <class V>
  void Fields(V& v) {
    v("id", id);
    v("cash", cash);
  }
};

TEST(MemoryStore, CrashDropsWhatWasNotFlushed) {
  engine::MemoryStore store;
  store.Set("Progress", "flushed");
  store.Flush();
  store.Set("Progress", "changed");
  store.Set("Jobs", "new");
  EXPECT_EQ(store.Get("Progress"), "changed");
  // The crash throws away pending changes: "Progress" goes back to its flushed value, and "Jobs"
  // was never flushed, so it is gone.
  store.Crash();
  EXPECT_EQ(store.Get("Progress"), "flushed");
  EXPECT_EQ(store.Get("Jobs"), std::nullopt);
}

TEST(MemoryStore, FailAfterWritesDiesThereUntilRestart) {
  engine::MemoryStore store;
  store.FailAfterWrites(2);
  EXPECT_TRUE(store.Set("a", "1"));
  EXPECT_TRUE(store.Flush());
  // The commit writes "b" (the second write), then dies at "c" (the third): nothing of it is
  // committed, and the store takes nothing more.
  store.Set("b", "2");
  store.Set("c", "3");
  EXPECT_FALSE(store.Flush());
  store.Set("d", "4");
  EXPECT_FALSE(store.Flush());
  store.Crash();
  EXPECT_EQ(store.Get("b"), std::nullopt);
  // The count takes in "b", although its commit died and "b" is not committed.
  EXPECT_EQ(store.WriteCount(), 2);

  store.Restart();
  EXPECT_EQ(store.Get("a"), "1");
  EXPECT_TRUE(store.Set("d", "4"));
  EXPECT_TRUE(store.Flush());
  // The two are "a" and "d". The changes pending at the crash are not tried again after the
  // restart.
  EXPECT_EQ(store.Committed().size(), 2u);
}

TEST(KeyValueStore, AFailedCommitKeepsEveryChangeAndTheNextCommitWritesThem) {
  engine::MemoryStore store;
  store.Set("Progress", "day 1");
  ASSERT_TRUE(store.Flush());
  store.FailCommits(engine::SaveFault::DiskFull);
  test::LogCapture log;
  {
    engine::KeyValueStore::Transaction operation(store);
    store.Set("Progress", "day 2");
    store.Set("Warehouse", "cash 5");
    // Inside the transaction this flush writes nothing. The commit is tried as `operation` leaves
    // its scope, so the failure is read from Fault() and not from a return value.
    store.Flush();
  }
  EXPECT_EQ(store.Fault(), engine::SaveFault::DiskFull);
  EXPECT_TRUE(store.Unsaved());
  EXPECT_EQ(store.Get("Warehouse"), "cash 5");
  EXPECT_EQ(store.Committed().at("Progress"), "day 1");
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"disk is full"})) << log.All();

  store.FailCommits(engine::SaveFault::None);
  // The next commit carries this new key together with the two changes held back by the failed
  // one.
  store.Set("Jobs", "one");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.Fault(), engine::SaveFault::None);
  EXPECT_FALSE(store.Unsaved());
  EXPECT_EQ(store.Committed().at("Progress"), "day 2");
  EXPECT_EQ(store.Committed().at("Warehouse"), "cash 5");
  // A good commit clears Fault() but does not set this count back to zero.
  EXPECT_EQ(store.FailedCommits(), 1);
}

TEST(KeyValueStore, ARecordSavedManyTimesInATransactionIsWrittenOnceAsItEnds) {
  auto progress = std::make_shared<Progress>();
  engine::MemoryStore store;
  {
    engine::KeyValueStore::Transaction operation(store);
    for (int day = 1; day <= 5; ++day) {
      progress->day = day;
      engine::SaveRecord(store, "Progress", progress);
    }
    // Five saves have written nothing so far, yet Get already gives the latest state, day 5.
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_EQ(store.Get("Progress"), R"({"day":5,"time":0,"stats":[]})");
  }
  EXPECT_EQ(store.WriteCount(), 1);
  EXPECT_EQ(store.Committed().at("Progress"), R"({"day":5,"time":0,"stats":[]})");
  // Changed after its commit, the record is not written again until it is saved again.
  progress->day = 9;
  // Another key gives the flush something to commit. If the record were still waiting to be
  // written, day 9 would go out with it here.
  store.Set("Other", "x");
  store.Flush();
  EXPECT_EQ(store.Committed().at("Progress"), R"({"day":5,"time":0,"stats":[]})");
}

TEST(RecordStore, SaveWritesCompactJsonAndFlushes) {
  engine::MemoryStore store;
  Progress p;
  p.day = 3;
  p.time = 125;
  p.stats.push_back({2, -150});
  ASSERT_TRUE(engine::SaveRecord(store, "Progress", p));
  store.Crash();  // what was saved was also flushed
  EXPECT_EQ(store.Get("Progress"), R"({"day":3,"time":125,"stats":[{"type":2,"value":-150}]})");

  Progress back = engine::LoadRecord<Progress>(store, "Progress");
  EXPECT_EQ(back.day, 3);
  ASSERT_EQ(back.stats.size(), 1u);
  EXPECT_EQ(back.stats[0].value, -150);

  // A save into a dead store reports the failure.
  store.FailAfterWrites(0);
  p.day = 4;
  // No more writes are allowed by now, so the commit behind this save fails.
  EXPECT_FALSE(engine::SaveRecord(store, "Progress", p));
}

TEST(RecordStore, MissingOrEmptyKeysGiveTheDefaultsAndWriteNothing) {
  engine::MemoryStore store;
  // Empty text counts as no record rather than as damaged JSON, so it brings neither a warning nor
  // a backup key.
  store.Set("Empty", "");
  store.Flush();
  Progress defaults;
  // Day 1 differs from the type's own 0, so reading 1 back proves that the passed defaults were
  // used.
  defaults.day = 1;
  test::LogCapture log;
  EXPECT_EQ(engine::LoadRecord(store, "Progress", defaults).day, 1);
  EXPECT_EQ(engine::LoadRecord(store, "Empty", defaults).day, 1);
  EXPECT_TRUE(log.messages.empty());
  // The one key is "Empty" itself: the two loads added neither a "Progress" nor a backup.
  EXPECT_EQ(store.Committed().size(), 1u);
}

TEST(RecordStore, DamagedMembersFallBackAloneTheTextIsKeptAndTheKeyMended) {
  struct Case {
    const char* text;
    const char* fault;  // what the warning names
    int32_t day;        // what is kept of the rest
    size_t stats;
  };
  // A bad member loses only itself. The value 1.5 falls back but its entry stays, so one entry is
  // counted; the entry 7 is not an object and is dropped, which leaves one of two. A day of
  // 99999999999 does not fit in 32 bits and is held at 2147483647, still with a warning.
  const Case cases[] = {
      {"{\"day\":3,\"time\":", "not valid JSON", 0, 0},
      {"[1,2,3]", "expected an object", 0, 0},
      {"{\"day\":\"three\",\"time\":5,\"stats\":[{\"type\":2,\"value\":1}]}", "day", 0, 1},
      {"{\"day\":3,\"stats\":[{\"type\":2,\"value\":1.5}]}", "stats[0].value", 3, 1},
      {"{\"day\":3,\"stats\":[7,{\"type\":1}]}", "stats[0]", 3, 1},
      {"{\"day\":3,\"stats\":{}}", "stats", 3, 0},
      {"{\"day\":99999999999}", "day", 2147483647, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::MemoryStore store;
    store.Set("Progress", c.text);
    store.Flush();
    test::LogCapture log;
    Progress read = engine::LoadRecord<Progress>(store, "Progress");
    EXPECT_EQ(read.day, c.day);
    EXPECT_EQ(read.stats.size(), c.stats);
    // Nothing is lost: the text is kept (and flushed) under the backup key, and the key now
    // holds what was read, so the next start finds it readable.
    EXPECT_EQ(store.Committed().at("Progress.unreadable"), c.text);
    EXPECT_EQ(store.Committed().at("Progress"), engine::json::ToJson(read));
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"\"Progress\"", c.fault, "Progress.unreadable"}))
        << log.All();
  }
}

TEST(RecordStore, ABadByteInOneStringKeepsTheRestOfTheRecord) {
  engine::MemoryStore store;
  // The byte 0xFF never occurs in UTF-8. Only the member that holds it is lost; the day and time
  // before it are read as usual.
  store.Set("Jobs", "{\"day\":41,\"time\":600,\"stats\":[{\"type\":\"\xff\"}]}");
  store.Flush();
  test::LogCapture log;
  Progress read = engine::LoadRecord<Progress>(store, "Jobs");
  EXPECT_EQ(read.day, 41);
  EXPECT_EQ(read.time, 600);
  EXPECT_TRUE(log.Has(engine::LogType::Warning, {"stats[0].type"})) << log.All();

  store.Set("Named", "{\"id\":\"door\xc3\",\"cash\":114858}");
  Named named = engine::LoadRecord<Named>(store, "Named");
  EXPECT_EQ(named.cash, 114858);
  // 0xC3 opens a two-byte sequence that the closing quote cannot complete. It is replaced by
  // U+FFFD, which is EF BF BD in UTF-8, and the rest of the string stays.
  EXPECT_EQ(named.id, "door\xEF\xBF\xBD");
  EXPECT_TRUE(log.Has(engine::LogType::Warning, {"\"Named\"", "id", "not UTF-8"})) << log.All();
}

TEST(RecordStore, TheSameDamagedTextIsKeptOnceADifferentOneBesideIt) {
  engine::MemoryStore store;
  // Each round acts as a start that finds damaged text. The second repeats the first text and adds
  // no copy; the third differs, so it goes under the next free name, ending in ".2".
  for (const char* text : {"first bad text", "first bad text", "second bad text"}) {
    store.Set("Jobs", text);
    store.Flush();
    engine::LoadRecord<Progress>(store, "Jobs");
  }
  EXPECT_EQ(store.Committed().at("Jobs.unreadable"), "first bad text");
  EXPECT_EQ(store.Committed().at("Jobs.unreadable.2"), "second bad text");
  EXPECT_EQ(store.Committed().count("Jobs.unreadable.3"), 0u);
  // Mended at the first start, the key starts the next ones without a copy or a warning.
  test::LogCapture log;
  engine::LoadRecord<Progress>(store, "Jobs");
  EXPECT_TRUE(log.messages.empty()) << log.All();
}

TEST(RecordStore, ABackupThatCannotBeWrittenYetIsKeptForTheNextCommit) {
  engine::MemoryStore store;
  store.Set("Jobs", "bad text");
  store.Flush();
  store.FailCommits(engine::SaveFault::DiskFull);
  EXPECT_EQ(engine::LoadRecord<Progress>(store, "Jobs").day, 0);
  EXPECT_EQ(store.Committed().count("Jobs.unreadable"), 0u);
  store.FailCommits(engine::SaveFault::None);
  // Nothing is set between the load and this flush: the backup made by the load was still pending
  // and is written now.
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.Committed().at("Jobs.unreadable"), "bad text");
}

}  // namespace
