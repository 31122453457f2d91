#pragma once
// The parsed form of one language file:
//   {"items":[{"key":"Label_ok","value":"OK"}, ...]}
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct LocalizationDataItem {
  std::string key;
  std::string value;

  template <class V>
  void Fields(V& v) {
    v("key", key);
    v("value", value);
  }
};

struct LocalizationData {
  std::vector<LocalizationDataItem> items;

  template <class V>
  void Fields(V& v) {
    v("items", items);
  }

  // Reads a language file's text. Text that is not JSON, or has no "items" array, gives
  // nothing; an item that is not an object with string "key" and "value" is skipped. Each
  // fault is logged with `name` (the asset's name). Items keep their file order; duplicates
  // are kept here and left to the reader.
  static std::optional<LocalizationData> Parse(std::string_view text, std::string_view name);

  // The placeholder numbers of a composite text ("{0} of {1:00}" gives 0 and 1, in order of
  // appearance, repeats included). Returns false when a brace is malformed: an unclosed "{",
  // a lone "}", or a placeholder that is not a number with an optional ":format".
  static bool Placeholders(std::string_view value, std::vector<int>& indices);
};
