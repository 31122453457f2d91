#pragma once
// The real store: one SQLite database in WAL mode with one table (key TEXT PRIMARY KEY,
// value TEXT). A write transaction is opened by the first Set after a commit and committed by
// Flush, so nothing is durable before Flush and a process killed right after it loses nothing.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  // Opens (or creates) the database file. A file that is not a database, or a damaged one, is
  // moved aside (to "<name>.corrupt-N", never overwritten) and a new store is started; the
  // error is logged. A file that cannot be opened for another reason (busy, read-only, disk
  // error) is left as it is. Check Ok() for a store that could not be opened at all.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);
  ~SqliteStore() override;

  bool Ok() const { return db_ != nullptr; }
  const std::filesystem::path& File() const { return file_; }
  // Where a corrupt database was moved to at opening, if it was.
  const std::filesystem::path& MovedAside() const { return movedAside_; }

 protected:
  std::optional<std::string> DoGet(std::string_view key) override;
  bool DoSet(std::string_view key, std::string_view value) override;
  bool DoCommit() override;

 private:
  enum class OpenResult { Ok, Corrupt, Failed };
  SqliteStore() = default;
  OpenResult OpenDatabase();
  bool QuickCheck();
  void CloseDatabase();
  bool Exec(const char* sql);

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  int writesSinceCommit_ = 0;
  bool lostWrites_ = false;  // a failed write rolled back earlier unflushed ones
};

// The folder for the player's saves: --data-dir wins, then SPANNER_DATA_DIR, then the XDG data
// home ($XDG_DATA_HOME or ~/.local/share) + "/SpannerStreet". The folder is created.
std::filesystem::path ResolveDataDir(const std::string& commandLineDir);

}  // namespace engine
