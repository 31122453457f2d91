// The saved records read back from damaged text. The first byte picks the record; the rest is
// the text under its key. Whatever the text, loading never crashes, leaves the key readable,
// and a second start reads it without a fault and to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/RecordStore.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/progression/ExperienceData.h"
#include "rules/progression/Garage.h"
#include "rules/progression/Progress.h"
#include "rules/services/Ads.h"
#include "rules/services/Settings.h"
#include "rules/services/Tutorial.h"

namespace {

template <class T>
void Check(std::string_view text) {
  engine::MemoryStore store;
  store.Set("Key", text);
  store.Flush();
  const T first = engine::LoadRecord<T>(store, "Key");
  if (text.empty()) return;  // an empty key is a new record; nothing is written
  const std::string firstText = engine::json::ToJson(first);
  // The next start: the key was mended, so it reads cleanly to the same record.
  std::vector<engine::json::ReadError> faults;
  T second{};
  if (!engine::json::FromJsonLenient(*store.Get("Key"), second, faults) || !faults.empty())
    std::abort();
  if (engine::json::ToJson(second) != firstText) std::abort();
  // Nothing was lost: damaged text is kept as it was.
  if (auto backup = store.Get("Key.unreadable"); backup && *backup != text) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 9) {
    case 0:
      Check<Warehouse::Data>(text);
      break;
    case 1:
      Check<Garage::GarageData>(text);
      break;
    case 2:
      Check<Missions::Data>(text);
      break;
    case 3:
      Check<Jobs::Data>(text);
      break;
    case 4:
      Check<ExperienceData>(text);
      break;
    case 5:
      Check<Progress::Data>(text);
      break;
    case 6:
      Check<Tutorial::Data>(text);
      break;
    case 7:
      Check<Settings::Data>(text);
      break;
    default:
      Check<Ads::Data>(text);
      break;
  }
  return 0;
}
