/*
 * Turns a language file's JSON into a list of items and checks the brace syntax of a single text.
 * Parse gives up on a fault in the file's outer shape but goes on past a bad item, so one wrong
 * item costs one text. Placeholders is a separate scan that Parse does not call;
 * Localization::Init runs it on each item.
 */
#include "rules/text/LocalizationData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace {

std::string Quoted(std::string_view name) {
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  quoted += name;
  quoted += '"';
  return quoted;
}

}  // namespace

std::optional<LocalizationData> LocalizationData::Parse(std::string_view text,
                                                        std::string_view name) {
  // The last argument turns exceptions off, so bad JSON comes back as a discarded value.
  auto j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    engine::Log::Error("language file " + Quoted(name) + " is not valid JSON");
    return std::nullopt;
  }
  if (!j.is_object()) {
    engine::Log::Error("language file " + Quoted(name) + " is not a JSON object");
    return std::nullopt;
  }
  auto items = j.find("items");
  if (items == j.end() || !items->is_array()) {
    engine::Log::Error("language file " + Quoted(name) + " has no \"items\" array");
    return std::nullopt;
  }
  LocalizationData data;
  data.items.reserve(items->size());
  for (size_t i = 0; i < items->size(); ++i) {
    const auto& item = (*items)[i];
    const nlohmann::json* key = nullptr;
    const nlohmann::json* value = nullptr;
    if (item.is_object()) {
      if (auto k = item.find("key"); k != item.end() && k->is_string()) key = &*k;
      if (auto v = item.find("value"); v != item.end() && v->is_string()) value = &*v;
    }
    if (!key || !value) {
      engine::Log::Error("language file " + Quoted(name) + ": items[" + std::to_string(i) +
                         "] is not an object with string \"key\" and \"value\"; skipped");
      continue;
    }
    data.items.push_back({key->get<std::string>(), value->get<std::string>()});
  }
  return data;
}

// For "{0} of {1:00}" the scan reads 0, jumps to its "}", then reads 1, skips ":00" and jumps
// again. On false, indices keeps the numbers found before the fault.
bool LocalizationData::Placeholders(std::string_view value, std::vector<int>& indices) {
  indices.clear();
  for (size_t i = 0; i < value.size(); ++i) {
    char c = value[i];
    // A doubled brace is a literal one and is stepped over as a pair.
    if (c == '}') {
      if (i + 1 < value.size() && value[i + 1] == '}') {
        ++i;
        continue;
      }
      return false;
    }
    if (c != '{') continue;
    if (i + 1 < value.size() && value[i + 1] == '{') {
      ++i;
      continue;
    }
    size_t j = i + 1;
    int index = 0;
    size_t digits = 0;
    while (j < value.size() && value[j] >= '0' && value[j] <= '9') {
      // Digits past the sixth are counted but not added, so a long number cannot overflow before
      // it is refused.
      if (digits < 6) index = index * 10 + (value[j] - '0');
      ++digits;
      ++j;
    }
    if (digits == 0 || digits > 6 || j >= value.size()) return false;
    if (value[j] == ':') {
      while (j < value.size() && value[j] != '}' && value[j] != '{')
        ++j;
    }
    if (j >= value.size() || value[j] != '}') return false;
    indices.push_back(index);
    // Lands on the closing brace, which the loop then steps over; otherwise it would be taken for
    // a lone one.
    i = j;
  }
  return true;
}
