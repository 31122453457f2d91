#pragma once
// The contract every screen and dialog keeps: it owns a canvas and is visible exactly while
// that canvas is enabled. Showing enables it, hiding disables it; there is no other state and
// no stack of screens.
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

class UiScreen : public engine::Component {
 public:
  engine::Canvas* canvas = nullptr;

  bool Visible() const { return canvas && canvas->Enabled(); }

 protected:
  void ShowCanvas() {
    if (canvas) canvas->Show();
  }
  void HideCanvas() {
    if (canvas) canvas->Hide();
  }
};
