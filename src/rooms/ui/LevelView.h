#pragma once
// The experience level (counted from 1 on screen) and the progress through it as a bar.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/progression/IExperienceListener.h"
#include "rules/records/Subscription.h"

class LevelView : public engine::Component, public IExperienceListener {
 public:
  engine::Label* levelLabel = nullptr;
  engine::Image* proggessView = nullptr;

  void OnChanged(int32_t level, int32_t exp, float rate) override;
  void ShowLevel(int32_t level, float rate);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Subscription subscription_;
};
