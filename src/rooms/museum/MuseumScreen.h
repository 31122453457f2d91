#pragma once
// The museum's screen: the way back to the map, photo mode, the arrows between the models (at
// the sides) and between a model's variants (either side of the panel at the bottom), and the
// panel: the model's name, which variant of how many, and one of four states of the variant
// shown: owned (`normalView` with its title), ready to unlock for free (`unlockView`), locked
// with what it still needs (`lockedView`), and next to that, while the model's factory variant
// is owned and the variant has a price, the paid unlock (`unlockNowView`). A tap on an
// unlocked car opens a door or the hood.
#include <glm/glm.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"

namespace engine {
class Node;
}
class MuseumController;
class PhotoMode;
class PriceView;
class ScreenLabel;
class Touhpad;

class MuseumScreen : public UiScreen {
 public:
  // The paid unlock's button width, which the locked text keeps clear of.
  static constexpr float kNowWidth = 400.0f;

  Touhpad* touhpad = nullptr;
  ScreenLabel* screenLabel = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  engine::Button* prevModButton = nullptr;
  engine::Button* nextModButton = nullptr;
  engine::Node* normalView = nullptr;
  engine::Node* unlockView = nullptr;
  engine::Node* lockedView = nullptr;
  engine::Node* unlockNowView = nullptr;
  PriceView* unlockPriceView = nullptr;
  engine::Label* normalTitle = nullptr;
  engine::Label* lockedTitle = nullptr;
  engine::Label* modelLabel = nullptr;
  engine::Label* variantLabel = nullptr;
  PhotoMode* photoMode = nullptr;

  void Init(MuseumController* controller);
  void Show();
  // The back button: hides the screen and closes the room.
  void Hide();
  void UpdateViews();

  void PrevClicked();
  void NextClicked();
  void PrevModClicked();
  void NextModClicked();
  void UnlockClicked();
  void UnlockNowClicked();
  void PhotoClicked();
  void SceneTap(const glm::vec2& point);

 private:
  MuseumController* controller_ = nullptr;
};
