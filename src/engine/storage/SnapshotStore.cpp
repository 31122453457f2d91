/*
 * Serves reads from a map that the constructor decodes once from the medium's text. DoSet only
 * stages a write; DoCommit merges the staged writes, encodes every value and replaces the whole
 * text. The base class calls DoRollback after a failure, which clears the staged writes.
 */
#include "engine/storage/SnapshotStore.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

SnapshotStore::SnapshotStore(Medium& medium) : medium_(medium) {
  const std::optional<std::string> text = medium_.Read();
  if (!text || text->empty()) return;
  if (auto values = Decode(*text)) {
    committed_ = std::move(*values);
    return;
  }
  unreadable_ = true;
  if (medium_.KeepAside(*text)) {
    Log::Error("the saved game is unreadable; it is kept aside and a new game starts");
  } else {
    Log::Error("the saved game is unreadable and could not be kept aside; nothing is saved");
    // The medium still has the sole copy of that text, so DoCommit must stop before it reaches
    // Write.
    readOnly_ = true;
  }
}

std::string SnapshotStore::Encode(const std::map<std::string, std::string, std::less<>>& values) {
  nlohmann::json object = nlohmann::json::object();
  for (const auto& [key, value] : values)
    object[key] = value;
  // Invalid UTF-8 in a value is replaced rather than thrown on: the text always encodes.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<std::map<std::string, std::string, std::less<>>> SnapshotStore::Decode(
    std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which fails the object
  // test below.
  const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
  if (!parsed.is_object()) return std::nullopt;
  std::map<std::string, std::string, std::less<>> values;
  for (const auto& [key, value] : parsed.items()) {
    // One value of another type rejects the whole text; skipping it would let the next commit
    // erase it.
    if (!value.is_string()) return std::nullopt;
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

std::optional<std::string> SnapshotStore::DoGet(std::string_view key) {
  if (auto it = committed_.find(key); it != committed_.end()) return it->second;
  return std::nullopt;
}

bool SnapshotStore::DoSet(std::string_view key, std::string_view value) {
  staged_.insert_or_assign(std::string(key), std::string(value));
  return true;
}

bool SnapshotStore::DoCommit() {
  if (readOnly_) return false;
  // Merging into a copy keeps committed_ equal to the last accepted text when Write refuses.
  auto next = committed_;
  for (const auto& [key, value] : staged_)
    next.insert_or_assign(key, value);
  // Nothing is lost when the medium refuses: the base keeps the changes for the next commit.
  if (!medium_.Write(Encode(next))) return false;
  committed_ = std::move(next);
  staged_.clear();
  return true;
}

SaveFault SnapshotStore::DoFault() const {
  // DoSet cannot report failure, so a failed commit means either read-only mode or a refused
  // write.
  return readOnly_ ? SaveFault::ReadOnly : SaveFault::DiskFull;
}

}  // namespace engine
