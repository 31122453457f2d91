/*
 * Answers the game's device requests through SDL: the first preferred locale becomes an English
 * language name, a link goes to the system, and a quit request becomes an SDL event. The name
 * lookup works from its arguments and a fixed table alone, so it can be called without SDL
 * running.
 */
#include "engine/sdl/DesktopDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct LanguageCode {
  std::string_view code;
  std::string_view name;
};

// The languages the game's numbering knows, by their two-letter codes.
constexpr LanguageCode kCodes[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
    {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"zh", "Chinese"},       {"cs", "Czech"},
    {"da", "Danish"},        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
    {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},
    {"el", "Greek"},         {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},
    {"id", "Indonesian"},    {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
    {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"no", "Norwegian"},     {"nb", "Norwegian"},
    {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
    {"sh", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
    {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
    {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

}  // namespace

std::string DesktopDevice::LanguageNameOf(const std::string& code, const std::string& country) {
  // Cuts the code at its first separator: "pt-BR" and "pt_BR.UTF-8" both give "pt". Without one,
  // find_first_of gives npos and the whole string stays.
  std::string lower = code.substr(0, code.find_first_of("-_."));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  // Settled before the table, whose "zh" entry would give plain "Chinese". The country must be in
  // capitals; an empty one gives ChineseSimplified.
  if (lower == "zh") {
    const bool traditional = country == "TW" || country == "HK" || country == "MO";
    return traditional ? "ChineseTraditional" : "ChineseSimplified";
  }
  for (const auto& entry : kCodes)
    if (entry.code == lower) return std::string(entry.name);
  return "English";
}

std::string DesktopDevice::SystemLanguage() const {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  std::string name = "English";
  // SDL ends the list with an entry whose language is null, so an empty list keeps "English". The
  // country may be null as well.
  if (locales && locales[0].language)
    name = LanguageNameOf(locales[0].language, locales[0].country ? locales[0].country : "");
  // The list is the caller's to free, and name holds its own copy by now.
  SDL_free(locales);
  return name;
}

void DesktopDevice::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("could not open " + url + ": " + SDL_GetError());
}

void DesktopDevice::RequestReview() {
  Log::Info("review prompt requested (there is no store on the desktop)");
}

void DesktopDevice::Quit() {
  quitRequested_ = true;
  SDL_Event event{};
  event.type = SDL_QUIT;
  // Queued rather than acted on, so the frame under way is finished first.
  SDL_PushEvent(&event);
}

}  // namespace engine
