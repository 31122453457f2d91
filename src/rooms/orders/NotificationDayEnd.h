#pragma once
// The badge that says the working day is over (the clock has reached the day's end).
#include "engine/scene/Component.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

namespace engine {
class Node;
}

class NotificationDayEnd : public engine::Component, public IProgressListener {
 public:
  // The badge shown and hidden (the component's own node when none is set).
  engine::Node* badge = nullptr;

  void Check();
  void OnTimeChanged(int32_t time) override;
  void OnDayChanged(int32_t day) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription progress_;
};
