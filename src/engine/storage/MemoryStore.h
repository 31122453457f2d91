#pragma once
// An in-memory store for tests. It keeps what was committed apart from what was only set, so a
// test can "crash" it (drop everything not flushed) and see what a restart would find.
#include <map>
#include <string>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class MemoryStore : public KeyValueStore {
 public:
  // Drops every change made since the last commit, as a killed process would.
  void Crash() { pending_.clear(); }
  // Starts again on what was committed, as the next run of the game would: the unflushed
  // changes are dropped and a FailAfterWrites "death" is over.
  void Restart() {
    pending_.clear();
    dead_ = false;
    failAfter_ = -1;
  }
  const std::map<std::string, std::string, std::less<>>& Committed() const { return committed_; }
  // Number of Set calls that reached the store.
  int WriteCount() const { return writes_; }
  // After this many more writes every further write fails (and is dropped), as if the process
  // had died at that moment; -1 never fails.
  void FailAfterWrites(int writes) { failAfter_ = writes; }

 protected:
  std::optional<std::string> DoGet(std::string_view key) override;
  bool DoSet(std::string_view key, std::string_view value) override;
  bool DoCommit() override;

 private:
  std::map<std::string, std::string, std::less<>> committed_;
  std::map<std::string, std::string, std::less<>> pending_;
  int writes_ = 0;
  int failAfter_ = -1;
  bool dead_ = false;
};

}  // namespace engine
