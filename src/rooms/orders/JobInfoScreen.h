#pragma once
// A client job's dialog: today's offer being browsed (with the arrows to the others) or the job
// in progress: the client's portrait and request, the car as it came, the wear of its body,
// chassis and engine (from the good colour to the bad one), the base fee and the time budget,
// and the two buttons the controller gives.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rooms/ui/UiScreen.h"
#include "rules/business/JobInfo.h"

class JobController;
class PriceView;
class CarRenderer;

class JobInfoScreen : public UiScreen {
 public:
  engine::Label* titleLabel = nullptr;
  engine::Label* descrLabel = nullptr;
  engine::Image* clientView = nullptr;
  // One per part type, in body, chassis, engine order.
  std::vector<engine::Image*> conditionViews;
  engine::Color goodMat{0.34f, 0.72f, 0.36f, 1};
  engine::Color badMat{0.86f, 0.30f, 0.27f, 1};
  PriceView* fee = nullptr;
  engine::Label* timeLabel = nullptr;
  engine::Label* leftLabel = nullptr;
  engine::Label* rightLabel = nullptr;
  engine::Button* prevButton = nullptr;
  engine::Button* nextButton = nullptr;
  CarRenderer* carRenderer = nullptr;
  engine::Image* carView = nullptr;

  void Init(JobController* controller);
  void Show(const JobInfo& info);
  void Hide();
  void UpdateViews();
  void LeftButtonClicked();
  void RightButtonClicked();
  void PrevButtonClicked();
  void NextButtonClicked();
  const JobInfo& Info() const { return info_; }

  // The colour of a condition class (0 perfect to 5 junk).
  engine::Color ConditionColor(int32_t condition) const;

 private:
  void RenderCar();

  JobController* controller_ = nullptr;
  JobInfo info_;
};
