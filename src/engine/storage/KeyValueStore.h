#pragma once
// A persistent store of string values by string key with an explicit flush.
//
// Set() changes are visible to Get() at once but become durable only with Flush(), which writes
// every changed key in one commit: all of them or none. While a Transaction is open, Flush()
// only marks that a commit is due; the outermost Transaction commits once when it ends, so an
// operation that writes several keys is durable all or nothing.
//
// A record can be set by reference (SetRecord): it is turned into text only when the commit
// writes it, so a key saved many times within one operation is written once, as it is at the
// end of the operation.
//
// A commit that fails (a full disk, a file locked by another program) loses nothing: the
// changed keys stay in memory, Get() still sees them, Fault() says why, and the next commit
// writes them again.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Why the save could not be written.
enum class SaveFault {
  None,
  DiskFull,  // no space left (or the file may grow no further)
  Locked,    // another program holds the file
  ReadOnly,  // the file or its folder cannot be written
  InUse,     // another running copy of the game has the save open
  Failed,    // any other error of the file or the disk
};
const char* SaveFaultName(SaveFault fault);

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  KeyValueStore();
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  std::optional<std::string> Get(std::string_view key);
  // Returns false when the store cannot take writes at all (it could not be opened).
  bool Set(std::string_view key, std::string_view value);
  // The text of `record` is made by `write` when the key is written (or read back by Get); the
  // record is kept alive until then.
  using RecordWriter = void (*)(const void* record, std::string& out);
  bool SetRecord(std::string_view key, std::shared_ptr<const void> record, RecordWriter write);
  // Makes every Set so far durable. Inside a Transaction the commit waits for its end.
  // Returns false when the commit failed (the error is logged; see Fault()).
  bool Flush();

  bool InTransaction() const { return transactionDepth_ > 0; }
  // Number of commits that reached the backend (for tests and benchmarks).
  int CommitCount() const { return commits_; }
  // The fault of the last commit; None once a commit succeeds again.
  SaveFault Fault() const { return fault_; }
  // Changes that a failed commit left in memory, waiting for the next commit.
  bool Unsaved() const;
  // Commits that failed since the store was opened.
  int FailedCommits() const { return failedCommits_; }
  // How many times saving began to fail (a run of failed commits counts once).
  int FaultEpisodes() const { return faultEpisodes_; }
  // A number no other store of this process has, to tell stores apart over their lifetimes.
  uint64_t Serial() const { return serial_; }

  // Groups the writes of one game operation into one durable commit.
  class Transaction {
   public:
    explicit Transaction(KeyValueStore& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    KeyValueStore& store_;
  };

 protected:
  virtual std::optional<std::string> DoGet(std::string_view key) = 0;
  // One write of a commit; the backend keeps it apart until DoCommit.
  virtual bool DoSet(std::string_view key, std::string_view value) = 0;
  // Makes the writes since the last commit durable, all at once.
  virtual bool DoCommit() = 0;
  // Drops the writes since the last commit after one of them (or the commit) failed.
  virtual void DoRollback() {}
  // Why the last write or commit failed.
  virtual SaveFault DoFault() const { return SaveFault::Failed; }
  // False when the backend takes no writes at all.
  virtual bool DoUsable() const { return true; }
  // Forgets every change not yet committed, as a killed process would (for test stores).
  void DropUncommitted();

 private:
  struct Pending {
    std::string key;
    std::string value;  // the text, or the buffer the record is written into
    std::shared_ptr<const void> record;
    RecordWriter write = nullptr;
    bool live = false;
    const std::string& Text();
  };
  Pending& Slot(std::string_view key);
  bool Commit();

  // Changed keys in the order they were first changed. Slots are reused from commit to commit,
  // so a save in play allocates nothing once the buffers have grown.
  std::vector<Pending> pending_;
  int transactionDepth_ = 0;
  bool flushPending_ = false;
  int commits_ = 0;
  int failedCommits_ = 0;
  int faultEpisodes_ = 0;
  uint64_t serial_;
  SaveFault fault_ = SaveFault::None;
};

}  // namespace engine
