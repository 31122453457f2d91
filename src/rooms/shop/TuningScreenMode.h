#pragma once
// One mode of the tuning screen, behind its tab: it shows a value of the car in the workshop
// (the stored one when it opens), lets the player preview another on the 3D car and apply it;
// leaving the mode without applying puts the stored value back on the car.
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

class WorkshopController;

class TuningScreenMode : public engine::Component {
 public:
  // A previewed change that is not applied yet.
  virtual bool CanApply() const { return false; }
  virtual void Show() { GetNode()->SetActive(true); }
  virtual void Hide() { GetNode()->SetActive(false); }
  // Keeps the controller; the mode starts hidden.
  void Init(WorkshopController* workshop) {
    controller = workshop;
    GetNode()->SetActive(false);
  }

 protected:
  WorkshopController* controller = nullptr;
};
