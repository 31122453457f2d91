#include "engine/storage/RecordStore.h"

#include <gtest/gtest.h>

#include "engine/storage/MemoryStore.h"
#include "support/LogCapture.h"
#include "support/SampleRecords.h"

namespace {

using Progress = test::ProgressRecord;

TEST(MemoryStore, CrashDropsWhatWasNotFlushed) {
  engine::MemoryStore store;
  store.Set("Progress", "flushed");
  store.Flush();
  store.Set("Progress", "changed");
  store.Set("Jobs", "new");
  EXPECT_EQ(store.Get("Progress"), "changed");
  store.Crash();
  EXPECT_EQ(store.Get("Progress"), "flushed");
  EXPECT_EQ(store.Get("Jobs"), std::nullopt);
}

TEST(MemoryStore, FailAfterWritesDiesThereUntilRestart) {
  engine::MemoryStore store;
  store.FailAfterWrites(2);
  EXPECT_TRUE(store.Set("a", "1"));
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(store.Set("b", "2"));
  // The third write is where the process "dies": it and the unflushed "b" are gone, and the
  // store takes nothing more.
  EXPECT_FALSE(store.Set("c", "3"));
  EXPECT_FALSE(store.Flush());
  EXPECT_FALSE(store.Set("d", "4"));
  EXPECT_EQ(store.Get("b"), std::nullopt);
  EXPECT_EQ(store.WriteCount(), 2);

  store.Restart();
  EXPECT_EQ(store.Get("a"), "1");
  EXPECT_TRUE(store.Set("d", "4"));
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(store.Committed().size(), 2u);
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
  EXPECT_FALSE(engine::SaveRecord(store, "Progress", p));
}

TEST(RecordStore, MissingOrEmptyKeysGiveTheDefaultsAndWriteNothing) {
  engine::MemoryStore store;
  store.Set("Empty", "");
  store.Flush();
  Progress defaults;
  defaults.day = 1;
  test::LogCapture log;
  EXPECT_EQ(engine::LoadRecord(store, "Progress", defaults).day, 1);
  EXPECT_EQ(engine::LoadRecord(store, "Empty", defaults).day, 1);
  EXPECT_TRUE(log.messages.empty());
  EXPECT_EQ(store.Committed().size(), 1u);
}

TEST(RecordStore, UnreadableTextIsKeptAsideAndTheDefaultsAreUsed) {
  struct Case {
    const char* text;
    const char* fault;  // what the warning names
  };
  const Case cases[] = {
      {"{\"day\":3,\"time\":", "not valid JSON"},
      {"{\"day\":\"three\"}", "day"},
      {"{\"stats\":[{\"type\":2,\"value\":1.5}]}", "stats[0].value"},
      {"[1,2,3]", "expected an object"},
  };
  for (const Case& c : cases) {
    engine::MemoryStore store;
    store.Set("Progress", c.text);
    store.Flush();
    test::LogCapture log;
    Progress read = engine::LoadRecord<Progress>(store, "Progress");
    EXPECT_EQ(read.day, 0) << c.text;
    EXPECT_TRUE(read.stats.empty()) << c.text;
    // Nothing is lost: the text is kept (and flushed) under the backup key.
    EXPECT_EQ(store.Committed().at("Progress.unreadable"), c.text);
    EXPECT_EQ(store.Get("Progress"), c.text);
    EXPECT_TRUE(log.Has(engine::LogType::Warning, {"\"Progress\"", c.fault, "Progress.unreadable"}))
        << log.All();
  }
}

TEST(RecordStore, ASecondUnreadableTextNeverOverwritesTheFirstBackup) {
  engine::MemoryStore store;
  store.Set("Jobs", "first bad text");
  engine::LoadRecord<Progress>(store, "Jobs");
  store.Set("Jobs", "second bad text");
  engine::LoadRecord<Progress>(store, "Jobs");
  store.Set("Jobs", "third bad text");
  engine::LoadRecord<Progress>(store, "Jobs");
  EXPECT_EQ(store.Committed().at("Jobs.unreadable"), "first bad text");
  EXPECT_EQ(store.Committed().at("Jobs.unreadable.2"), "second bad text");
  EXPECT_EQ(store.Committed().at("Jobs.unreadable.3"), "third bad text");
}

TEST(RecordStore, ABackupThatCannotBeWrittenIsAnError) {
  engine::MemoryStore store;
  store.Set("Jobs", "bad text");
  store.Flush();
  store.FailAfterWrites(0);
  test::LogCapture log;
  EXPECT_EQ(engine::LoadRecord<Progress>(store, "Jobs").day, 0);
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"\"Jobs\"", "could not be copied"})) << log.All();
}

}  // namespace
