#pragma once
// The payment of a finished job: how fast it went (one to five stars, none over the budget),
// the experience, the fee as paid and the time the car took.
#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/business/JobInfoResult.h"

class PriceView;

class JobResultScreen : public UiScreen {
 public:
  engine::Label* desrLabel = nullptr;
  engine::Label* expLabel = nullptr;
  PriceView* fee = nullptr;
  engine::Label* timeLabel = nullptr;
  std::vector<engine::Image*> stars;
  engine::Color showMat{0.98f, 0.80f, 0.22f, 1};
  engine::Color hideMat{0.30f, 0.32f, 0.36f, 1};

  void Show(const JobInfoResult& result, std::function<void()> callback);
  void OkButtonClicked();
  // Stars shown now.
  int32_t StarsShown() const;

 private:
  std::function<void()> callback_;
};
