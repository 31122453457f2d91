#pragma once
// Every text the player sees, looked up by key in the table of one language. The table is
// filled by Init from the language's file (with the fallback of LocalizationConfig) and kept
// until the next Init. A key the table lacks shows as "." followed by the key, so untranslated
// spots are visible in play.
#include <map>
#include <string>
#include <string_view>

#include "rules/text/LanguageId.h"

namespace engine {
class Assets;
}

class Localization {
 public:
  Localization() = delete;

  // The assets the language files are read from; Init(language) uses them.
  static void SetAssets(engine::Assets* assets);

  // Replaces the table with the texts of `language` (or its substitute, or the default
  // language) in file order. Returns false, with an error logged and an empty table, when no
  // usable file was found at all, not even the default language's.
  static bool Init(LanguageId language);
  static bool Init(engine::Assets& assets, LanguageId language);

  // The text of `key`, or "." + key when the table has no such key (also before Init).
  static std::string GetText(std::string_view key);
  // The text of `key`, or null when the table has no such key.
  static const std::string* Find(std::string_view key);
  static bool Has(std::string_view key) { return Find(key) != nullptr; }

  // The language actually loaded: the value named by the table's "Language" text. Unknown
  // when that text is missing or names no language.
  static LanguageId Language();

  // Forgets the table and the assets, as before the first Init (for tests).
  static void Reset();

 private:
  struct State;
  static State& Get();
};
