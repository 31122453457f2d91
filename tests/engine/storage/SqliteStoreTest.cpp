/*
 * Checks the store kept in a SQLite file, on real files in a temporary directory, and the choice
 * of the data directory. The tests look at a save through the store's own Get, through a second
 * connection that sees only committed rows, and as raw bytes. Child processes show what is left on
 * disk after a sudden end. Damage and locks are put in place before Open, because that is where
 * the store decides to move a file aside or to leave it alone.
 */
#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::SqliteStore;
namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are, so copies can be compared exactly. A file that cannot
// be opened gives an empty string.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are handed over before
  // the caller opens the file again.
  std::ofstream(file, std::ios::binary) << bytes;
}

// Runs `body` in a child process that ends without any clean-up (no destructors, no atexit),
// the way a killed game would. Returns the child's exit status.
int InChild(const std::function<int()>& body) {
  pid_t pid = fork();
  // The child must not return into the test runner. Failed expectations in it would not reach the
  // parent, so `body` reports through its return value.
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  // This is the raw wait status, so callers need WIFSIGNALED, WIFEXITED and WEXITSTATUS to take it
  // apart.
  return status;
}

// What another connection to the file sees (only committed data).
std::optional<std::string> ReadCommitted(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> result;
  // Opening read-only does not create a missing database; the result is then nullopt, as for a key
  // with no row.
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The column text belongs to the statement, so it has to be copied into `result` before this
    // call.
    sqlite3_finalize(stmt);
  }
  // Closed after a failed open too, since SQLite can hand back a handle that still needs
  // releasing.
  sqlite3_close(db);
  return result;
}

TEST(SqliteStore, FlushedWritesSurviveAKilledProcessAndUnflushedOnesDoNot) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";

  // Killed right after a flush: the flushed value is there, the later unflushed one is not.
  int status = InChild([&] {
    auto store = SqliteStore::Open(file);
    if (!store->Ok() || !store->Set("Progress", "{\"day\":3}") || !store->Flush()) return 1;
    store->Set("Garage", "unflushed");
    // SIGKILL cannot be caught, so no clean-up runs in the child. A failed setup returns 1 above
    // and shows up as a normal exit, which the check on the signal tells apart.
    kill(getpid(), SIGKILL);
    return 2;
  });
  ASSERT_TRUE(WIFSIGNALED(status));

  // Ended without closing and without a flush: nothing of it is kept.
  status = InChild([&] {
    auto store = SqliteStore::Open(file);
    if (!store->Ok()) return 1;
    store->Set("Progress", "{\"day\":4}");
    store->Set("Jobs", "unflushed too");
    return 0;  // _exit: the store is never closed
  });
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0);

  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store->Ok());
  EXPECT_EQ(store->Get("Progress"), "{\"day\":3}");
  EXPECT_EQ(store->Get("Garage"), std::nullopt);
  EXPECT_EQ(store->Get("Jobs"), std::nullopt);
  // Files left by a killed process are not taken for a corrupt save.
  EXPECT_TRUE(store->MovedAside().empty());
}

TEST(SqliteStore, WalModeAndNothingCommittedBeforeFlush) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store->Ok());

  ASSERT_TRUE(store->Set("Settings", "{\"music\":false}"));
  EXPECT_EQ(store->Get("Settings"), "{\"music\":false}");  // our own reads see it at once
  EXPECT_EQ(ReadCommitted(file, "Settings"), std::nullopt);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(ReadCommitted(file, "Settings"), "{\"music\":false}");

  // An upsert replaces the value; an empty value and an empty key are ordinary strings.
  ASSERT_TRUE(store->Set("Settings", "{}"));
  ASSERT_TRUE(store->Set("Empty", std::string_view()));
  ASSERT_TRUE(store->Set(std::string_view(), "no name"));
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(store->Get("Settings"), "{}");
  EXPECT_EQ(store->Get("Empty"), "");
  EXPECT_EQ(store->Get(""), "no name");
  EXPECT_TRUE(store->Flush()) << "a flush with nothing to write is fine";

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  // WAL mode is recorded in the database file, so a new connection reports it without having set
  // it.
  sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

TEST(SqliteStore, TransactionMakesSeveralSavesOneCommit) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  auto store = SqliteStore::Open(file);
  // Later counts are compared with this one, so the test does not depend on what Open itself may
  // commit.
  int before = store->CommitCount();
  {
    engine::KeyValueStore::Transaction outer(*store);
    store->Set("Warehouse", "w");
    // Reports success although nothing is committed yet; the commit waits for the outer
    // transaction to end.
    EXPECT_TRUE(store->Flush());
    {
      engine::KeyValueStore::Transaction inner(*store);
      store->Set("Jobs", "j");
      store->Flush();
    }
    // The end of the inner transaction commits nothing. Only the outermost one does, which makes
    // one commit out of two saves.
    EXPECT_TRUE(store->InTransaction());
    EXPECT_EQ(ReadCommitted(file, "Warehouse"), std::nullopt);
    EXPECT_EQ(store->CommitCount(), before);
  }
  EXPECT_EQ(store->CommitCount(), before + 1);
  EXPECT_EQ(ReadCommitted(file, "Warehouse"), "w");
  EXPECT_EQ(ReadCommitted(file, "Jobs"), "j");
}

