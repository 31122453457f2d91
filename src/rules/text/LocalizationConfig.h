#pragma once
// The designer's choice of languages (the configuration asset "Localization"): which language
// stands in for one without a file of its own, and the default language used when neither the
// requested language nor its substitute has a file.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/text/LanguageId.h"
#include "rules/text/LocalizationData.h"

namespace engine {
class Assets;
}

struct LanguagePair {
  // The requested language...
  LanguageId language = LanguageId::Unknown;
  // ...and the language whose file is used instead.
  LanguageId targetLanguage = LanguageId::English;

  template <class V>
  void Fields(V& v) {
    v("language", language);
    v("targetLanguage", targetLanguage);
  }
};

struct LocalizationConfig {
  static constexpr const char* PATH = "Localization";

  LanguageId defaultLanguage = LanguageId::English;
  std::vector<LanguagePair> overrideLanguages;

  static std::shared_ptr<const LocalizationConfig> Find(engine::Assets& assets);

  // The asset name of a language's file, "Localization/<name>"; empty for a value outside
  // the enumeration.
  static std::string FileName(LanguageId language);

  // The text of the language's file, or null when it has none.
  static std::shared_ptr<const std::string> Load(engine::Assets& assets, LanguageId language);

  // The data to use for `language`: its own file; else the target of the first pair for it
  // (later pairs are never looked at); else the default language's file. A file that exists
  // but cannot be read counts as missing. Nothing when even the default file is unusable.
  std::optional<LocalizationData> GetData(engine::Assets& assets, LanguageId language) const;

  template <class V>
  void Fields(V& v) {
    v("defaultLanguage", defaultLanguage);
    v("overrideLanguages", overrideLanguages);
  }
};
