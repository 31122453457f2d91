#pragma once
// The real store: one SQLite database in WAL mode with one table (key TEXT PRIMARY KEY,
// value TEXT). A commit writes the changed keys in one write transaction, so nothing is durable
// before Flush and a process killed right after it loses nothing.
//
// Opening makes sure the save can really be written: a file that opens only for reading, one
// held by another program, or one that another running copy of the game has open (a lock file
// beside it, "<name>.lock") is refused with OpenFault() saying which. Once open, no write waits
// for a lock: a commit that meets one fails at once and is tried again with the next one.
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
  // error is logged. A file that cannot be opened for writing for another reason (in use,
  // read-only, disk full or failing) is left as it is. Check Ok() for a store that could not be
  // opened, and OpenFault() for why.
  static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);
  ~SqliteStore() override;

  bool Ok() const { return db_ != nullptr; }
  SaveFault OpenFault() const { return openFault_; }
  const std::filesystem::path& File() const { return file_; }
  // Where a corrupt database was moved to at opening, if it was.
  const std::filesystem::path& MovedAside() const { return movedAside_; }

 protected:
  std::optional<std::string> DoGet(std::string_view key) override;
  bool DoSet(std::string_view key, std::string_view value) override;
  bool DoCommit() override;
  void DoRollback() override;
  SaveFault DoFault() const override { return lastFault_; }
  bool DoUsable() const override { return db_ != nullptr; }

 private:
  enum class OpenResult { Ok, Corrupt, Failed };
  SqliteStore() = default;
  static std::unique_ptr<SqliteStore> OpenLocked(const std::filesystem::path& file);
  bool LockFile();
  OpenResult OpenDatabase();
  bool ProbeWrite();
  OpenResult QuickCheck();
  void CloseDatabase();
  bool Exec(const char* sql);
  SaveFault Classify() const;

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  int lockFd_ = -1;
  SaveFault openFault_ = SaveFault::None;
  SaveFault lastFault_ = SaveFault::Failed;
};

// The folder for the player's saves: --data-dir wins, then SPANNER_DATA_DIR, then the XDG data
// home ($XDG_DATA_HOME or ~/.local/share) + "/SpannerStreet". The folder is created.
std::filesystem::path ResolveDataDir(const std::string& commandLineDir);

}  // namespace engine
