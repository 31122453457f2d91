#include "engine/storage/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string SqliteMessage(sqlite3* db) {
  return db ? sqlite3_errmsg(db) : "out of memory";
}

// Binds text; an empty view may have no data pointer, which SQLite would bind as NULL.
int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  return sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(),
                           static_cast<int>(text.size()), SQLITE_STATIC);
}

// The first 16 bytes of every SQLite database file.
bool LooksLikeDatabase(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;  // a new file is fine
  auto size = std::filesystem::file_size(file, ec);
  if (ec) return false;
  if (size == 0) return true;
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  char header[16] = {};
  size_t n = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  return n == sizeof header &&
         std::string_view(header, 16) == std::string_view("SQLite format 3\0", 16);
}

SaveFault FaultOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return SaveFault::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
      return SaveFault::ReadOnly;
    default:
      return SaveFault::Failed;
  }
}

// How long opening may wait for another program to let go of the file. Play never waits.
constexpr int kOpenBusyMs = 300;

}  // namespace

SaveFault SqliteStore::Classify() const {
  // The error of the failing system call: SQLite's record of it, else what is still in errno
  // (cleared before each write), else a look at the free space.
  const int lastErrno = errno;
  if (!db_) return SaveFault::Failed;
  const int code = sqlite3_extended_errcode(db_) & 0xff;
  int system = sqlite3_system_errno(db_);
  if (system == 0) system = lastErrno;
  if (system == 0 && code == SQLITE_IOERR) {
    struct statvfs fs {};
    const std::filesystem::path dir = file_.has_parent_path() ? file_.parent_path() : ".";
    if (statvfs(dir.c_str(), &fs) == 0 &&
        static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize < uint64_t{1024} * 1024)
      return SaveFault::DiskFull;
  }
  switch (code) {
    case SQLITE_FULL:
      return SaveFault::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return SaveFault::Locked;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return SaveFault::ReadOnly;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return FaultOfErrno(system);
    default:
      return SaveFault::Failed;
  }
}

bool SqliteStore::LockFile() {
  // One running copy per save: the lock is the operating system's, so it ends with the process
  // however that ends.
  std::filesystem::path lock = file_;
  lock += ".lock";
  lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (lockFd_ < 0 && errno == EACCES) lockFd_ = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC);
  if (lockFd_ < 0) {
    openFault_ = FaultOfErrno(errno);
    Log::Error("cannot open the save's lock file " + lock.string() + ": " +
               std::generic_category().message(errno));
    return false;
  }
  if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    openFault_ = error == EWOULDBLOCK ? SaveFault::InUse : FaultOfErrno(error);
    Log::Error(error == EWOULDBLOCK
                   ? "save store " + file_.string() + " is in use by another running copy"
                   : "cannot lock the save " + file_.string() + ": " +
                         std::generic_category().message(error));
    ::close(lockFd_);
    lockFd_ = -1;
    return false;
  }
  return true;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::filesystem::path& file) {
  auto store = OpenLocked(file);
  // A store that could not open holds no lock: the next try (or another copy) may have it.
  if (!store->Ok() && store->lockFd_ >= 0) {
    ::close(store->lockFd_);
    store->lockFd_ = -1;
  }
  return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenLocked(const std::filesystem::path& file) {
  std::unique_ptr<SqliteStore> store(new SqliteStore());
  store->file_ = file;
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!store->LockFile()) return store;

  if (LooksLikeDatabase(file)) {
    OpenResult result = store->OpenDatabase();
    if (result == OpenResult::Ok) return store;
    if (result == OpenResult::Failed && store->openFault_ == SaveFault::None)
      store->openFault_ = store->Classify();
    store->CloseDatabase();
    // A file that is busy, read-only or on a failing disk is not corrupt: leave it alone.
    if (result == OpenResult::Failed) return store;
  }

  // Not a database we can read: move it (and its journal files) aside, never overwrite.
  std::filesystem::path aside;
  for (int n = 1;; ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(aside, ec) && !ec) break;
    if (n >= 1000) {
      Log::Error("save store " + file.string() +
                 " is unreadable and there is no free name to keep it under");
      return store;
    }
  }
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    Log::Error("save store " + file.string() +
               " is unreadable and could not be moved aside: " + ec.message());
    store->openFault_ = FaultOfErrno(ec.value());
    return store;  // Ok() is false: the caller must not play on a store it cannot trust
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::filesystem::path side = file;
    side += suffix;
    std::filesystem::path sideAside = aside;
    sideAside += suffix;
    if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideAside, ec);
  }
  store->movedAside_ = aside;
  Log::Error("save store " + file.string() + " was unreadable; kept it as " + aside.string() +
             " and started a new store");
  if (store->OpenDatabase() != OpenResult::Ok) {
    if (store->openFault_ == SaveFault::None) store->openFault_ = store->Classify();
    store->CloseDatabase();
  }
  return store;
}

