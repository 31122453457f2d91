#pragma once
// A message with one button. The callback given to Show runs after the dialog has hidden
// itself, so it may open this or another dialog again.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

class InfoScreen : public UiScreen {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Label* okLabel = nullptr;

  void Show(const std::string& title, const std::string& descr, const std::string& ok,
            std::function<void()> callback);
  // The OK button.
  void OkButtonClicked();

 private:
  std::function<void()> callback_;
};
