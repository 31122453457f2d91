#pragma once
// Loading and saving a record under a store key, with the policy for damaged text: the record
// is read member by member, so a member that cannot be read falls back to its default and the
// rest is kept; the damaged text is kept under a backup key so nothing is lost, the readable
// state is written back under the key at once (so the next start finds it readable), and a
// warning names every member that fell back.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

// The key under which damaged text of `key` is kept: the existing backup that holds this very
// text, else "<key>.unreadable", or with a number appended when that key is taken already.
std::string BackupKey(KeyValueStore& store, std::string_view key, std::string_view text);
// Keeps the text under its backup key and logs a warning naming the key and the faults. The
// caller writes the readable state back; both reach the disk with the next commit.
void KeepUnreadable(KeyValueStore& store, std::string_view key, std::string_view text,
                    const std::vector<json::ReadError>& faults, bool readable);

// Returns the record stored under the key, or `defaults` when the key is missing or empty.
// Damaged text is read as far as it can be (see above).
template <class T>
T LoadRecord(KeyValueStore& store, std::string_view key, T defaults = T{}) {
  auto text = store.Get(key);
  if (!text || text->empty()) return defaults;
  T record = defaults;
  std::vector<json::ReadError> faults;
  const bool readable = json::FromJsonLenient(*text, record, faults);
  if (faults.empty()) return record;
  if (!readable) record = defaults;
  KeepUnreadable(store, key, *text, faults, readable);
  store.Set(key, json::ToJson(record));
  store.Flush();
  return record;
}

template <class T>
void WriteRecordText(const void* record, std::string& out) {
  json::Writer::WriteValue(out, *static_cast<const T*>(record));
}

// Saves the record under the key and flushes the store. Inside a transaction the text is made
// once, when the transaction commits, from the record as it is then.
template <class T>
bool SaveRecord(KeyValueStore& store, std::string_view key, const std::shared_ptr<T>& record) {
  bool ok = store.SetRecord(key, std::shared_ptr<const void>(record), &WriteRecordText<T>);
  return store.Flush() && ok;
}

// Saves a copy of the record (for records that are not shared).
template <class T>
bool SaveRecord(KeyValueStore& store, std::string_view key, const T& record) {
  bool ok = store.Set(key, json::ToJson(record));
  return store.Flush() && ok;
}

}  // namespace engine
