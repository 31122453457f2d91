#pragma once
// A store whose whole committed content is one text: a JSON object of key → value, written in
// one piece at every commit. A commit is then all or nothing even on a medium that has no
// transactions of its own (the browser's local storage keeps one string per name). The save
// is a handful of small records, so writing all of it per flush is cheap.
//
// An unreadable text found at start (not a JSON object of strings) is never overwritten: it is
// handed to the medium to keep aside, logged, and the store starts empty. When the medium
// cannot keep it, the store still plays but saves nothing (every commit fails as read-only).
// A write the medium refuses (its quota is full) fails the commit as a full disk: the base
// keeps the changes and writes them with the next commit.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class SnapshotStore : public KeyValueStore {
 public:
  // Where the text lives.
  class Medium {
   public:
    virtual ~Medium() = default;
    // The last text written; nullopt when nothing was ever written.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the text; false when the medium refused it (full, unavailable).
    virtual bool Write(std::string_view text) = 0;
    // Keeps an unreadable text under another name, so that it is not lost; false when it
    // could not (the store then never writes over it).
    virtual bool KeepAside(std::string_view text) = 0;
  };

  // Reads the medium's text at once. The medium must outlive the store.
  explicit SnapshotStore(Medium& medium);

  // What the last successful commit (or the start) holds.
  const std::map<std::string, std::string, std::less<>>& Committed() const { return committed_; }
  // True when the text found at start could not be read and was kept aside.
  bool StartedFromUnreadable() const { return unreadable_; }

  // The text of a snapshot of these values (compact JSON object, keys in order).
  static std::string Encode(const std::map<std::string, std::string, std::less<>>& values);
  // The values of a snapshot text; nullopt when it is not a JSON object of strings.
  static std::optional<std::map<std::string, std::string, std::less<>>> Decode(
      std::string_view text);

 protected:
  std::optional<std::string> DoGet(std::string_view key) override;
  bool DoSet(std::string_view key, std::string_view value) override;
  bool DoCommit() override;
  void DoRollback() override { staged_.clear(); }
  SaveFault DoFault() const override;

 private:
  Medium& medium_;
  std::map<std::string, std::string, std::less<>> committed_;
  std::map<std::string, std::string, std::less<>> staged_;  // the writes of the running commit
  bool unreadable_ = false;
  bool readOnly_ = false;
};

}  // namespace engine
