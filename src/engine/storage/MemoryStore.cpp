/*
 * Stages writes in one map and moves them to a second at commit; reads see only the second, and
 * either step can be made to fail.
 */
#include "engine/storage/MemoryStore.h"

namespace engine {

std::optional<std::string> MemoryStore::DoGet(std::string_view key) {
  if (auto it = committed_.find(key); it != committed_.end()) return it->second;
  return std::nullopt;
}

bool MemoryStore::DoSet(std::string_view key, std::string_view value) {
  if (dead_) return false;
  // After FailAfterWrites(2), two writes pass and the third fails; a negative counter is left
  // alone.
  if (failAfter_ == 0) {
    // The "process" dies here: this write and everything not yet committed is lost.
    dead_ = true;
    staged_.clear();
    return false;
  }
  if (failAfter_ > 0) --failAfter_;
  ++writes_;
  staged_[std::string(key)] = std::string(value);
  return true;
}

bool MemoryStore::DoCommit() {
  if (dead_ || failCommits_ != SaveFault::None) return false;
  for (auto& [key, value] : staged_)
    committed_[key] = std::move(value);
  staged_.clear();
  return true;
}

}  // namespace engine
