#pragma once
// A full-screen overlay that plays its animation from the beginning when shown (the fades
// between rooms and around the day end).
#include "ui/FadeAnimation.h"
#include "ui/UiScreen.h"

class FadeScreen : public UiScreen {
 public:
  FadeAnimation* anim = nullptr;

  void Show();
  void Hide();
};
