#pragma once
// One line of the diagnosis: a part's title with its state, shape-coded so that no colour has
// to be told apart: the tick and "Perfect" for an undamaged part, the dashed ring and
// "Missing" for a missing one, and for a worn one the icon of its condition class with the
// condition left in percent.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class CarPartObject;

class AssemblyPartView : public engine::Component {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* conditionLabel = nullptr;
  // The marks of a perfect and of a missing part.
  engine::Node* repaired = nullptr;
  engine::Node* missing = nullptr;
  // The condition icon of a worn part.
  engine::Image* wornIcon = nullptr;

  void Init(const CarPartObject& part);
  void Terminate();
};
