/*
 * Tests how language data is chosen, parsed and served through the static Localization calls. Most
 * tests write asset files into a temporary store, call Init, then read the result back with
 * GetText and Language and check what was logged. The loaded table is shared by the whole process,
 * so the fixture resets it around each test. Parsing and placeholder scanning are also tested
 * directly on LocalizationData, and the language numbering on its own, without loading a table.
 */
#include "rules/text/Localization.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "rules/text/LanguageId.h"
#include "rules/text/LocalizationConfig.h"
#include "rules/text/LocalizationData.h"
#include "support/LocalizationTestSupport.h"

namespace {

// Reset runs on both sides because the table would otherwise outlive the test that loaded it.
// GoogleTest calls TearDown before it destroys the fixture's members, so Localization is reset
// while the assets in `files` still exist.
class LocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override { Localization::Reset(); }
  void TearDown() override { Localization::Reset(); }

  LocalizationTempAssets files;
  LocalizationLogRecorder log;
};

// The numbers are part of the data format: the configuration JSON names languages by number, for
// example 10 for English and 38 for Ukrainian. Inserting or reordering enumerators would silently
// change what those files mean.
TEST(LanguageIdTest, NumberingAndNamesAreTheFixedOnes) {
  struct Case {
    LanguageId id;
    int number;
    const char* name;
  };
  const Case cases[] = {
      {LanguageId::Afrikaans, 0, "Afrikaans"},
      {LanguageId::Dutch, 9, "Dutch"},
      {LanguageId::English, 10, "English"},
      {LanguageId::German, 15, "German"},
      {LanguageId::Hungarian, 18, "Hungarian"},  // out of alphabetical order
      {LanguageId::Icelandic, 19, "Icelandic"},
      {LanguageId::Russian, 30, "Russian"},
      {LanguageId::SerboCroatian, 31, "SerboCroatian"},
      {LanguageId::Thai, 36, "Thai"},
      {LanguageId::Ukrainian, 38, "Ukrainian"},
      {LanguageId::ChineseSimplified, 40, "ChineseSimplified"},
      {LanguageId::ChineseTraditional, 41, "ChineseTraditional"},
      {LanguageId::Unknown, 42, "Unknown"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
    EXPECT_EQ(LanguageName(c.id), c.name);
    EXPECT_EQ(LanguageFromName(c.name), c.id) << c.name;
  }
  // Every value's name leads back to it, so no two values share a name.
  for (int i = 0; i <= 42; ++i) {
    // The range includes 42, so Unknown has a name that can be looked up like the others.
    auto id = static_cast<LanguageId>(i);
    ASSERT_FALSE(LanguageName(id).empty()) << i;
    EXPECT_EQ(LanguageFromName(LanguageName(id)), id) << i;
  }
  // A corrupt setting has no name, and names are matched exactly.
  EXPECT_EQ(LanguageName(static_cast<LanguageId>(-1)), "");
  // 43 is the first number past Unknown, so this pins the upper bound just as -1 pins the lower
  // one.
  EXPECT_EQ(LanguageName(static_cast<LanguageId>(43)), "");
  EXPECT_EQ(LanguageFromName("english"), std::nullopt);
  EXPECT_EQ(LanguageFromName(""), std::nullopt);
  EXPECT_EQ(LocalizationConfig::FileName(LanguageId::English), "Localization/English");
  EXPECT_EQ(LocalizationConfig::FileName(static_cast<LanguageId>(99)), "");
}

// Which file is loaded for a request, by the substitute and default rules.
struct FallbackCase {
  // Serves as the printed description and, once cleaned up, as the test name, so it must stay
  // unique after punctuation becomes underscores.
  const char* what;
  std::vector<const char*> files;  // languages that have a file
  const char* config;              // the "Localization" asset, or null for none
  // Kept as a plain int so that a row can hold numbers outside the enumeration, such as 99 and -5.
  int requested;
  LanguageId expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// FallbackCase.
void PrintTo(const FallbackCase& c, std::ostream* os) {
  *os << c.what;
}

class LocalizationFallbackTest : public LocalizationTest,
                                 public ::testing::WithParamInterface<FallbackCase> {};

// Each language file carries its own name under the key "Language", so the two checks at the end
// tell which file was really loaded, not which one was requested. With files for English and
// Russian and the pair 38 to 30, a request for 38 must report Russian.
TEST_P(LocalizationFallbackTest, LoadsTheFileTheRuleChooses) {
  const FallbackCase& c = GetParam();
  for (const char* language : c.files)
    files.WriteLanguage(language);
  // A null config leaves the asset unwritten, which is a different case from an empty object.
  if (c.config) files.Write("Localization", c.config);

  ASSERT_TRUE(Localization::Init(files.Assets(), static_cast<LanguageId>(c.requested)));
  EXPECT_EQ(Localization::Language(), c.expected);
  EXPECT_EQ(Localization::GetText("Language"), LanguageName(c.expected));
}

// The default is 10, English, and a request for 38, Ukrainian, may be served by 30, Russian.
const char* kUkrainianToRussian =
    R"({"defaultLanguage":10,"overrideLanguages":[{"language":38,"targetLanguage":30}]})";

// The rows fix the order of the rule: the requested language's own file, then the target of its
// first pair, then the default. In "only the first pair counts", 38 leads to 15, German, which has
// no file; the later pair to 30 is not tried, so English is loaded even though a Russian file
// exists. That row names no defaultLanguage, so it also shows that English is the default when
// none is configured.
INSTANTIATE_TEST_SUITE_P(
    Cases, LocalizationFallbackTest,
    ::testing::Values(
        FallbackCase{
            "own file", {"English", "Russian"}, kUkrainianToRussian, 30, LanguageId::Russian},
        FallbackCase{
            "substitute", {"English", "Russian"}, kUkrainianToRussian, 38, LanguageId::Russian},
        FallbackCase{"own file wins over substitute",
                     {"English", "Russian", "Ukrainian"},
                     kUkrainianToRussian,
                     38,
                     LanguageId::Ukrainian},
        FallbackCase{"no file, no pair",
                     {"English", "Russian"},
                     kUkrainianToRussian,
                     36,
                     LanguageId::English},
        FallbackCase{"only the first pair counts",
                     {"English", "Russian"},
                     R"({"overrideLanguages":[{"language":38,"targetLanguage":15},
                                              {"language":38,"targetLanguage":30}]})",
                     38,
                     LanguageId::English},
        FallbackCase{"pairs of other languages are passed over",
                     {"English", "German", "Russian"},
                     R"({"overrideLanguages":[{"language":3,"targetLanguage":15},
                                              {"language":38,"targetLanguage":30}]})",
                     38,
                     LanguageId::Russian},
        FallbackCase{"configured default",
                     {"English", "Russian"},
                     R"({"defaultLanguage":30})",
                     36,
                     LanguageId::Russian},
        FallbackCase{"number outside the enumeration",
                     {"English"},
                     kUkrainianToRussian,
                     99,
                     LanguageId::English},
        FallbackCase{"negative number", {"English"}, kUkrainianToRussian, -5, LanguageId::English},
        FallbackCase{
            "no configuration asset", {"English", "Russian"}, nullptr, 36, LanguageId::English}),
    [](const ::testing::TestParamInfo<FallbackCase>& param) {
      // GoogleTest accepts only letters, digits and underscores here, so "no file, no pair"
      // becomes "no_file__no_pair". The cast matters because std::isalnum is undefined for
      // negative char values.
      std::string name;
      for (const char* p = param.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST_F(LocalizationTest, MissingKeysShowTheKeyWithALeadingFullStop) {
  // Before any Init the table is empty: every text shows as its key.
  EXPECT_EQ(Localization::GetText("Label_ok"), ".Label_ok");
  EXPECT_EQ(Localization::Language(), LanguageId::Unknown);

  files.WriteLanguage("English", R"({"key":"Label_yes","value":"Yes"})");
  files.Write("Localization", "{}");
  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_yes"), "Yes");
  EXPECT_EQ(Localization::GetText("Label_ok"), ".Label_ok");
  EXPECT_EQ(Localization::GetText("label_yes"), ".label_yes");  // keys are case-sensitive
  EXPECT_EQ(Localization::GetText(""), ".");                    // a label without a key
  // Find returns null for a missing key, so a caller can tell it apart from a real text, which
  // GetText's dotted key does not make explicit.
  EXPECT_EQ(Localization::Find("Label_ok"), nullptr);
  EXPECT_FALSE(log.AnyProblem());  // a missing key is not logged
}

// Label_only_en exists only in the English file. If Init merged into the old table instead of
// replacing it, the English text would still show after the switch to Russian.
TEST_F(LocalizationTest, InitReplacesTheWholeTable) {
  files.WriteLanguage("English", R"({"key":"Label_yes","value":"Yes"},
                                    {"key":"Label_only_en","value":"Only"})");
  files.WriteLanguage("Russian", R"({"key":"Label_yes","value":"Да"})");
  files.Write("Localization", "{}");

  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_only_en"), "Only");

  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::Russian));
  EXPECT_EQ(Localization::GetText("Label_yes"), "Да");
  EXPECT_EQ(Localization::GetText("Label_only_en"), ".Label_only_en");
  EXPECT_EQ(Localization::Language(), LanguageId::Russian);

  // The assets given once serve the later Init without them.
  Localization::SetAssets(&files.Assets());
  // Localization is given the address of the assets, so they must stay alive until this call has
  // read from them.
  ASSERT_TRUE(Localization::Init(LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_only_en"), "Only");
}

// Thai has neither a file nor a pair, and the English default cannot be parsed. The intact Russian
// file is not used as a last resort, because no rule leads to it.
TEST_F(LocalizationTest, WithoutAnyUsableFileTheTableStaysEmpty) {
  files.WriteLanguage("Russian", R"({"key":"Label_yes","value":"Да"})");
  files.Write("Localization", "{}");
  files.Write("Localization/English", "{\"items\": [");  // the default file is broken

  EXPECT_FALSE(Localization::Init(files.Assets(), LanguageId::Thai));
  EXPECT_EQ(Localization::GetText("Label_yes"), ".Label_yes");
  EXPECT_EQ(Localization::Language(), LanguageId::Unknown);
  EXPECT_TRUE(log.Has({"Localization/English", "not valid JSON"}));
  EXPECT_TRUE(log.Has({"no usable language file"}));

  // Without assets at all Init fails the same way instead of crashing.
  Localization::Reset();
  EXPECT_FALSE(Localization::Init(LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_yes"), ".Label_yes");
}

TEST_F(LocalizationTest, ABrokenFileCountsAsMissing) {
  struct Case {
    const char* text;
    const char* logged;
  };
  // The cases go from the outside in: text that does not parse, a root that is an array, a
  // misspelled "items" key, and "items" holding an object instead of an array.
  const Case cases[] = {
      {"not json at all", "not valid JSON"},
      {R"([{"key":"Language","value":"Russian"}])", "not a JSON object"},
      {R"({"item":[]})", "no \"items\" array"},
      {R"({"items":{"key":"Language","value":"Russian"}})", "no \"items\" array"},
  };
  for (const auto& c : cases) {
    // Assets and recorder are created anew for each case, so a file or a message from an earlier
    // case cannot make a later one pass.
    LocalizationTempAssets local;
    LocalizationLogRecorder localLog;
    local.WriteLanguage("English");
    local.Write("Localization/Russian", c.text);
    local.Write("Localization", "{}");
    ASSERT_TRUE(Localization::Init(local.Assets(), LanguageId::Russian)) << c.text;
    // English here proves the fallback: the Russian file exists but was rejected as a whole.
    EXPECT_EQ(Localization::Language(), LanguageId::English) << c.text;
    EXPECT_TRUE(localLog.Has({"Localization/Russian", c.logged})) << c.text;
  }
}

// The four bad entries are a numeric value, a bare string, an entry without a key and a null
// value. Good entries stand on both sides of them, so the test shows that loading carries on after
// a skip.
TEST_F(LocalizationTest, BadItemsAreSkippedAndTheRestIsLoaded) {
  files.WriteLanguage("English", R"(
      {"key":"Label_yes","value":"Yes"},
      {"key":"Label_no","value":7},
      "Label_ok",
      {"value":"no key"},
      {"key":"Label_close","value":null},
      {"key":"Label_start","value":"Start"})");
  files.Write("Localization", "{}");

  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_yes"), "Yes");
  EXPECT_EQ(Localization::GetText("Label_start"), "Start");
  EXPECT_EQ(Localization::GetText("Label_no"), ".Label_no");
  EXPECT_EQ(Localization::GetText("Label_close"), ".Label_close");
  // The bad entries stand second to fifth in the list above and are logged as items[2] to
  // items[5]; the numbers follow from the whole file WriteLanguage produces, not from this list
  // alone.
  for (const char* index : {"items[2]", "items[3]", "items[4]", "items[5]"})
    EXPECT_TRUE(log.Has({"Localization/English", index, "skipped"})) << index;
}

// The second entry is dropped with a log message and does not fail the load.
TEST_F(LocalizationTest, ARepeatedKeyKeepsItsFirstText) {
  files.WriteLanguage("English", R"({"key":"Label_yes","value":"Yes"},
                                    {"key":"Label_yes","value":"Yep"})");
  files.Write("Localization", "{}");
  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_yes"), "Yes");
  EXPECT_TRUE(log.Has({"Label_yes", "twice"}));
}

// A bad placeholder is only reported; unlike a bad item, the text stays in the table.
TEST_F(LocalizationTest, AMalformedPlaceholderIsLoggedAndKeptAsWritten) {
  files.WriteLanguage("English", R"({"key":"Label_day","value":"Day {0"})");
  files.Write("Localization", "{}");
  ASSERT_TRUE(Localization::Init(files.Assets(), LanguageId::English));
  EXPECT_EQ(Localization::GetText("Label_day"), "Day {0");
  EXPECT_TRUE(log.Has({"Label_day", "malformed placeholder"}));
}

// Language() reflects the "Language" text of the loaded file, not the argument of Init. Init still
// succeeds when that text is absent or names no known language.
TEST_F(LocalizationTest, LanguageIsUnknownWhenTheFileDoesNotNameOne) {
  struct Case {
    const char* items;
    const char* logged;
  };
  const Case cases[] = {
      {R"({"items":[{"key":"Label_yes","value":"Yes"}]})", "no \"Language\" text"},
      {R"({"items":[{"key":"Language","value":"Klingon"}]})", "unknown language \"Klingon\""},
  };
  for (const auto& c : cases) {
    LocalizationTempAssets local;
    LocalizationLogRecorder localLog;
    // Written with Write because WriteLanguage would supply the "Language" item that these cases
    // need to leave out or falsify.
    local.Write("Localization/English", c.items);
    local.Write("Localization", "{}");
    ASSERT_TRUE(Localization::Init(local.Assets(), LanguageId::English));
    EXPECT_EQ(Localization::Language(), LanguageId::Unknown) << c.items;
    EXPECT_TRUE(localLog.Has({c.logged})) << c.items;
  }
}

// Parse keeps both "b" items. Choosing the first of a repeated key happens later, when the table
// is loaded.
TEST_F(LocalizationTest, ItemsKeepTheirFileOrder) {
  auto data = LocalizationData::Parse(
      R"({"items":[{"key":"b","value":"1"},{"key":"a","value":"2"},{"key":"b","value":"3"}]})",
      "test");
  ASSERT_TRUE(data);
  // Fatal on purpose, since the checks below index into the vector.
  ASSERT_EQ(data->items.size(), 3u);
  EXPECT_EQ(data->items[0].key, "b");
  EXPECT_EQ(data->items[1].key, "a");
  EXPECT_EQ(data->items[2].value, "3");
}

// Indices come back in text order with repeats, so "{1} then {0} and {1}" gives 1, 0, 1. Whatever
// follows a colon is format text and adds no index, and doubled braces are literal, so "{{0}}"
// gives none. The number must follow the brace directly, and a placeholder may not be nested in a
// format.
TEST(LocalizationPlaceholdersTest, FindsNumbersAndRejectsMalformedBraces) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<int> indices;
  };
  const Case cases[] = {
      {"plain text", true, {}},
      {"{0}", true, {0}},
      {"Restore {0}: {1}/{2}", true, {0, 1, 2}},
      {"{1} then {0} and {1}", true, {1, 0, 1}},
      {"{0:00}:{1:00}", true, {0, 1}},
      {"{0:+#;-#;0}", true, {0}},
      {"%{0:x2}", true, {0}},
      {"{12}", true, {12}},
      {"{{0}} are braces", true, {}},
      {"Day {0", false, {}},
      {"Day 0}", false, {}},
      {"{}", false, {}},
      {"{x}", false, {}},
      {"{ 0}", false, {}},
      {"{0:00", false, {}},
      {"{0:{1}}", false, {}},
      {"{", false, {}},
  };
  for (const auto& c : cases) {
    std::vector<int> indices;
    EXPECT_EQ(LocalizationData::Placeholders(c.text, indices), c.ok) << c.text;
    // After a failure the contents of `indices` are left unchecked, so callers should not rely on
    // them.
    if (c.ok) {
      EXPECT_EQ(indices, c.indices) << c.text;
    }
  }
}

}  // namespace
