#include "engine/web/WebDevice.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/sdl/DesktopDevice.h"
#include "engine/web/WebPage.h"

namespace engine {

std::string WebDevice::SystemLanguage() const {
  const std::string tag = WebPage::BrowserLanguage();
  // "pt-BR", "zh-Hant-TW": the language, then the region (the last part).
  const auto dash = tag.find_first_of("-_");
  const std::string country =
      dash == std::string::npos ? "" : tag.substr(tag.find_last_of("-_") + 1);
  return DesktopDevice::LanguageNameOf(tag, country);
}

void WebDevice::OpenUrl(const std::string& url) {
  WebPage::OpenLink(url);
}

void WebDevice::RequestReview() {
  Log::Info("review prompt requested (there is no store in the browser)");
}

void WebDevice::Quit() {
  quitRequested_ = true;
  // The same way as on the desktop: the window's next frame sees the quit and ends the loop.
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

}  // namespace engine
