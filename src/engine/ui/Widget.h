#pragma once
// The base of the interface's drawn and pressable elements. A widget lives on a node with a
// Rect (added when missing). acceptsInput makes it a target of pointer presses: a fully
// transparent image that accepts input is a touch area.
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"

namespace engine {

class Group;

class Widget : public Component {
 public:
  Widget() = default;
  Widget(const Widget& other) = default;

  bool acceptsInput = false;

  Rect* GetRect() const { return rect_; }
  // Opacity of the groups above it multiplied together (1 without groups).
  float EffectiveOpacity() const;
  // Not under a group that lets input through or is not interactable.
  bool ReceivesInput() const;
  bool Interactable() const;

  // Called by the layout pass once this node's rectangle is laid out and before its children
  // are (lists arrange their items here, sliders their fill and handle).
  virtual void BeforeLayout() {}

 protected:
  void Awake() override;

 private:
  Rect* rect_ = nullptr;
};

}  // namespace engine
