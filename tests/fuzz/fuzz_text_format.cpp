// Composite texts with designer-written formats ("{0:00}", "+#;-#;0", "{1:0.0}", ...): any
// format string, with numbers and a text as arguments, formats without a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = (engine::Log::SetEcho(false), true);
  (void)quiet;
  const std::string_view format(reinterpret_cast<const char*>(data), size);
  volatile size_t sink = 0;
  sink = sink + engine::FormatText(format, {}).size();
  sink = sink + engine::FormatText(format, {int32_t{-2147483647 - 1}, 2.5f, "word"}).size();
  sink = sink + engine::FormatText(format, {int64_t{9007199254740993}, -0.0, 1e30f}).size();
  return 0;
}
