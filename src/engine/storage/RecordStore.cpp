/*
 * Finds a backup key for damaged record text, stores the text there and logs the faults; the copy
 * waits for the caller's flush.
 */
#include "engine/storage/RecordStore.h"

#include "engine/core/Log.h"

namespace engine {

std::string BackupKey(KeyValueStore& store, std::string_view key, std::string_view text) {
  std::string base = std::string(key) + ".unreadable";
  std::string candidate = base;
  for (int n = 2;; ++n) {
    auto kept = store.Get(candidate);
    // Identical text reuses its key. If "a.unreadable" holds something else, "a.unreadable.2" is
    // tried next.
    if (!kept || *kept == text) return candidate;
    candidate = base + "." + std::to_string(n);
  }
}

void KeepUnreadable(KeyValueStore& store, std::string_view key, std::string_view text,
                    const std::vector<json::ReadError>& faults, bool readable) {
  std::string what;
  for (size_t i = 0; i < faults.size() && i < 5; ++i) {
    if (i > 0) what += "; ";
    what += faults[i].Text();
  }
  // Seven faults give five texts and "; and 2 more".
  if (faults.size() > 5) what += "; and " + std::to_string(faults.size() - 5) + " more";
  const std::string backup = BackupKey(store, key, text);
  // BackupKey returns a taken key only when its text is the same, so a value found here needs no
  // second write.
  const bool known = store.Get(backup).has_value();
  if (!known && !store.Set(backup, text)) {
    Log::Error("saved record \"" + std::string(key) + "\" is damaged (" + what +
               ") and could not be copied to \"" + backup + "\"");
    return;
  }
  Log::Warning("saved record \"" + std::string(key) + "\" is damaged (" + what + "); " +
               (readable ? "those members start from their defaults" : "it starts from defaults") +
               ", the text is kept under \"" + backup + "\"");
}

}  // namespace engine
