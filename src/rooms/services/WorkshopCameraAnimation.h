#pragma once
// Starts the designer animation on its own node (a component that is a DesignerAnimation) when
// it first becomes active.
#include "engine/scene/Component.h"

// A designer animation that can be started.
class DesignerAnimation {
 public:
  virtual ~DesignerAnimation() = default;
  virtual void Play() = 0;
};

class WorkshopCameraAnimation : public engine::Component {
 public:
  WorkshopCameraAnimation() = default;
  WorkshopCameraAnimation(const WorkshopCameraAnimation& other) = default;

 protected:
  void Start() override;
};
