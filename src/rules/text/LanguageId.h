/*
 * Converts between a language's stored number and its name through one table that both functions
 * share. LanguageName indexes the table by the number, and LanguageFromName searches it and turns
 * the position found back into a value. This works only while the numbers run from 0 without a gap
 * and the table has the same order and length. Both functions are constexpr, so they can also run
 * at compile time.
 */
#pragma once
// The languages the game knows, with the platform's fixed numbering. The number is what the
// settings store; the name finds the language's text file ("Localization/<name>").
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// The explicit numbers double as table positions, so a new language needs the next number here,
// its name at the same position in kNames and a larger array size. Renumbering would make a stored
// setting mean another language.
enum class LanguageId : int32_t {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  // Stands beside ChineseSimplified and ChineseTraditional as a value with its own name and so its
  // own file; neither of those falls back to it unless LocalizationConfig names it.
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  // Also the initial value of defaultLanguage and targetLanguage in LocalizationConfig.h.
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  // The alphabetical run ends at 39; these two follow it, so sorting the list would shift the
  // numbers.
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  // An ordinary entry of the table, not an out-of-range number: LanguageName gives "Unknown" for
  // it, so its file name is "Localization/Unknown" rather than empty.
  Unknown = 42
};

namespace language_id_detail {
// Indexed by the value; keep in the order of the enumeration above.
inline constexpr std::array<std::string_view, 43> kNames = {"Afrikaans",
                                                            "Arabic",
                                                            "Basque",
                                                            "Belarusian",
                                                            "Bulgarian",
                                                            "Catalan",
                                                            "Chinese",
                                                            "Czech",
                                                            "Danish",
                                                            "Dutch",
                                                            "English",
                                                            "Estonian",
                                                            "Faroese",
                                                            "Finnish",
                                                            "French",
                                                            "German",
                                                            "Greek",
                                                            "Hebrew",
                                                            "Hungarian",
                                                            "Icelandic",
                                                            "Indonesian",
                                                            "Italian",
                                                            "Japanese",
                                                            "Korean",
                                                            "Latvian",
                                                            "Lithuanian",
                                                            "Norwegian",
                                                            "Polish",
                                                            "Portuguese",
                                                            "Romanian",
                                                            "Russian",
                                                            "SerboCroatian",
                                                            "Slovak",
                                                            "Slovenian",
                                                            "Spanish",
                                                            "Swedish",
                                                            "Thai",
                                                            "Turkish",
                                                            "Ukrainian",
                                                            "Vietnamese",
                                                            "ChineseSimplified",
                                                            "ChineseTraditional",
                                                            "Unknown"};
}  // namespace language_id_detail

// The name of a value ("English"); empty for a number outside the enumeration (a corrupt
// setting), which then has no text file of its own.
constexpr std::string_view LanguageName(LanguageId language) {
  auto index = static_cast<int32_t>(language);
  // An enumeration with a fixed underlying type can hold any int32_t, so both ends are checked: -1
  // and 43 give an empty name, and 42 is the last number that passes.
  if (index < 0 || index >= static_cast<int32_t>(language_id_detail::kNames.size())) return {};
  return language_id_detail::kNames[static_cast<size_t>(index)];
}

// The value with this exact name, if any.
constexpr std::optional<LanguageId> LanguageFromName(std::string_view name) {
  // The comparison is exact, so "english" finds nothing while "English" stops at position 10.
  for (size_t i = 0; i < language_id_detail::kNames.size(); ++i)
    if (language_id_detail::kNames[i] == name) return static_cast<LanguageId>(i);
  return std::nullopt;
}
