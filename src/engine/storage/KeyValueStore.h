#pragma once
// A persistent store of string values by string key with an explicit flush.
//
// Set() changes are visible to Get() at once but become durable only with Flush(). While a
// Transaction is open, Flush() only marks that a flush is due; the outermost Transaction flushes
// once when it ends, so an operation that writes several keys is durable all or nothing.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  KeyValueStore() = default;
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  std::optional<std::string> Get(std::string_view key);
  // Returns false when the value could not be written (the error is logged).
  bool Set(std::string_view key, std::string_view value);
  // Makes every Set so far durable. Inside a Transaction the flush waits for its end.
  // Returns false when the commit failed (the error is logged).
  bool Flush();

  bool InTransaction() const { return transactionDepth_ > 0; }
  // Number of commits that reached the backend (for tests and benchmarks).
  int CommitCount() const { return commits_; }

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
  virtual bool DoSet(std::string_view key, std::string_view value) = 0;
  virtual bool DoCommit() = 0;

 private:
  int transactionDepth_ = 0;
  bool flushPending_ = false;
  int commits_ = 0;
};

}  // namespace engine
