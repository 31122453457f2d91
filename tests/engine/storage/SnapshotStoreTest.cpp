/*
 * Checks a store that keeps all its keys in one text held by a medium. The store reads that text
 * when it is built, answers Get from its own memory, and hands the whole text to the medium in one
 * write per commit. The fake medium outlives the stores built on it, so building a second store
 * acts as the next start. Its two switches refuse a write or the keeping aside of bad text, to
 * show that the old text and the pending changes both survive.
 */
#include "engine/storage/SnapshotStore.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/LogCapture.h"

namespace {

using engine::SnapshotStore;

// A medium in memory that can refuse writes, as a full browser storage does.
struct FakeMedium : SnapshotStore::Medium {
  std::optional<std::string> text;
  std::vector<std::string> keptAside;
  bool refuse = false;
  bool refuseAside = false;
  int writes = 0;

  std::optional<std::string> Read() override { return text; }
  bool Write(std::string_view t) override {
    // Counted before the refusal is looked at, so a refused attempt counts too.
    ++writes;
    if (refuse) return false;
    text = std::string(t);
    return true;
  }
  bool KeepAside(std::string_view t) override {
    if (refuseAside) return false;
    keptAside.emplace_back(t);
    return true;
  }
};

TEST(SnapshotStore, AFlushWritesEveryKeyInOneTextThatTheNextStartReads) {
  FakeMedium medium;
  {
    SnapshotStore store(medium);
    store.Set("Settings", R"({"music":true,"language":10})");
    store.Set("Progress", "{\"day\":3}");
    EXPECT_EQ(medium.writes, 0) << "nothing is written before the flush";
    ASSERT_TRUE(store.Flush());
    store.Set("Progress", "{\"day\":4}");  // set but never flushed: a closed tab loses it
  }
  // Still one write after the store is gone: its destructor does not flush the later change.
  EXPECT_EQ(medium.writes, 1);
  SnapshotStore again(medium);
  EXPECT_EQ(again.Get("Settings"), R"({"music":true,"language":10})");
  EXPECT_EQ(again.Get("Progress"), "{\"day\":3}");
  EXPECT_FALSE(again.Get("Garage").has_value());
}

TEST(SnapshotStore, ATransactionWritesOnceAtItsEnd) {
  FakeMedium medium;
  SnapshotStore store(medium);
  {
    engine::KeyValueStore::Transaction transaction(store);
    store.Set("Warehouse", "{}");
    store.Flush();
    store.Set("Progress", "{}");
    store.Flush();
    EXPECT_EQ(medium.writes, 0);
  }
  EXPECT_EQ(medium.writes, 1);
  EXPECT_EQ(SnapshotStore::Decode(*medium.text)->size(), 2u);
}

TEST(SnapshotStore, ARefusedWriteKeepsTheChangesForTheNextFlushAndTheOldTextIntact) {
  FakeMedium medium;
  SnapshotStore store(medium);
  store.Set("Settings", "old");
  ASSERT_TRUE(store.Flush());
  const std::string before = *medium.text;

  medium.refuse = true;
  store.Set("Settings", "new");
  test::LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"could not be saved"}));
  EXPECT_EQ(store.Fault(), engine::SaveFault::DiskFull);
  EXPECT_EQ(*medium.text, before);
  EXPECT_EQ(store.Get("Settings"), "new") << "the game goes on with what it set";
  EXPECT_EQ(store.Committed().at("Settings"), "old");

  medium.refuse = false;
  // No Set comes before this flush; the refused change is still pending and goes out now.
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(SnapshotStore(medium).Get("Settings"), "new");
}

TEST(SnapshotStore, AnUnreadableTextIsKeptAsideAndTheGameStartsEmpty) {
  // In order: no JSON at all, JSON that is not an object, an object with a value that is not a
  // string, and an object that is never closed.
  const std::string cases[] = {"not json", "[1,2]", R"({"Settings":5})", R"({"a":"b")"};
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    FakeMedium medium;
    medium.text = text;
    test::LogCapture log;
    SnapshotStore store(medium);
    EXPECT_TRUE(store.StartedFromUnreadable());
    EXPECT_TRUE(store.Committed().empty());
    ASSERT_EQ(medium.keptAside.size(), 1u);
    EXPECT_EQ(medium.keptAside[0], text);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
  }
}

TEST(SnapshotStore, AnUnreadableTextThatCannotBeKeptAsideIsNeverWrittenOver) {
  FakeMedium medium;
  medium.text = "{broken";
  medium.refuseAside = true;
  test::LogCapture log;
  SnapshotStore store(medium);
  store.Set("Settings", "{}");
  EXPECT_FALSE(store.Flush());
  // The medium would accept a write here. The store holds back by itself, because the medium has
  // the only copy of the unreadable text.
  EXPECT_EQ(store.Fault(), engine::SaveFault::ReadOnly);
  EXPECT_EQ(medium.text, "{broken");
  EXPECT_EQ(store.Get("Settings"), "{}") << "the game still plays";
}

TEST(SnapshotStore, ValuesWithQuotesNewlinesAndNonLatinTextRoundTrip) {
  FakeMedium medium;
  // The value is JSON already, with escaped quotes, a real newline, a tab and Cyrillic letters, so
  // it must be escaped once more inside the store's own text.
  const std::string value = "{\"name\":\"Гараж \\\"7\\\"\"}\n\ttab";
  {
    SnapshotStore store(medium);
    store.Set("Garage", value);
    store.Set("", "empty key");
    ASSERT_TRUE(store.Flush());
  }
  SnapshotStore again(medium);
  EXPECT_EQ(again.Get("Garage"), value);
  EXPECT_EQ(again.Get(""), "empty key");
  EXPECT_FALSE(again.StartedFromUnreadable());
}

}  // namespace
