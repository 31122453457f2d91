// Content checks of the shipped language files in assets/.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/TextFormat.h"
#include "rules/text/LanguageId.h"
#include "rules/text/LocalizationConfig.h"
#include "rules/text/LocalizationData.h"
#include "support/LocalizationTestSupport.h"

namespace {

// One row of the table below. The count is the exact number of placeholders expected: 2 means that
// both {0} and {1} appear and no other index does. A key whose callers pass one more argument
// needs its row and every language file changed together.
struct UsedKey {
  const char* key;
  int arguments;  // how many arguments the code passes: placeholders 0 .. arguments-1
};

// Every fixed or patterned key the game's code looks up, with the number of arguments its
// callers format it with.
const UsedKey kUsedKeys[] = {
    {"Language", 0},
    {"Label_yes", 0},
    {"Label_no", 0},
    {"Label_ok", 0},
    {"Label_great", 0},
    {"Label_start", 0},
    {"Label_close", 0},
    {"Label_cancel", 0},
    {"Label_reject", 0},
    {"Label_next", 0},
    {"Label_wait", 0},
    {"Label_error", 0},
    {"Label_map", 0},
    {"Label_workshop", 0},
    {"Label_warehouse", 0},
    {"Label_garage", 0},
    {"Label_paintshop", 0},
    {"Label_catalogue", 0},
    {"Label_museum", 0},
    {"Label_tuning", 0},
    {"Label_store", 0},
    {"Label_day", 1},
    {"Label_exp", 1},
    {"Levelup_title", 0},
    {"Levelup_descr", 1},
    {"Locked_title", 0},
    {"Locked_descr", 1},
    {"CarUnlocked_title", 0},
    {"CarUnlocked_descr", 1},
    {"CarUnlockCondition_level", 1},
    {"CarUnlockCondition_count", 3},
    {"MuseumCarUnlock_title", 0},
    {"MuseumCarUnlock_descr", 1},
    {"CarPaint_title", 0},
    {"CarPaint_descr", 0},
    {"PaintshopUpgrade_title", 0},
    {"CarSuspension_title", 0},
    {"CarSuspension_descr", 0},
    {"CarTemplate_title", 0},
    {"CarTemplate_descr", 1},
    {"CarTemplate_notRepaired", 0},
    {"CarPartPurchase_title", 0},
    {"CarPartPurchase_descr", 1},
    {"CarPartRepair_title", 0},
    {"CarPartRepair_descr", 2},
    {"CarPartRecycle_title", 0},
    {"CarPartRecycle_descr", 1},
    {"CarToolApply_title", 0},
    {"CarToolApply_descr", 1},
    {"CarToolApply_error", 0},
    {"StoreItemInfo_title", 0},
    {"StoreItemPurchase_title", 0},
    {"StoreItemPurchase_descr", 1},
    {"StoreItemDescr_engineKit", 1},
    {"StoreItemInfo_engineKit", 0},
    {"StoreItemTitle_engineKit", 0},
    {"trashBag", 0},
    {"WorkshopBolts_attach", 1},
    {"WorkshopBolts_detach", 1},
    {"WorkshopParts_attached", 1},
    {"WorkshopParts_notattached", 1},
    {"WorkshopParts_child", 1},
    {"TutorialCarPart_descr", 0},
    {"CarRepair_title", 0},
    {"CarRepair_descr", 0},
    {"CarSale_normal", 0},
    {"CarSale_video", 1},
    {"CarSale_premium", 1},
    {"PurchaseCarComplete_title", 0},
    {"PurchaseCarComplete_descr", 0},
    {"MoveCar_title", 0},
    {"MoveCarWorkshop_descr", 0},
    {"MoveCarGarage_descr", 0},
    {"MoveCarErrorWorkshop_descr", 0},
    {"MoveCarErrorGarage_descr", 0},
    {"GarageUpgrade_title", 0},
    {"GarageUpgrade_descr", 1},
    {"WarehouseUpgrade_title", 0},
    {"WarehouseUpgrade_descr", 1},
    {"WarehouseFull_descr", 0},
    {"Warehouse_empty", 0},
    {"Warehouse_carEmpty", 0},
    {"WorkshopUpgrade_title", 0},
    {"WorkshopUpgrade_descr", 0},
    {"MissionNew_title", 0},
    {"MissionAbout_title", 0},
    {"MissionComplete_title", 0},
    {"MissionCustomReject_descr", 0},
    {"MissionEmpty_title", 0},
    {"MissionEmpty_descr", 0},
    {"MissionDifficulty_Easy", 0},
    {"MissionDifficulty_Normal", 0},
    {"MissionDifficulty_Hard", 0},
    {"MissionDifficulty_Expert", 0},
    {"MissionCustom_0", 0},
    {"MissionCustom_1", 0},
    {"MissionCustom_2", 0},
    {"MissionCustom_3", 0},
    {"MissionCustom_4", 0},
    {"MissionCustom_5", 0},
    {"MissionCustom_6", 0},
    {"MissionCustom_7", 0},
    {"MissionCustom_8", 0},
    {"MissionCustom_9", 0},
    {"MissionCustomDescr_0", 0},
    {"MissionCustomDescr_1", 0},
    {"MissionCustomDescr_2", 0},
    {"MissionCustomDescr_3", 0},
    {"MissionCustomDescr_4", 0},
    {"MissionCustomDescr_5", 0},
    {"ProgressDay_0", 0},
    {"ProgressDay_1", 0},
    {"ProgressDay_2", 0},
    {"ProgressDay_3", 0},
    {"ProgressDay_4", 0},
    {"ProgressDay_5", 0},
    {"ProgressDay_6", 0},
    {"ProgressDay_hours", 1},
    {"ProgressDay_minutes", 1},
    {"ProgressDayEnd_title", 0},
    {"ProgressDayEnd_descr", 0},
    {"ProgressDayEndAction_descr", 0},
    {"ProgressDayEndFinish_title", 1},
    {"ProgressDayStat_Missions", 0},
    {"ProgressDayStat_Cars", 0},
    {"ProgressDayStat_Parts", 0},
    {"ProgressDayStat_Workshop", 0},
    {"ProgressDayStat_Garage", 0},
    {"ProgressDayStat_OtherIncome", 0},
    {"ProgressDayStat_OtherExpenses", 0},
    {"ProgressDayStat_Total", 0},
    {"ProgressDayStart_descr", 1},
    {"ProgressDayEnd_next", 0},
    {"ProgressDayEnd_history", 0},
    {"ProgressDayEnd_chart", 0},
    {"ProgressDayEnd_empty", 0},
    {"ProgressClock_dayOver", 0},
    {"ProgressSpeed_label", 1},
    {"ProgressHistory_title", 0},
    {"ProgressHistory_range", 2},
    {"ProgressHistory_cash", 0},
    {"ProgressHistory_profit", 0},
    {"ProgressHistory_day", 0},
    {"ProgressHistory_empty", 0},
    {"ProgressEventRent_title", 0},
    {"ProgressEventRent_descr", 1},
    {"CarCondition_0", 0},
    {"CarCondition_1", 0},
    {"CarCondition_2", 0},
    {"CarCondition_3", 0},
    {"CarCondition_4", 0},
    {"CarCondition_5", 0},
    {"CarAssembly_0", 0},
    {"CarAssembly_1", 0},
    {"CarAssembly_2", 0},
    {"CarPaintColorType_0", 0},
    {"CarPaintColorType_1", 0},
    {"CarPaintColorType_2", 0},
    {"CarPaintColorType_3", 0},
    {"PaintshopUpgradeDescr_0", 0},
    {"PaintshopUpgradeDescr_1", 0},
    {"MapLeave_title", 0},
    {"MapLeave_descr", 0},
    {"SettingsLanguageChange_title", 0},
    {"SettingsLanguageChange_descr", 1},
    {"SaveDamaged_descr", 1},
};

// SPANNER_SOURCE_DIR is a string macro set by the build, so the files are read from the source
// tree itself. The conversion to std::string is needed because two character pointers cannot be
// added.
std::string AssetRoot() {
  return std::string(SPANNER_SOURCE_DIR) + "/assets";
}

// The shipped file of a language, parsed; fails the test when it is missing or unreadable.
std::map<std::string, std::string> ReadLanguage(engine::Assets& assets, LanguageId language,
                                                std::vector<std::string>* duplicates = nullptr) {
  std::map<std::string, std::string> texts;
  auto text = LocalizationConfig::Load(assets, language);
  // EXPECT and an early return instead of ASSERT, because the ASSERT macros can only be used in
  // functions that return void. The caller gets an empty map and goes on, so one unreadable file
  // does not hide problems in the other languages.
  EXPECT_TRUE(text) << LanguageName(language);
  if (!text) return texts;
  auto data = LocalizationData::Parse(*text, LanguageName(language));
  EXPECT_TRUE(data) << LanguageName(language);
  if (!data) return texts;
  // emplace leaves an existing key alone, so the first text of a repeated key stays in the map.
  // The repeated key is only collected when the caller passed a list for it.
  for (const auto& item : data->items)
    if (!texts.emplace(item.key, item.value).second && duplicates) duplicates->push_back(item.key);
  return texts;
}

// Returns a set because order and repetition do not matter: "{1} of {0}, {1}" gives 0 and 1, just
// like "{0} of {1}". Whether the text could be parsed at all is reported separately through `ok`.
std::set<int> PlaceholderSet(const std::string& value, bool* ok) {
  std::vector<int> indices;
  *ok = LocalizationData::Placeholders(value, indices);
  // Iterators are not ints, so the braces choose the set's range constructor, which also sorts and
  // removes repeats.
  return {indices.begin(), indices.end()};
}

// The shipped languages (the settings' list); English, the default, is one of them.
std::vector<LanguageId> Shipped(engine::Assets& assets) {
  // The tests below loop over this list and would pass without checking anything if it were empty,
  // hence the minimum size.
  std::vector<LanguageId> languages = ShippedLanguages(assets);
  EXPECT_GE(languages.size(), 3u) << "the settings' language list could not be read";
  EXPECT_NE(std::find(languages.begin(), languages.end(), LanguageId::English), languages.end());
  return languages;
}

// One failure per language for all the keys it lacks, written as the lines to add to its file
// (with the English text to translate), so a language that fell behind is brought up to date
// in one go.
void ReportMissing(LanguageId language, const std::vector<std::string>& missing,
                   const std::map<std::string, std::string>& english, const std::string& what) {
  if (missing.empty()) return;
  std::string lines;
  for (const std::string& key : missing) {
    // A key that English lacks too has no text to offer, so a question mark stands in its place.
    auto it = english.find(key);
    // dump adds the quotation marks and escapes quotes, backslashes and line breaks inside the
    // text, so each line can be pasted into the JSON file as it is.
    lines += "  {\"key\": " + nlohmann::json(key).dump() + ", \"value\": " +
             nlohmann::json(it == english.end() ? std::string("?") : it->second).dump() + "},\n";
  }
  // This failure does not end the test, so the loop in the caller goes on and reports the other
  // languages in the same run.
  ADD_FAILURE() << LanguageName(language) << " lacks " << missing.size() << " " << what
                << "; add to assets/Localization/" << LanguageName(language)
                << ".json (translated):\n"
                << lines;
}

TEST(LocalizationContentTest, ShippedFilesAreCleanAndNameTheirLanguage) {
  engine::Assets assets(AssetRoot());
  // The recorder has to exist before the first file is read, as skipped items are only known from
  // what the reading logs.
  LocalizationLogRecorder log;
  for (LanguageId language : Shipped(assets)) {
    std::vector<std::string> duplicates;
    auto texts = ReadLanguage(assets, language, &duplicates);
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(duplicates.empty()) << LanguageName(language) << " repeats " << duplicates.front();
    // The index operator adds an empty text when the key is missing. The loop below then reports
    // that one as empty too.
    EXPECT_EQ(texts["Language"], LanguageName(language));
    for (const auto& [key, value] : texts) {
      // Only the verdict of the parser matters here and the set is thrown away. Which placeholders
      // a text should have is the subject of the tests that follow.
      bool ok = false;
      PlaceholderSet(value, &ok);
      EXPECT_TRUE(ok) << LanguageName(language) << " " << key << ": " << value;
      EXPECT_FALSE(value.empty()) << LanguageName(language) << " " << key;
    }
  }
  EXPECT_FALSE(log.AnyProblem());  // no item was skipped
}

TEST(LocalizationContentTest, EveryUsedKeyHasATextWithTheRightPlaceholders) {
  engine::Assets assets(AssetRoot());
  // Read once in advance, to offer the English text for each key another language lacks.
  const auto english = ReadLanguage(assets, LanguageId::English);
  for (LanguageId language : Shipped(assets)) {
    auto texts = ReadLanguage(assets, language);
    std::vector<std::string> missing;
    for (const auto& used : kUsedKeys) {
      auto it = texts.find(used.key);
      if (it == texts.end()) {
        // Missing keys are collected and not reported one by one, so a language that is far behind
        // gives one failure with all its lines.
        missing.push_back(used.key);
        continue;
      }
      bool ok = false;
      auto indices = PlaceholderSet(it->second, &ok);
      // Holds 0 up to arguments - 1: three arguments give 0, 1 and 2, and none give an empty set,
      // so a placeholder in a text that gets no arguments fails as well.
      std::set<int> expected;
      for (int i = 0; i < used.arguments; ++i)
        expected.insert(i);
      // Every argument shown, and no placeholder without an argument.
      EXPECT_EQ(indices, expected)
          << LanguageName(language) << " " << used.key << ": " << it->second;
    }
    ReportMissing(language, missing, english, "keys the code uses");
  }
}

// Formats a text with `count` marked arguments.
std::string FormatWith(const std::string& text, int count) {
  // The length of a braced argument list is fixed when compiling, so each count needs its own
  // call. Anything from three up lands in the default case with exactly three marks, so the caller
  // has to keep the count within 0 to 3.
  switch (count) {
    case 0:
      return engine::FormatText(text, {});
    case 1:
      return engine::FormatText(text, {"<A0>"});
    case 2:
      return engine::FormatText(text, {"<A0>", "<A1>"});
    default:
      return engine::FormatText(text, {"<A0>", "<A1>", "<A2>"});
  }
}

// The test before this one compares placeholder numbers only, while this one sends the texts
// through the formatter itself. With one argument, "Day {0}" has to become "Day <A0>": the mark
// must show up and no brace may be left.
TEST(LocalizationContentTest, EveryUsedTextFormatsCleanlyWithItsArguments) {
  engine::Assets assets(AssetRoot());
  LocalizationLogRecorder log;
  for (LanguageId language : Shipped(assets)) {
    auto texts = ReadLanguage(assets, language);
    for (const auto& used : kUsedKeys) {
      // FormatWith passes three arguments at most. A key with four needs a new case there before
      // this limit is raised.
      ASSERT_LE(used.arguments, 3);
      auto it = texts.find(used.key);
      if (it == texts.end()) continue;  // reported by the test above
      std::string shown = FormatWith(it->second, used.arguments);
      for (int i = 0; i < used.arguments; ++i)
        EXPECT_NE(shown.find("<A" + std::to_string(i) + ">"), std::string::npos)
            << LanguageName(language) << " " << used.key << ": " << shown;
      // A brace left in the result is a placeholder that was not filled or a stray one. A text
      // that is meant to show a brace would fail here too.
      EXPECT_EQ(shown.find_first_of("{}"), std::string::npos)
          << LanguageName(language) << " " << used.key << ": " << shown;
    }
  }
  // The recorder lives through both the reading and the formatting, so a problem logged in either
  // one fails the test.
  EXPECT_FALSE(log.AnyProblem());
}

// Key literals handed straight to GetText anywhere in the game's sources must have texts too.
TEST(LocalizationContentTest, KeyLiteralsInTheSourcesHaveTexts) {
  engine::Assets assets(AssetRoot());
  const std::vector<LanguageId> shipped = Shipped(assets);
  std::map<LanguageId, std::map<std::string, std::string>> texts;
  // Each language is read once, ahead of the search, and not again for every key found.
  for (LanguageId language : shipped)
    texts[language] = ReadLanguage(assets, language);

  // The pattern contains a parenthesis followed by a quote, which would end a plain raw string, so
  // this one has its own delimiter. It matches only calls whose single argument is a literal. A
  // key put together from pieces is not found here and depends on its row in the table.
  const std::regex literal(R"re(GetText\(\s*"([^"]+)"\s*\))re");
  std::filesystem::path src = std::filesystem::path(SPANNER_SOURCE_DIR) / "src";
  int found = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(src)) {
    auto ext = entry.path().extension();
    // Folders and other kinds of files are passed over; the iterator descends into subfolders by
    // itself.
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::stringstream buffer;
    // The whole file becomes one string, because \s* in the pattern also covers line breaks and so
    // finds calls that are wrapped over two lines.
    buffer << in.rdbuf();
    const std::string code = buffer.str();
    // The matches point into `code` and the iterator refers to `literal`, so both must stay alive
    // and unchanged during the loop. A default-constructed iterator marks the end.
    for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
      // Group 1 is the key without its quotation marks.
      std::string key = (*m)[1];
      ++found;
      for (LanguageId language : shipped)
        EXPECT_TRUE(texts[language].count(key))
            << LanguageName(language) << " lacks " << key << ", used in "
            << entry.path().lexically_relative(src).string();
    }
  }
  // Without a single match the loop would check nothing and the test would still pass, for
  // instance after GetText was renamed.
  EXPECT_GT(found, 0) << "the search pattern no longer matches the code";
}

