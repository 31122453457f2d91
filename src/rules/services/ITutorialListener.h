#pragma once
// Told by the tutorial model when a screen announces itself.
#include "rules/services/TutorialStep.h"

class ITutorialListener {
 public:
  virtual ~ITutorialListener() = default;
  virtual void OnScreenChanged(TutorialScreenType screenType) = 0;
};
