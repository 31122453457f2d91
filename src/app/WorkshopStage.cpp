#include "app/WorkshopStage.h"

#include "cars/CarTemplate.h"
#include "cars/CarTemplates.h"
#include "core/GameData.h"
#include "core/Warehouse.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "progression/Experience.h"
#include "progression/Workshop.h"
#include "workshop/WorkshopRoom.h"

WorkshopStage* WorkshopStage::Build(engine::Scene& scene) {
  engine::Node* node = scene.CreateNode("Workshop");
  auto* stage = node->AddComponent<WorkshopStage>();
  const int level = GameData::Initialized() ? GameData::workshop().Level() : 0;
  stage->room = WorkshopRoom::Build(node, level);
  return stage;
}

void WorkshopStage::Start() {
  if (!GameData::Initialized() || room == nullptr) return;
  GameData::warehouse().Subscribe(this);
  subscribed_ = true;
  ShowCurrentCar();
}

void WorkshopStage::Update() {
  // Upgrades are rare; comparing two integers a frame is cheaper than any bookkeeping.
  if (subscribed_ && room && GameData::workshop().Level() != room->Level())
    room->ChangeRoom(GameData::workshop().Level());
}

void WorkshopStage::OnDestroy() {
  if (subscribed_ && GameData::Initialized()) GameData::warehouse().Unsubscribe(this);
  subscribed_ = false;
}

void WorkshopStage::ShowCurrentCar() {
  if (room == nullptr) return;
  Warehouse& warehouse = GameData::warehouse();
  if (warehouse.HasCar()) {
    room->ShowCar(warehouse.Car());
    return;
  }
  const std::string& showroomId = GameData::experience().config->defalutCarTemplate;
  CarTemplatePtr showroom = CarTemplates::GetItem(showroomId);
  if (!showroom) {
    engine::Log::Warning("workshop: no starting variant \"" + showroomId + "\" to show");
    room->ShowCar(nullptr);
    return;
  }
  room->ShowCar(showroom->CreateCarData());
}
