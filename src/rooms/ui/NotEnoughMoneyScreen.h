#pragma once
// Shown when the player cannot afford an action. Its texts are fixed in its layout.
#include "rooms/ui/UiScreen.h"

class NotEnoughMoneyScreen : public UiScreen {
 public:
  void Show();
  // The close button.
  void CloseButtonClicked();
};
