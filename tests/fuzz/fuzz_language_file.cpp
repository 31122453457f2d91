// Language files: any text either gives a list of texts or nothing, with each fault logged;
// every text's placeholders are then read, and each one formats.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "rules/text/LocalizationData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto parsed = LocalizationData::Parse(text, "Localization/Fuzz");
  if (!parsed) return 0;
  volatile size_t sink = 0;
  std::vector<int> indices;
  for (const auto& item : parsed->items) {
    indices.clear();
    if (LocalizationData::Placeholders(item.value, indices))
      sink = sink + engine::FormatText(item.value, {1, 2.5f, "x"}).size();
  }
  return 0;
}
