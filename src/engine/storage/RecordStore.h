#pragma once
// Loading and saving a record under a store key, with the policy for unreadable text: the key
// reads as the record's defaults, the text is kept under a backup key so nothing is lost, and a
// warning is logged.
#include <string>
#include <string_view>

#include "engine/storage/JsonRecord.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

// The key under which unreadable text of `key` is kept: "<key>.unreadable", or with a number
// appended when that key is taken already.
std::string BackupKey(KeyValueStore& store, std::string_view key);
// Keeps the text under a backup key, flushes, and logs a warning naming the key and the fault.
void KeepUnreadable(KeyValueStore& store, std::string_view key, std::string_view text,
                    const json::ReadError& error);

// Returns the record stored under the key, or `defaults` when the key is missing or empty, or
// when its text cannot be read (see above).
template <class T>
T LoadRecord(KeyValueStore& store, std::string_view key, T defaults = T{}) {
  auto text = store.Get(key);
  if (!text || text->empty()) return defaults;
  T record = defaults;
  json::ReadError error;
  if (json::FromJson(*text, record, &error)) return record;
  KeepUnreadable(store, key, *text, error);
  return defaults;
}

// Writes the whole record under the key and flushes the store.
template <class T>
bool SaveRecord(KeyValueStore& store, std::string_view key, const T& record) {
  bool ok = store.Set(key, json::ToJson(record));
  return store.Flush() && ok;
}

}  // namespace engine
