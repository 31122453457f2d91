#include "rules/text/LocalizationConfig.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

std::shared_ptr<const LocalizationConfig> LocalizationConfig::Find(engine::Assets& assets) {
  return assets.Config<LocalizationConfig>(PATH);
}

std::string LocalizationConfig::FileName(LanguageId language) {
  std::string_view name = LanguageName(language);
  if (name.empty()) return {};
  return std::string(PATH) + "/" + std::string(name);
}

std::shared_ptr<const std::string> LocalizationConfig::Load(engine::Assets& assets,
                                                            LanguageId language) {
  std::string name = FileName(language);
  // Most languages have no file; that is not an error, so look before loading.
  if (name.empty() || !assets.Exists(name)) return nullptr;
  return assets.FindText(name);
}

namespace {

// The data of one language's file: nothing when there is no file or it cannot be read.
std::optional<LocalizationData> LoadData(engine::Assets& assets, LanguageId language) {
  auto text = LocalizationConfig::Load(assets, language);
  if (!text) return std::nullopt;
  return LocalizationData::Parse(*text, LocalizationConfig::FileName(language));
}

}  // namespace

std::optional<LocalizationData> LocalizationConfig::GetData(engine::Assets& assets,
                                                            LanguageId language) const {
  if (auto data = LoadData(assets, language)) return data;
  for (const auto& pair : overrideLanguages) {
    if (pair.language != language) continue;
    if (auto data = LoadData(assets, pair.targetLanguage)) return data;
    break;  // only the first pair for a language counts
  }
  if (auto data = LoadData(assets, defaultLanguage)) return data;
  engine::Log::Error(
      "no usable language file for language " + std::to_string(static_cast<int>(language)) +
      ", and the default language " +
      (FileName(defaultLanguage).empty() ? std::string("(invalid)") : FileName(defaultLanguage)) +
      " has none either");
  return std::nullopt;
}