SqliteStore::OpenResult SqliteStore::OpenDatabase() {
  int rc =
      sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    Log::Error("cannot open save store " + file_.string() + ": " + SqliteMessage(db_));
    return OpenResult::Failed;
  }
  sqlite3_extended_result_codes(db_, 0);
  sqlite3_busy_timeout(db_, kOpenBusyMs);
  // A file we may not write opens read-only without complaint: refuse it before anything else.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    Log::Error("save store " + file_.string() + " can only be read, not written");
    openFault_ = SaveFault::ReadOnly;
    return OpenResult::Failed;
  }
  // A damaged file shows itself here: the header, the schema or a page fails the check.
  auto check = [&](const char* sql) {
    if (Exec(sql)) return OpenResult::Ok;
    int code = sqlite3_errcode(db_);
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT ? OpenResult::Corrupt
                                                           : OpenResult::Failed;
  };
  // Check before the first write, so a damaged file is moved aside exactly as it was found.
  if (OpenResult r = check("SELECT count(*) FROM sqlite_schema"); r != OpenResult::Ok) return r;
  if (OpenResult r = QuickCheck(); r != OpenResult::Ok) return r;
  // WAL with full sync: a commit is on disk when COMMIT returns.
  for (const char* sql :
       {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL",
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"}) {
    if (OpenResult r = check(sql); r != OpenResult::Ok) return r;
  }
  auto prepare = [&](const char* sql, sqlite3_stmt** stmt) {
    if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
      Log::Error("save store " + file_.string() + ": " + SqliteMessage(db_));
      return false;
    }
    return true;
  };
  bool prepared = prepare("SELECT value FROM kv WHERE key = ?1", &get_) &&
                  prepare(
                      "INSERT INTO kv (key, value) VALUES (?1, ?2) "
                      "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                      &set_) &&
                  prepare("BEGIN IMMEDIATE", &begin_) && prepare("COMMIT", &commit_);
  if (!prepared) return OpenResult::Failed;
  if (!ProbeWrite()) return OpenResult::Failed;
  // From here on a lock held by another program fails a commit at once instead of stalling
  // a frame; the commit is tried again with the next save.
  sqlite3_busy_timeout(db_, 0);
  return OpenResult::Ok;
}

bool SqliteStore::ProbeWrite() {
  // One real write, so a save that cannot take one is found now, not after a career of saves
  // that went nowhere: the header's user version counts the starts of the save.
  sqlite3_stmt* stmt = nullptr;
  int version = 0;
  if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    version = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  const std::string sql = "BEGIN IMMEDIATE; PRAGMA user_version = " +
                          std::to_string(version < 0x7fffffff ? version + 1 : 1) + "; COMMIT";
  if (!Exec(sql.c_str())) {
    openFault_ = Classify();
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  return true;
}

SqliteStore::OpenResult SqliteStore::QuickCheck() {
  // The save is a handful of rows, so checking every page at start-up costs next to nothing.
  // Only a check that finds damage counts as corrupt; one that cannot run (a lock, an I/O
  // error) leaves the file alone.
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &stmt, nullptr) != SQLITE_OK) {
    Log::Error("save store " + file_.string() + ": " + SqliteMessage(db_));
    sqlite3_finalize(stmt);
    return OpenResult::Failed;
  }
  OpenResult result = OpenResult::Ok;
  int rc = 0;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!text || std::string_view(text) != "ok") {
      Log::Error("save store " + file_.string() + " is damaged: " + (text ? text : "?"));
      result = OpenResult::Corrupt;
    }
  }
  if (rc != SQLITE_DONE) {
    Log::Error("save store " + file_.string() + ": " + SqliteMessage(db_));
    const int code = sqlite3_errcode(db_);
    result =
        code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? OpenResult::Corrupt : OpenResult::Failed;
  }
  sqlite3_finalize(stmt);
  return result;
}

