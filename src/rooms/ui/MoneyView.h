#pragma once
// An animated number (a balance, a price): a new amount counts over animationTime seconds from
// the amount last asked for.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

class MoneyView : public engine::Component {
 public:
  engine::Label* moneyLabel = nullptr;
  float animationTime = 0.5f;

  void ChangeMoney(int32_t amount, bool animate = false);
  // Fully visible or fully transparent.
  void Show(bool visible);
  int32_t OldAmount() const { return oldAmount_; }

 private:
  void ShowAmount(int32_t amount);
  engine::Group* canvasGroup_ = nullptr;
  int32_t oldAmount_ = -1;
  engine::SequenceId count_ = 0;
};
