#pragma once
// A full-screen overlay that plays its animation from the beginning when shown (the fades
// between rooms and around the day end).
#include "rooms/ui/FadeAnimation.h"
#include "rooms/ui/UiScreen.h"

class FadeScreen : public UiScreen {
 public:
  FadeAnimation* anim = nullptr;

  void Show();
  void Hide();
};
