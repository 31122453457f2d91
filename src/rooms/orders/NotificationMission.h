#pragma once
// The badges of the task button: `notification` while the workshop is empty and a story
// mission or a job waits, `question` while a mission or a job is in progress.
#include "engine/scene/Component.h"
#include "rules/business/IJobsListener.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}

class NotificationMission : public engine::Component,
                            public IWarehouseListener,
                            public IJobsListener,
                            public IProgressListener {
 public:
  engine::Node* notification = nullptr;
  engine::Node* question = nullptr;

  void Check();

  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override {}
  void OnToolsChanged() override {}
  void OnPartRepaired() override {}
  void OnCarChanged() override { Check(); }
  void OnJobStarted() override {}
  void OnJobFinished() override {}
  void OnJobsFilled() override { Check(); }
  void OnTimeChanged(int32_t) override {}
  void OnDayChanged(int32_t) override { Check(); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription warehouse_;
  Subscription jobs_;
  Subscription progress_;
};
