/*
 * A progress listener that hands each reported day to ShowDay, which is public and can also be
 * called directly. Changes of the time are ignored, since neither label shows it.
 */
#pragma once
// The day number (counted from 1 on screen) and the weekday.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

class DayView : public engine::Component, public IProgressListener {
 public:
  engine::Label* dayOfWeekLabel = nullptr;
  engine::Label* dayNumberLabel = nullptr;

  void OnTimeChanged(int32_t) override {}
  void OnDayChanged(int32_t day) override { ShowDay(day); }
  void ShowDay(int32_t day);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription subscription_;
};
