// The save on a disk that fails it: read-only, full, locked by another program, open in another
// copy of the game. Opening says why it cannot save; a failed commit keeps every change and the
// next commit writes it.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/storage/SqliteStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using engine::SaveFault;
using engine::SqliteStore;
namespace fs = std::filesystem;

// Runs `body` in a child process and returns its exit code (or 100 + the signal).
int InChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) _exit(body());
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

std::optional<std::string> ReadCommitted(const fs::path& file, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<std::string> result;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = ?1", -1, &stmt, nullptr);
    sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(stmt) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return result;
}

TEST(SqliteFaults, AReadOnlySaveWithLeftoverJournalFilesIsRefusedNotPlayedSilently) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  {
    auto store = SqliteStore::Open(file);
    ASSERT_TRUE(store->Ok());
    store->Set("Warehouse", "precious");
    ASSERT_TRUE(store->Flush());
    // Killed with the journal files left beside the save.
    ASSERT_EQ(InChild([&] {
                auto again = SqliteStore::Open(file);
                return again->Ok() ? 0 : 1;
              }),
              1)
        << "the first copy still has it open";
  }
  ASSERT_EQ(InChild([&] {
              auto store = SqliteStore::Open(file);
              store->Set("Warehouse", "newer");
              store->Flush();
              kill(getpid(), SIGKILL);
              return 0;
            }),
            100 + SIGKILL);
  // Root may write any file; the reader gives up those rights first so the file really is
  // read-only to it.
  chmod(dir.Path().c_str(), 0755);
  for (const char* name : {"save.db", "save.db-wal", "save.db-shm"})
    if (fs::exists(dir / name)) chmod((dir / name).c_str(), 0444);
  chmod((dir / "save.db.lock").c_str(), 0666);
  const int code = InChild([&] {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 10;
    test::LogCapture log;
    auto store = SqliteStore::Open(file);
    if (store->Ok()) return 1;
    if (store->OpenFault() != SaveFault::ReadOnly) return 2;
    if (!store->MovedAside().empty()) return 3;
    if (store->Set("Warehouse", "lost")) return 4;  // refuses writes rather than pretending
    return 0;
  });
  EXPECT_EQ(code, 0);
  chmod((dir / "save.db").c_str(), 0644);
  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store->Ok());
  EXPECT_EQ(store->Get("Warehouse"), "newer") << "the file was left exactly as it was";
}

TEST(SqliteFaults, ASecondCopyOfTheGameIsToldTheSaveIsInUse) {
  test::TempDir dir;
  auto first = SqliteStore::Open(dir / "save.db");
  ASSERT_TRUE(first->Ok());
  test::LogCapture log;
  auto second = SqliteStore::Open(dir / "save.db");
  EXPECT_FALSE(second->Ok());
  EXPECT_EQ(second->OpenFault(), SaveFault::InUse);
  EXPECT_TRUE(log.Has(engine::LogType::Error, {"another running copy"})) << log.All();
  // The lock goes with the first copy, however it ends.
  first.reset();
  EXPECT_TRUE(SqliteStore::Open(dir / "save.db")->Ok());
}

TEST(SqliteFaults, AFileHeldByAnotherProgramFailsCommitsAtOnceAndLosesNothing) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  auto store = SqliteStore::Open(file);
  ASSERT_TRUE(store->Ok());
  store->Set("Progress", "day 1");
  ASSERT_TRUE(store->Flush());

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  test::LogCapture log;
  store->Set("Progress", "day 2");
  store->Set("Warehouse", "cash 10");
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(store->Fault(), SaveFault::Locked);
  EXPECT_TRUE(store->Unsaved());
  EXPECT_EQ(store->Get("Progress"), "day 2") << "the game goes on with what it could not write";
  // Still locked at the next operation: told once in the log, not at every save.
  store->Set("Progress", "day 3");
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1) << log.All();

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  store->Set("Garage", "a car");
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->Fault(), SaveFault::None);
  EXPECT_FALSE(store->Unsaved());
  EXPECT_EQ(ReadCommitted(file, "Progress"), "day 3");
  EXPECT_EQ(ReadCommitted(file, "Warehouse"), "cash 10");
  EXPECT_EQ(ReadCommitted(file, "Garage"), "a car");
  EXPECT_EQ(store->FailedCommits(), 2);
}

TEST(SqliteFaults, AFileHeldAtStartIsToldAsLockedAndLeftAlone) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  sqlite3_exec(other,
               "PRAGMA journal_mode=WAL;"
               "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
               "INSERT INTO kv VALUES ('Warehouse', 'precious'); BEGIN IMMEDIATE;",
               nullptr, nullptr, nullptr);
  auto store = SqliteStore::Open(file);
  EXPECT_FALSE(store->Ok());
  EXPECT_EQ(store->OpenFault(), SaveFault::Locked);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(ReadCommitted(file, "Warehouse"), "precious");
}

TEST(SqliteFaults, AFullDiskKeepsTheChangesUntilThereIsRoomAgain) {
  test::TempDir dir;
  const fs::path file = dir / "save.db";
  // The child may let its files grow only a little: past that a write fails as on a full disk.
  const int code = InChild([&] {
    std::signal(SIGXFSZ, SIG_IGN);
    auto store = SqliteStore::Open(file);
    if (!store->Ok()) return 1;
    store->Set("Progress", "small");
    if (!store->Flush()) return 2;
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit old = limit;
    limit.rlim_cur = 64 * 1024;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
    const std::string big(200 * 1024, 'x');
    store->Set("Warehouse", big);
    store->Set("Progress", "after");
    if (store->Flush()) return 4;
    if (store->Fault() != SaveFault::DiskFull) return 5;
    if (store->Get("Warehouse") != big || store->Get("Progress") != "after") return 6;
    if (ReadCommitted(file, "Progress") != "small") return 7;
    setrlimit(RLIMIT_FSIZE, &old);  // room again
    store->Set("Jobs", "next operation");
    if (!store->Flush() || store->Fault() != SaveFault::None) return 8;
    if (ReadCommitted(file, "Warehouse") != big || ReadCommitted(file, "Progress") != "after")
      return 9;
    return 0;
  });
  EXPECT_EQ(code, 0);
}

}  // namespace
