#pragma once
// The title of a room: shown at full opacity when the room opens, kept for showTime seconds,
// then faded out over hideTime seconds. A new title stops the running fade at once.
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

class ScreenLabel : public engine::Component {
 public:
  engine::Group* canvasGroup = nullptr;
  engine::Label* label = nullptr;
  float showTime = 3.0f;
  float hideTime = 1.0f;

  void Show(const std::string& title);

 private:
  engine::SequenceId sequence_ = 0;
};
