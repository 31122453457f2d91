#include "engine/storage/MemoryStore.h"

namespace engine {

std::optional<std::string> MemoryStore::DoGet(std::string_view key) {
  if (auto it = pending_.find(key); it != pending_.end()) return it->second;
  if (auto it = committed_.find(key); it != committed_.end()) return it->second;
  return std::nullopt;
}

bool MemoryStore::DoSet(std::string_view key, std::string_view value) {
  if (dead_) return false;
  if (failAfter_ == 0) {
    // The "process" dies here: this write and everything not yet committed is lost.
    dead_ = true;
    pending_.clear();
    return false;
  }
  if (failAfter_ > 0) --failAfter_;
  ++writes_;
  pending_[std::string(key)] = std::string(value);
  return true;
}

bool MemoryStore::DoCommit() {
  if (dead_) return false;
  for (auto& [key, value] : pending_)
    committed_[key] = std::move(value);
  pending_.clear();
  return true;
}

}  // namespace engine