TEST(SqliteStore, CorruptFilesAreMovedAsideKeptAndReplaced) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  const std::string garbage = "this is not a database, it is a shopping list\n";

  for (int round = 1; round <= 2; ++round) {
    // Overwrites the working save left by the round before. The round number makes the two damaged
    // files differ, so a mixed-up copy would be noticed.
    WriteBytes(file, garbage + std::to_string(round));
    test::LogCapture log;
    auto store = SqliteStore::Open(file);
    ASSERT_TRUE(store->Ok());
    const fs::path aside = file.string() + ".corrupt-" + std::to_string(round);
    EXPECT_EQ(store->MovedAside(), aside);
    // The earlier copy is never overwritten: each round keeps its own bytes.
    EXPECT_TRUE(ReadBytes(aside) == garbage + std::to_string(round));
    EXPECT_TRUE(log.Has(engine::LogType::Error, {"unreadable", aside.string()})) << log.All();
    // The new store works and is empty.
    EXPECT_EQ(store->Get("Warehouse"), std::nullopt);
    EXPECT_TRUE(store->Set("Warehouse", "fresh") && store->Flush());
  }
}

TEST(SqliteStore, DamagedPagesBehindAGoodHeaderCountAsCorrupt) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = SqliteStore::Open(file);
    // 200 values of 300 bytes make 60,000 bytes, well over the 16,384 that the file must exceed
    // below.
    for (int i = 0; i < 200; ++i)
      store->Set("key" + std::to_string(i), std::string(300, 'x'));
    ASSERT_TRUE(store->Flush());
  }
  // Fold the log into the main file, then scribble over the pages after the first.
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // Leaving WAL mode puts the whole database in the one file, so the bytes read next are complete
  // and no log is left to restore the damaged pages.
  sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE); PRAGMA journal_mode=DELETE", nullptr, nullptr,
               nullptr);
  sqlite3_close(db);
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 16384u);
  // Starting at 4096 spares the header at the front of the file, and a step of 7 reaches every
  // later page. Each byte gets the low eight bits of i * 31: 0 at 4096, and 217 at 4103, where the
  // product is 127193.
  for (size_t i = 4096; i < bytes.size(); i += 7)
    bytes[i] = static_cast<char>(i * 31);
  WriteBytes(file, bytes);

  test::LogCapture log;
  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store->Ok());
  EXPECT_FALSE(store->MovedAside().empty()) << log.All();
  // Compared inside EXPECT_TRUE so that a failure does not print both files in full.
  EXPECT_TRUE(ReadBytes(store->MovedAside()) == bytes) << "the damaged file is kept as it was";
  EXPECT_EQ(store->Get("key1"), std::nullopt);
}

TEST(SqliteStore, ABusyFileIsLeftAloneNotMovedAside) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  // Another program holds the file locked while we start.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // The table and the "Warehouse" row are committed at once, each by its own statement. The
  // transaction opened after them stays open and holds the lock, with the row "x" still
  // uncommitted.
  sqlite3_exec(other,
               "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
               "INSERT INTO kv VALUES ('Warehouse', 'precious');"
               "BEGIN EXCLUSIVE; INSERT INTO kv VALUES ('x', 'y');",
               nullptr, nullptr, nullptr);

  test::LogCapture log;
  auto store = SqliteStore::Open(file);
  EXPECT_FALSE(store->Ok());
  EXPECT_TRUE(store->MovedAside().empty());
  EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
  EXPECT_GE(log.Count(engine::LogType::Error), 1);
  // A store that could not open refuses writes rather than pretending to save.
  EXPECT_FALSE(store->Set("Warehouse", "lost"));
  EXPECT_FALSE(store->Flush());

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // With the lock gone the same file opens normally, and its committed row shows that the failed
  // start did not harm it.
  auto later = SqliteStore::Open(file);
  ASSERT_TRUE(later->Ok());
  EXPECT_EQ(later->Get("Warehouse"), "precious");
}

// Sets an environment variable for the length of a scope and puts the earlier state back at its
// end. An empty value removes the variable, so a test case can write "" for one that is not set.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before the change, because the text that getenv points to may not
    // outlast a setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value.empty()) {
      unsetenv(name);
    } else {
      setenv(name, value.c_str(), 1);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals used here
  // do.
  const char* name_;
  // Empty when the variable did not exist, which is different from existing with empty text: the
  // destructor removes it in the first case and restores it in the second.
  std::optional<std::string> old_;
};

TEST(ResolveDataDir, CommandLineThenEnvironmentThenXdgThenHome) {
  test::TempDir dir;
  const std::string cli = (dir / "cli").string();
  const std::string env = (dir / "env").string();
  const std::string xdg = (dir / "xdg").string();
  const std::string home = (dir / "home").string();
  struct Case {
    std::string commandLine, spannerDir, xdgHome;
    fs::path expected;
  };
  // Each row drops the source that won the row before, so the next one in order has to decide. The
  // first two are used as given, while the last two get a subdirectory added.
  const Case cases[] = {
      {cli, env, xdg, cli},
      {"", env, xdg, env},
      {"", "", xdg, fs::path(xdg) / "SpannerStreet"},
      {"", "", "", fs::path(home) / ".local" / "share" / "SpannerStreet"},
  };
  // Points HOME into the temporary directory, so the last row does not create anything in the real
  // home.
  ScopedEnv homeVar("HOME", home);
  for (const Case& c : cases) {
    ScopedEnv spanner("SPANNER_DATA_DIR", c.spannerDir);
    ScopedEnv xdgVar("XDG_DATA_HOME", c.xdgHome);
    EXPECT_EQ(engine::ResolveDataDir(c.commandLine), c.expected);
    // The test never makes these directories itself, so this shows that ResolveDataDir creates the
    // path, with its missing parents, as well as choosing it.
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.expected;
  }
}

}  // namespace
