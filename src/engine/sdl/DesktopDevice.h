#pragma once
// The device services on a desktop: the system language from SDL's preferred locales, links
// opened in the browser, quitting through the event queue. The store's review prompt does
// not exist on a desktop: it is logged and nothing else happens.
#include <string>

#include "engine/core/Device.h"

namespace engine {

class DesktopDevice : public Device {
 public:
  std::string SystemLanguage() const override;
  void OpenUrl(const std::string& url) override;
  void RequestReview() override;
  void Quit() override;

  bool QuitRequested() const { return quitRequested_; }

  // The English name of an ISO 639-1 language code ("ru" -> "Russian"; Chinese by country);
  // "English" for one we do not know.
  static std::string LanguageNameOf(const std::string& code, const std::string& country = {});

 private:
  bool quitRequested_ = false;
};

}  // namespace engine
