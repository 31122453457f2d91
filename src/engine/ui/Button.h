#pragma once
// A pressable element. A click (press and release over it without dragging) calls the press
// handlers, when the button is interactable (the pressable flag) and no group above it says
// otherwise. The look: `target` (an image, usually on the same node) gets normalColor,
// pressedColor while held, disabledColor while not interactable.
#include "engine/core/Color.h"
#include "engine/scene/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  Button();
  Button(const Button& other);

  bool interactable = true;
  Image* target = nullptr;
  Color normalColor;
  Color pressedColor;
  Color disabledColor;
  Event<> onClick;

  bool Pressed() const { return pressed_; }
  bool CanPress() const { return interactable && Interactable(); }
  void SetInteractable(bool value);
  // Presses it from code as if clicked (when it can be pressed).
  void Click();

  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;
  void OnPointerClick(const PointerEvent& e) override;

 protected:
  void Awake() override;
  void OnCopied(const CloneMap& map) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void RefreshLook();
  bool pressed_ = false;
};

}  // namespace engine
