/*
 * Sets up the workshop room and links it to the game's state and to the player's fingers. Build
 * gives one room pointer to both the stage and the touch area. Car changes are pushed: Start
 * subscribes to the warehouse, and OnCarChanged leads to ShowCurrentCar; the workshop level is
 * polled in Update instead. Pointer events pass through pinch_, which decides whether a drag zooms
 * or turns the camera.
 */
#include "app/WorkshopStage.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"
#include "rooms/services/WorkshopCamera.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/workshop/WorkshopRoom.h"
#include "rooms/workshop/WorkshopStereo.h"
#include "rules/cars/CarTemplate.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Workshop.h"

namespace {
// Below the HUD and every dialog: the rooms' canvases draw first.
constexpr int kTouchAreaOrder = 0;
}  // namespace

WorkshopStage* WorkshopStage::Build(engine::Scene& scene) {
  engine::Node* node = scene.CreateNode("Workshop");
  auto* stage = node->AddComponent<WorkshopStage>();
  // Without game data the room is built at level 0; Start then returns before subscribing, which
  // keeps Update idle too.
  const int level = GameData::Initialized() ? GameData::workshop().Level() : 0;
  stage->room = WorkshopRoom::Build(node, level);

  engine::Canvas* canvas = shell_widgets::MakeCanvas(scene, "WorkshopTouch", kTouchAreaOrder, true);
  engine::Node* area = canvas->GetNode()->CreateChild("TouchArea");
  area->AddComponent<engine::Rect>()->Stretch(0.0f);
  auto* surface = area->AddComponent<engine::Image>();
  surface->color = {0, 0, 0, 0};
  surface->acceptsInput = true;
  area->AddComponent<WorkshopTouchArea>()->room = stage->room;
  return stage;
}

void WorkshopTouchArea::OnPointerDown(const engine::PointerEvent& e) {
  pinch_.Down(e.pointerId, e.position);
}

void WorkshopTouchArea::OnPointerUp(const engine::PointerEvent& e) {
  pinch_.Up(e.pointerId);
}

void WorkshopTouchArea::OnDrag(const engine::PointerEvent& e) {
  if (room == nullptr || room->cam == nullptr) return;
  if (pinch_.Pinching()) {
    pinch_.Move(e.pointerId, e.position);
    // Spreading the fingers comes nearer.
    room->cam->Zoom(1.0f / pinch_.TakeScale());
    // Without this return the same drag would also turn the camera during a pinch.
    return;
  }
  room->cam->Move(e.delta);
}

void WorkshopTouchArea::OnPointerClick(const engine::PointerEvent& e) {
  if (room == nullptr || room->cam == nullptr) return;
  // Only the node hit counts, not its parents. A fingertip is wider than a point: a tap just
  // beside the radio (it drifts with the idle camera) still reaches it.
  const float reach = Services().ui ? Services().ui->MinTouchPixels() * 0.5f : 24.0f;
  // The tapped point comes first, then one point on each side. With a reach of 24, a tap at (100,
  // 100) also tries (124, 100), (76, 100), (100, 124) and (100, 76).
  const glm::vec2 around[] = {{0, 0}, {reach, 0}, {-reach, 0}, {0, reach}, {0, -reach}};
  for (const glm::vec2& offset : around) {
    engine::Node* hit = room->cam->Cast(e.position + offset);
    if (hit == nullptr) continue;
    if (auto* stereo = hit->GetComponent<WorkshopStereo>()) {
      stereo->Turn();
      return;
    }
    // Only a direct hit ends the search; something else found at a side point is passed over,
    // since the radio may still be at the next one.
    if (offset == glm::vec2(0, 0)) return;  // the tap landed on something else
  }
}

void WorkshopStage::Start() {
  if (!GameData::Initialized() || room == nullptr) return;
  subscription_ = GameData::warehouse().Listen(this);
  ShowCurrentCar();
}

void WorkshopStage::Update() {
  // Upgrades are rare; comparing two integers a frame is cheaper than any bookkeeping.
  if (subscription_.Active() && room && GameData::workshop().Level() != room->Level())
    room->ChangeRoom(GameData::workshop().Level());
}

void WorkshopStage::OnDestroy() {
  // The warehouse was given a pointer to this stage, so the subscription must not outlive it.
  subscription_.Reset();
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
    // An unknown variant passes a null car to the room instead of stopping the game.
    room->ShowCar(nullptr);
    return;
  }
  room->ShowCar(showroom->CreateCarData());
}
