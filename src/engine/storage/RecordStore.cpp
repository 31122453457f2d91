#include "engine/storage/RecordStore.h"

#include "engine/core/Log.h"

namespace engine {

std::string BackupKey(KeyValueStore& store, std::string_view key) {
  std::string base = std::string(key) + ".unreadable";
  std::string candidate = base;
  for (int n = 2; store.Get(candidate).has_value(); ++n)
    candidate = base + "." + std::to_string(n);
  return candidate;
}

void KeepUnreadable(KeyValueStore& store, std::string_view key, std::string_view text,
                    const json::ReadError& error) {
  std::string backup = BackupKey(store, key);
  bool kept = store.Set(backup, text);
  kept = store.Flush() && kept;
  if (!kept) {
    Log::Error("saved record \"" + std::string(key) + "\" is unreadable (" + error.Text() +
               ") and could not be copied to \"" + backup + "\"; starting it from defaults");
    return;
  }
  Log::Warning("saved record \"" + std::string(key) + "\" is unreadable (" + error.Text() +
               "); starting it from defaults, the text is kept under \"" + backup + "\"");
}

}  // namespace engine
