/*
 * Buffers changed keys in memory and hands them to a backend, reached through the virtual Do
 * methods, as one batch per commit. Set and SetRecord fill a reusable slot per key, and Get looks
 * at the live slots before it asks the backend. Flush runs Commit directly or, inside a
 * Transaction, leaves it to the end of the outermost one. A slot stays live until a commit
 * succeeds or the changes are dropped, so a failed commit can be repeated in full.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"

namespace engine {

const char* SaveFaultName(SaveFault fault) {
  switch (fault) {
    case SaveFault::None:
      return "none";
    case SaveFault::DiskFull:
      return "the disk is full";
    case SaveFault::Locked:
      return "the save is locked by another program";
    case SaveFault::ReadOnly:
      return "the save cannot be written";
    case SaveFault::InUse:
      return "another copy of the game is running on this save";
    case SaveFault::Failed:
      return "a disk error";
  }
  return "a disk error";
}

KeyValueStore::KeyValueStore() {
  static uint64_t next = 0;
  serial_ = ++next;
}

// A record is rendered anew at each call, so a Get shows its present state, not its state at
// SetRecord.
const std::string& KeyValueStore::Pending::Text() {
  if (write) {
    value.clear();  // keeps its capacity for the next write of this key
    write(record.get(), value);
  }
  return value;
}

KeyValueStore::Pending& KeyValueStore::Slot(std::string_view key) {
  // Slots that are no longer live match too, which keeps each key to one slot. A new slot may move
  // the others, so the reference holds only until the next call.
  for (Pending& p : pending_)
    if (p.key == key) return p;
  Pending& p = pending_.emplace_back();
  p.key = key;
  return p;
}

std::optional<std::string> KeyValueStore::Get(std::string_view key) {
  for (Pending& p : pending_)
    if (p.live && p.key == key) return p.Text();
  return DoGet(key);
}

bool KeyValueStore::Set(std::string_view key, std::string_view value) {
  if (!DoUsable()) return false;
  Pending& p = Slot(key);
  p.value.assign(value.data(), value.size());
  // Without this, Text() would render the older record over the value just assigned.
  p.record.reset();
  p.write = nullptr;
  p.live = true;
  return true;
}

bool KeyValueStore::SetRecord(std::string_view key, std::shared_ptr<const void> record,
                              RecordWriter write) {
  if (!DoUsable()) return false;
  Pending& p = Slot(key);
  p.record = std::move(record);
  p.write = write;
  p.live = true;
  return true;
}

bool KeyValueStore::Unsaved() const {
  for (const Pending& p : pending_)
    if (p.live) return true;
  return false;
}

bool KeyValueStore::Flush() {
  if (transactionDepth_ > 0) {
    flushPending_ = true;
    return true;
  }
  flushPending_ = false;
  return Commit();
}

bool KeyValueStore::Commit() {
  if (!DoUsable()) return false;
  bool any = false;
  bool ok = true;
  for (Pending& p : pending_) {
    if (!p.live) continue;
    any = true;
    if (!DoSet(p.key, p.Text())) {
      ok = false;
      break;
    }
  }
  if (!any) return true;
  if (ok) ok = DoCommit();
  if (!ok) {
    // If the second of three keys is refused, the first is taken back from the backend too; all
    // three stay live here.
    DoRollback();
    const SaveFault fault = DoFault();
    // Logged when the fault begins or changes, not at every operation while it lasts.
    if (fault != fault_)
      Log::Error(std::string("save store: the game could not be saved (") + SaveFaultName(fault) +
                 "); the changes are kept and written with the next save");
    // fault_ still holds the previous result: DiskFull followed by Locked logs twice but counts as
    // one episode.
    if (fault_ == SaveFault::None) ++faultEpisodes_;
    fault_ = fault;
    ++failedCommits_;
    return false;
  }
  for (Pending& p : pending_) {
    p.live = false;
    p.record.reset();
    p.write = nullptr;
  }
  if (fault_ != SaveFault::None) Log::Info("save store: saving works again");
  fault_ = SaveFault::None;
  ++commits_;
  return true;
}

void KeyValueStore::DropUncommitted() {
  for (Pending& p : pending_) {
    p.live = false;
    p.record.reset();
    p.write = nullptr;
  }
  flushPending_ = false;
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
  ++store_.transactionDepth_;
}

KeyValueStore::Transaction::~Transaction() {
  // The depth must drop first, or Flush would only mark the commit as due again.
  if (--store_.transactionDepth_ == 0 && store_.flushPending_) store_.Flush();
}

}  // namespace engine
