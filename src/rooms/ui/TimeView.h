#pragma once
// The clock of the working day: hours and minutes counting to each new time, a separator that
// blinks while the clock counts, and the day-ended look once the working day is over.
#include <cstdint>
#include <memory>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Label.h"
#include "rules/progression/IProgressListener.h"
#include "rules/records/Subscription.h"

class TimeView : public engine::Component, public IProgressListener {
 public:
  engine::Label* timeHoursLabel = nullptr;
  engine::Label* timeMinutesLabel = nullptr;
  engine::Label* delimeterNormal = nullptr;
  engine::Label* delimeterBlink = nullptr;
  float animationTime = 0.5f;
  std::shared_ptr<engine::Material> normalMaterial;
  std::shared_ptr<engine::Material> dayEndedMaterial;

  void ChangeTime(int32_t value, bool animate);
  void OnTimeChanged(int32_t time) override;
  void OnDayChanged(int32_t day) override;
  bool Blink() const { return blink_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowTime(int32_t time);
  void ToggleSeparator();
  void SetMaterial(const std::shared_ptr<engine::Material>& material);

  bool blink_ = false;
  int32_t oldTime_ = 0;
  Subscription subscription_;
};
