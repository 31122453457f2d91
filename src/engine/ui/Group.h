#pragma once
// Covers a subtree of the interface: its opacity multiplies the opacity of everything under
// it; with blocksInput false presses pass through everything under it to what lies below;
// with interactable false buttons, sliders and lists under it do not react (but still take
// presses, so nothing below reacts either).
#include "engine/scene/Component.h"

namespace engine {

class Group : public Component {
 public:
  Group() = default;
  Group(const Group& other) = default;

  float alpha = 1.0f;
  bool blocksInput = true;
  bool interactable = true;
};

}  // namespace engine
