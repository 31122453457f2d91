#pragma once
// The device services in the browser: the language the browser prefers, links in a new tab
// (offered on the page when the browser blocks the tab), and quitting, which ends the frame
// loop; the front end then shows the page's thanks state. There is no store review prompt on
// the web: it is logged.
#include <string>

#include "engine/core/Device.h"

namespace engine {

class WebDevice : public Device {
 public:
  std::string SystemLanguage() const override;
  void OpenUrl(const std::string& url) override;
  void RequestReview() override;
  void Quit() override;

  bool QuitRequested() const { return quitRequested_; }

 private:
  bool quitRequested_ = false;
};

}  // namespace engine