// Compares in both directions: keys of English that a translation lacks, and keys a translation
// has on its own. A misspelt key therefore shows up twice, once as missing and once as unknown.
TEST(LocalizationContentTest, TranslationsCoverEnglishWithTheSamePlaceholders) {
  engine::Assets assets(AssetRoot());
  auto english = ReadLanguage(assets, LanguageId::English);
  for (LanguageId language : Shipped(assets)) {
    if (language == LanguageId::English) continue;
    auto texts = ReadLanguage(assets, language);
    std::vector<std::string> missing;
    for (const auto& [key, value] : english) {
      auto it = texts.find(key);
      if (it == texts.end()) {
        missing.push_back(key);
        continue;
      }
      // This text is the language's own name and differs in each file; the first test checks it.
      if (key == "Language") continue;
      bool ok = false;
      // A translation may put the placeholders in another order or repeat one, but may not drop or
      // add any. Both calls write to the same `ok`, which is not looked at: whether every text can
      // be parsed is checked in the first test.
      EXPECT_EQ(PlaceholderSet(it->second, &ok), PlaceholderSet(value, &ok))
          << LanguageName(language) << " " << key << ": " << it->second;
    }
    for (const auto& [key, value] : texts)
      EXPECT_TRUE(english.count(key))
          << LanguageName(language) << " has " << key << ", which English lacks";
    ReportMissing(language, missing, english, "of English's keys");
  }
}

