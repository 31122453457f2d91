#pragma once
// A tab button: pressable or not, and a mark shown while its tab is selected.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

class ToggleView : public engine::Component {
 public:
  engine::Button* button = nullptr;
  engine::Node* selectedObject = nullptr;

  void Available(bool value) {
    if (button) button->SetInteractable(value);
  }
  void Select(bool value) {
    if (selectedObject) selectedObject->SetActive(value);
  }
};
