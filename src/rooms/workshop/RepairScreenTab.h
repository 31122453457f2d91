#pragma once
// The look of a card list's tab on the repair screen: the selected colours while its list
// shows, the plain ones otherwise.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

class RepairScreenTab : public engine::Component {
 public:
  engine::Color tabBgMat;
  engine::Color tabBgMatSelected;
  engine::Color tabTextMat;
  engine::Color tabTextMatSelected;
  engine::Image* tabBg = nullptr;
  engine::Label* tabLabel = nullptr;

  void Show(bool arg) {
    if (tabBg) tabBg->color = arg ? tabBgMatSelected : tabBgMat;
    if (tabLabel) tabLabel->color = arg ? tabTextMatSelected : tabTextMat;
  }
};