TEST(LocalizationContentTest, ShippedConfigurationLoadsEveryOfferedLanguage) {
  engine::Assets assets(AssetRoot());
  LocalizationLogRecorder log;
  auto config = LocalizationConfig::Find(assets);
  // Checked straight after the configuration is read, so a problem in that file is told apart from
  // one in the language files loaded further down.
  EXPECT_FALSE(log.AnyProblem());
  EXPECT_EQ(config->defaultLanguage, LanguageId::English);
  // A substitute is the language loaded in place of another one. Each target must have a file of
  // its own, or the language it stands in for could not be shown through it.
  for (const auto& pair : config->overrideLanguages)
    EXPECT_TRUE(LocalizationConfig::Load(assets, pair.targetLanguage))
        << "substitute " << LanguageName(pair.targetLanguage) << " has no file";

  // Localization is static and may still hold a language from another test in the same process, so
  // the test starts from a reset state and leaves one behind.
  Localization::Reset();
  struct Case {
    LanguageId requested;
    LanguageId loaded;
  };
  // Three languages load as themselves. Belarusian is answered by its substitute, Russian, and
  // Japanese falls through to the default, English.
  for (auto c : {Case{LanguageId::English, LanguageId::English},
                 Case{LanguageId::Russian, LanguageId::Russian},
                 Case{LanguageId::German, LanguageId::German},
                 Case{LanguageId::Belarusian, LanguageId::Russian},
                 Case{LanguageId::Japanese, LanguageId::English}}) {
    ASSERT_TRUE(Localization::Init(assets, c.requested));
    EXPECT_EQ(Localization::Language(), c.loaded) << LanguageName(c.requested);
    // A key without a text comes back with a dot in front, so any other first character means that
    // the text was found.
    EXPECT_NE(Localization::GetText("Label_ok").front(), '.');
  }
  EXPECT_FALSE(log.AnyProblem());
  Localization::Reset();
}

}  // namespace
