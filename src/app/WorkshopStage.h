#pragma once
// The workshop room behind the title screen and the HUD: the room of the player's workshop
// level with the car that is in the workshop, or, while the workshop is empty, a showroom car
// of the starting variant that is only displayed and never stored. It follows the warehouse's
// car and the workshop level as they change.
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "rooms/services/PinchZoom.h"
#include "rules/core/IWarehouseListener.h"
#include "rules/records/Subscription.h"

namespace engine {
class Scene;
}  // namespace engine

class WorkshopRoom;

// The room's touch area: a full-screen see-through widget under the interface. A drag turns
// the orbit camera, two fingers pinch its zoom; a tap casts a ray through the camera and
// switches the music when it hits the radio (or lands within a fingertip of it).
class WorkshopTouchArea : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IDragHandler,
                          public engine::IPointerClickHandler {
 public:
  WorkshopRoom* room = nullptr;

  void OnPointerDown(const engine::PointerEvent& e) override;
  void OnPointerUp(const engine::PointerEvent& e) override;
  void OnDrag(const engine::PointerEvent& e) override;
  void OnPointerClick(const engine::PointerEvent& e) override;

 protected:
  void OnDisable() override { pinch_.Reset(); }

 private:
  PinchZoom pinch_;
};

class WorkshopStage : public engine::Component, public IWarehouseListener {
 public:
  WorkshopRoom* room = nullptr;

  // Builds the room and its touch area into the scene; GameData must be initialised already.
  static WorkshopStage* Build(engine::Scene& scene);

  void OnMoneyChanged(Money::Type, int32_t) override {}
  void OnPartsChanged() override {}
  void OnToolsChanged() override {}
  void OnPartRepaired() override {}
  void OnCarChanged() override { ShowCurrentCar(); }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCurrentCar();
  Subscription subscription_;
};
