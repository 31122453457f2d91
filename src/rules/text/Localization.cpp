/*
 * Keeps one process-wide table of texts that Init fills and GetText, Find and Language read. Init
 * empties the table, lets LocalizationConfig choose the file, stores its items and then takes the
 * language from the table itself. SetAssets or the two-argument Init must have supplied the assets
 * before the one-argument Init can load.
 */
#include "rules/text/Localization.h"

#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "rules/text/LocalizationConfig.h"

struct Localization::State {
  engine::Assets* assets = nullptr;
  // std::less<> lets find take a string_view key without building a std::string.
  std::map<std::string, std::string, std::less<>> texts;
  LanguageId language = LanguageId::Unknown;
};

Localization::State& Localization::Get() {
  static State state;
  return state;
}

void Localization::SetAssets(engine::Assets* assets) {
  Get().assets = assets;
}

bool Localization::Init(LanguageId language) {
  State& state = Get();
  if (!state.assets) {
    engine::Log::Error("Localization::Init called without assets");
    state.texts.clear();
    state.language = LanguageId::Unknown;
    return false;
  }
  return Init(*state.assets, language);
}

bool Localization::Init(engine::Assets& assets, LanguageId language) {
  State& state = Get();
  state.assets = &assets;
  // Cleared before loading, so a failed load leaves no texts of the previous language.
  state.texts.clear();
  state.language = LanguageId::Unknown;

  auto config = LocalizationConfig::Find(assets);
  auto data = config->GetData(assets, language);
  if (!data) return false;

  std::vector<int> indices;
  // The placeholder check comes before the move, which may leave the value empty; a malformed text
  // is only reported and still goes in.
  for (auto& item : data->items) {
    if (!LocalizationData::Placeholders(item.value, indices))
      engine::Log::Warning("text \"" + item.key + "\" has a malformed placeholder: " + item.value);
    // A repeated key keeps its first text, so an appended line never silently replaces one.
    auto [it, inserted] = state.texts.try_emplace(item.key, std::move(item.value));
    if (!inserted)
      engine::Log::Warning("text \"" + item.key + "\" is defined twice; the first is kept");
  }

  // The file may be a substitute, so its own "Language" text decides, not the argument: asking for
  // Danish and getting the English file gives English.
  auto name = state.texts.find("Language");
  if (name == state.texts.end()) {
    engine::Log::Error("the loaded language file has no \"Language\" text");
  } else if (auto id = LanguageFromName(name->second)) {
    state.language = *id;
  } else {
    engine::Log::Error("the loaded language file names an unknown language \"" + name->second +
                       "\"");
  }
  return true;
}

std::string Localization::GetText(std::string_view key) {
  if (const std::string* text = Find(key)) return *text;
  std::string missing;
  missing.reserve(key.size() + 1);
  missing += '.';
  missing += key;
  return missing;
}

// The pointer leads into the table and is good only until the next Init or Reset.
const std::string* Localization::Find(std::string_view key) {
  const auto& texts = Get().texts;
  auto it = texts.find(key);
  return it == texts.end() ? nullptr : &it->second;
}

LanguageId Localization::Language() {
  return Get().language;
}

void Localization::Reset() {
  State& state = Get();
  state.assets = nullptr;
  state.texts.clear();
  state.language = LanguageId::Unknown;
}
