#include "engine/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace {

// JavaScript inside: clang-format would break it.
// clang-format off
// Local storage can be missing or throw (storage disabled, quota): every access is guarded.
EM_JS(int, spanner_storage_available, (), {
  try {
    const probe = "SpannerStreet.probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
    return 1;
  } catch (e) {
    return 0;
  }
});

// A copy of the item in UTF-8 on the heap (to be freed), or null when it does not exist.
EM_JS(char*, spanner_storage_get, (const char* name), {
  let value = null;
  try {
    value = window.localStorage.getItem(UTF8ToString(name));
  } catch (e) {
    value = null;
  }
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

EM_JS(int, spanner_storage_has, (const char* name), {
  try {
    return window.localStorage.getItem(UTF8ToString(name)) === null ? 0 : 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, spanner_storage_set, (const char* name, const char* text, int length), {
  try {
    window.localStorage.setItem(UTF8ToString(name), UTF8ToString(text, length));
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

namespace engine {

bool LocalStorageMedium::Available() {
  return spanner_storage_available() != 0;
}

std::optional<std::string> LocalStorageMedium::Read() {
  char* value = spanner_storage_get(name_.c_str());
  if (value == nullptr) return std::nullopt;
  std::string text(value);
  std::free(value);
  return text;
}

bool LocalStorageMedium::Write(std::string_view text) {
  const std::string copy(text);
  return spanner_storage_set(name_.c_str(), copy.c_str(), static_cast<int>(copy.size())) != 0;
}

bool LocalStorageMedium::KeepAside(std::string_view text) {
  for (int n = 1; n < 1000; ++n) {
    const std::string name = name_ + ".unreadable-" + std::to_string(n);
    if (spanner_storage_has(name.c_str())) continue;
    const std::string copy(text);
    if (!spanner_storage_set(name.c_str(), copy.c_str(), static_cast<int>(copy.size())))
      return false;
    Log::Warning("the unreadable save is kept in the browser's storage as " + name);
    keptAside_ = name;
    return true;
  }
  return false;
}

}  // namespace engine
