#pragma once
// The countdown bar of the job in progress, on the screens it is placed for: shown while a job
// runs and one of those screens is in front, its fill the share of the time budget left,
// refreshed at once and then every second.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "rules/business/IJobsListener.h"
#include "rules/records/Subscription.h"
#include "rules/services/ITutorialListener.h"

class JobProgressView : public engine::Component, public IJobsListener, public ITutorialListener {
 public:
  engine::Group* canvasGroup = nullptr;
  engine::Image* progress = nullptr;
  std::vector<TutorialScreenType> screenTypes;
  static constexpr float kRefreshSeconds = 1.0f;

  bool Shown() const { return shown_; }
  void Check();

  void OnJobStarted() override;
  void OnJobFinished() override;
  void OnJobsFilled() override {}
  void OnScreenChanged(TutorialScreenType screenType) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Show(bool arg);
  void Refresh();

  bool shown_ = false;
  float sinceRefresh_ = 0;
  Subscription jobs_;
  Subscription tutorial_;
};