void SqliteStore::CloseDatabase() {
  for (sqlite3_stmt* stmt : {get_, set_, begin_, commit_})
    sqlite3_finalize(stmt);
  get_ = set_ = begin_ = commit_ = nullptr;
  if (db_) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close_v2(db_);
  }
  db_ = nullptr;
}

SqliteStore::~SqliteStore() {
  // Whatever was not flushed is dropped, exactly as if the process had ended here.
  CloseDatabase();
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SqliteStore::Exec(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    Log::Error("save store " + file_.string() + ": " + (message ? message : "error") + " in " +
               sql);
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::optional<std::string> SqliteStore::DoGet(std::string_view key) {
  if (!db_) return std::nullopt;
  sqlite3_reset(get_);
  BindText(get_, 1, key);
  std::optional<std::string> result;
  int rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(get_, 0));
    int size = sqlite3_column_bytes(get_, 0);
    result.emplace(text ? text : "", static_cast<size_t>(size));
  } else if (rc != SQLITE_DONE) {
    Log::Error("save store read of \"" + std::string(key) + "\": " + SqliteMessage(db_));
  }
  sqlite3_reset(get_);
  sqlite3_clear_bindings(get_);
  return result;
}

bool SqliteStore::DoSet(std::string_view key, std::string_view value) {
  if (!db_) return false;
  errno = 0;
  if (sqlite3_get_autocommit(db_)) {
    sqlite3_reset(begin_);
    const int rc = sqlite3_step(begin_);
    if (rc != SQLITE_DONE) {
      lastFault_ = Classify();
      Log::Warning("save store: cannot begin a write: " + SqliteMessage(db_));
      sqlite3_reset(begin_);
      return false;
    }
    sqlite3_reset(begin_);
  }
  sqlite3_reset(set_);
  BindText(set_, 1, key);
  BindText(set_, 2, value);
  int rc = sqlite3_step(set_);
  if (rc != SQLITE_DONE) {
    lastFault_ = Classify();
    Log::Warning("save store write of \"" + std::string(key) + "\": " + SqliteMessage(db_));
  }
  sqlite3_reset(set_);
  sqlite3_clear_bindings(set_);
  return rc == SQLITE_DONE;
}

bool SqliteStore::DoCommit() {
  if (!db_) return false;
  if (sqlite3_get_autocommit(db_)) return true;  // nothing was written since the last commit
  errno = 0;
  sqlite3_reset(commit_);
  const int rc = sqlite3_step(commit_);
  if (rc != SQLITE_DONE) {
    lastFault_ = Classify();
    Log::Warning("save store commit failed: " + SqliteMessage(db_));
  }
  sqlite3_reset(commit_);
  return rc == SQLITE_DONE;
}

void SqliteStore::DoRollback() {
  // The writes of a failed commit are dropped here; the store still holds them and writes
  // them all again with the next commit.
  if (db_ && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

std::filesystem::path ResolveDataDir(const std::string& commandLineDir) {
  std::filesystem::path dir;
  if (!commandLineDir.empty()) {
    dir = commandLineDir;
  } else if (const char* env = std::getenv("SPANNER_DATA_DIR"); env && *env) {
    dir = env;
  } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    dir = std::filesystem::path(xdg) / "SpannerStreet";
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    dir = std::filesystem::path(home) / ".local" / "share" / "SpannerStreet";
  } else {
    dir = "SpannerStreetData";
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) Log::Error("cannot create the data folder " + dir.string() + ": " + ec.message());
  return dir;
}

}  // namespace engine
