#pragma once
// A throw-away asset folder for the localisation tests, a log recorder, and the list of the
// languages the game ships.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "rules/text/LanguageId.h"
#include "rules/text/Localization.h"
#include "support/LogCapture.h"

// The languages the game offers: the language list of the settings (assets/Settings.json), in
// its order. Every check of the shipped texts runs over these, so a language added to the
// settings is checked everywhere at once. Empty when the list cannot be read.
inline std::vector<LanguageId> ShippedLanguages(engine::Assets& assets) {
  std::vector<LanguageId> languages;
  auto text = assets.FindText("Settings");
  if (!text) return languages;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("languages") || !json["languages"].is_array())
    return languages;
  for (const auto& entry : json["languages"])
    if (entry.is_object() && entry.contains("language") && entry["language"].is_number_integer())
      languages.push_back(static_cast<LanguageId>(entry["language"].get<int>()));
  return languages;
}

class LocalizationTempAssets {
 public:
  LocalizationTempAssets() {
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("spanner-loc-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Localization");
  }
  ~LocalizationTempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  LocalizationTempAssets(const LocalizationTempAssets&) = delete;
  LocalizationTempAssets& operator=(const LocalizationTempAssets&) = delete;

  // Writes "<name>.json" under the folder.
  void Write(std::string_view name, std::string_view text) {
    std::ofstream out(dir_ / (std::string(name) + ".json"), std::ios::binary);
    out << text;
  }
  // A language file whose "Language" text is `language` plus the given items (JSON members).
  void WriteLanguage(std::string_view language, std::string_view moreItems = {}) {
    std::string text =
        "{\"items\":[{\"key\":\"Language\",\"value\":\"" + std::string(language) + "\"}";
    if (!moreItems.empty()) text += "," + std::string(moreItems);
    text += "]}";
    Write("Localization/" + std::string(language), text);
  }

  // Made on first use, so every file is written before anything is read and kept.
  engine::Assets& Assets() {
    if (!assets_) assets_ = std::make_unique<engine::Assets>(dir_);
    return *assets_;
  }

 private:
  std::filesystem::path dir_;
  std::unique_ptr<engine::Assets> assets_;
};

// The log while language files load: the tests provoke many warnings, so the console stays
// quiet; Has and AnyProblem look at warnings and errors.
class LocalizationLogRecorder : public test::LogCapture {
 public:
  LocalizationLogRecorder() : LogCapture(true) {}
};
