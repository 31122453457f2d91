#pragma once
// The designer's data of the settings screen (the asset "Settings"): the links to the game's
// social pages and the languages offered, each with its icon (a picture asset name). A
// language's title is shown as it stands, normally in the language itself.
#include <memory>
#include <string>
#include <vector>

#include "rules/text/LanguageId.h"

namespace engine {
class Assets;
}

struct SettingsConfig {
  static constexpr const char* PATH = "Settings";

  struct Social {
    std::string icon;
    std::string url;

    template <class V>
    void Fields(V& v) {
      v("icon", icon);
      v("url", url);
    }
  };

  struct Language {
    LanguageId language = LanguageId::English;
    std::string icon;
    std::string title;

    template <class V>
    void Fields(V& v) {
      v("language", language);
      v("icon", icon);
      v("title", title);
    }
  };

  std::vector<Social> socials;
  std::vector<Language> languages;

  static std::shared_ptr<const SettingsConfig> Find(engine::Assets& assets);

  template <class V>
  void Fields(V& v) {
    v("socials", socials);
    v("languages", languages);
  }
};
