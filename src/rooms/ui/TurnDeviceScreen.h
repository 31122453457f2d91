#pragma once
// The full-screen message shown while the screen is taller than wide: the game is laid out for
// landscape, so rather than squash it, this asks the player to turn the device. It covers
// everything, takes every press and swallows back; it goes as soon as the screen is landscape
// again. It compares the screen's two sides once a frame (no allocation).
#include "rooms/ui/UiScreen.h"

namespace engine {
class Scene;
}

class TurnDeviceScreen : public UiScreen {
 public:
  // Builds the message on its own canvas above every other.
  static TurnDeviceScreen* Build(engine::Scene& scene);

 protected:
  void Update() override;
};
