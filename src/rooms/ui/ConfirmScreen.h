#pragma once
// A question with a yes and a no button. Yes hides the dialog and then runs the callback given
// to Show; no only hides it.
#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

class ConfirmScreen : public UiScreen {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Label* yesLabel = nullptr;
  engine::Label* noLabel = nullptr;

  void Show(const std::string& title, const std::string& descr, const std::string& yes,
            const std::string& no, std::function<void()> callback);
  // The yes button.
  void OkClicked();
  // The no button.
  void Hide();

 private:
  std::function<void()> callback_;
};
