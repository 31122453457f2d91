#pragma once
// The workshop room behind the title screen and the HUD: the room of the player's workshop
// level with the car that is in the workshop, or, while the workshop is empty, a showroom car
// of the starting variant that is only displayed and never stored. It follows the warehouse's
// car and the workshop level as they change.
#include "core/IWarehouseListener.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}  // namespace engine

class WorkshopRoom;

class WorkshopStage : public engine::Component, public IWarehouseListener {
 public:
  WorkshopRoom* room = nullptr;

  // Builds the room into the scene; GameData must be initialised already.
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
  bool subscribed_ = false;
};
