#pragma once
// An in-memory store for tests. It keeps what was committed apart from what was only set, so a
// test can "crash" it (drop everything not flushed) and see what a restart would find, and it
// can fail its writes the way a dying process or a full disk would.
#include <map>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  // Drops every change made since the last commit, as a killed process would.
  void Crash() {
    DropUncommitted();
    staged_.clear();
  }
  // Starts again on what was committed, as the next run of the game would: the unflushed
  // changes are dropped and a FailAfterWrites "death" is over.
  void Restart() {
    Crash();
    dead_ = false;
    failAfter_ = -1;
    failCommits_ = SaveFault::None;
  }
  const std::map<std::string, std::string, std::less<>>& Committed() const { return committed_; }
  // Number of writes that reached the store (one per changed key and commit).
  int WriteCount() const { return writes_; }
  // After this many more writes every further write fails (and is dropped), as if the process
  // had died at that moment; -1 never fails.
  void FailAfterWrites(int writes) { failAfter_ = writes; }
  // Every commit fails with this fault (a full disk, a locked file) until set back to None.
  void FailCommits(SaveFault fault) { failCommits_ = fault; }

 protected:
  std::optional<std::string> DoGet(std::string_view key) override;
  bool DoSet(std::string_view key, std::string_view value) override;
  bool DoCommit() override;
  void DoRollback() override { staged_.clear(); }
  SaveFault DoFault() const override {
    return failCommits_ != SaveFault::None ? failCommits_ : SaveFault::Failed;
  }

 private:
  std::map<std::string, std::string, std::less<>> committed_;
  std::map<std::string, std::string, std::less<>> staged_;  // written, not yet committed
  int writes_ = 0;
  int failAfter_ = -1;
  bool dead_ = false;
  SaveFault failCommits_ = SaveFault::None;
};

}  // namespace engine
