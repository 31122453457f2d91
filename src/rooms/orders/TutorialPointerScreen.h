#pragma once
// A tutorial pointer: everything but one interface element is dimmed, an arrow points at the
// element, the step's text stands beside the arrow, and a button lies exactly over the
// element; pressing it goes on (and presses the element, so the player does what the pointer
// says in one tap). The element's rectangle is read every frame, so the pointer finds it at
// any screen size and safe area; the arrow goes to the other side when its own would leave
// the screen. An element that is hidden or off the screen, when shown or later, gives a plain
// message with the step's texts instead, so the game is never blocked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "rooms/ui/UiScreen.h"
#include "rules/services/TutorialStep.h"

class InfoScreen;

class TutorialPointerScreen : public UiScreen {
 public:
  // Where the arrow points: to the left, to the right, up, down.
  enum class PointerRotation : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };
  struct Element {
    std::string id;
    engine::Rect* target = nullptr;
    // Inactive until it is laid over the target.
    engine::Button* button = nullptr;
    PointerRotation pointerRotation = PointerRotation::Left;
  };

  // Degrees about the screen's depth axis, by PointerRotation.
  static constexpr float pointerRotations[4] = {0.0f, 180.0f, -90.0f, 90.0f};

  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Rect* pointer = nullptr;
  engine::Image* pointerImage = nullptr;
  // The text's panel beside the arrow.
  engine::Rect* bubble = nullptr;
  // The four dimmed strips around the element, which take the presses meant for the rest.
  std::vector<engine::Rect*> shades;
  std::vector<Element> elements;
  // The plain message when the element does not show.
  InfoScreen* infoScreen = nullptr;

  // `pressTarget`: the button also presses the element (off for a hint replayed from the
  // settings, which only shows it again).
  void Show(const TutorialStep& step, std::function<void()> callback, bool pressTarget = true);
  const Element* ShownElement() const { return element_; }
  // The rotation in degrees and the side used now (the designer's, or its opposite).
  float PointerAngle() const { return angle_; }
  PointerRotation UsedRotation() const { return used_; }
  bool FellBack() const { return fellBack_; }
  // Shown and waiting for the end of the frame to see whether its element shows.
  bool Pending() const { return pending_; }
  // The element's button.
  void ButtonPressed();
  // Places the button, the arrow, the text and the shades; run by this screen's layout.
  void FollowTarget();

 protected:
  void LateUpdate() override;

 private:
  void Resolve();
  void FallBack();
  void Close();

  TutorialStep step_;
  const Element* element_ = nullptr;
  std::function<void()> callback_;
  bool pressTarget_ = true;
  bool fellBack_ = false;
  bool pending_ = false;
  bool lost_ = false;
  float angle_ = 0;
  PointerRotation used_ = PointerRotation::Left;
};
