#include "app/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/business/MapController.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"
#include "rules/services/Settings.h"
#include "rules/text/Localization.h"

void GameController::Awake() {
  engine::Time& time = GetScene()->GetTime();
  time.SetVSync(false);
  time.SetTargetFrameRate(60);

  const engine::Platform* platform = Services().platform;
  if (platform == nullptr || platform->store == nullptr || platform->assets == nullptr) {
    engine::Log::Error("GameController: the scene has no platform store and assets to start from");
    return;
  }
  GameData::Init(*platform);
  if (!GameData::Initialized()) return;

  Localization::Init(*platform->assets, GameData::settings().Language());

  startupDone_ = true;
}

void GameController::InitRooms() {
  if (!startupDone_) return;
  // In this order, as each room comes into the game: workshop, garage, paintshop, map,
  // museum, progress, warehouse.
  if (workshopController) workshopController->Init(this);
  // The day flow opens the workshop when it first runs; the day-end video comes from the ads
  // of the scene.
  if (progressController) progressController->Init([this] { ShowWorkshop(); }, nullptr);
  if (mapController) mapController->Init(this);
}

bool GameController::HasRoom(GameRoom room) const {
  switch (room) {
    case GameRoom::Workshop:
      return workshopController != nullptr;
    case GameRoom::Map:
      return mapController != nullptr;
    case GameRoom::Garage:
    case GameRoom::Paintshop:
    case GameRoom::Museum:
    case GameRoom::Warehouse:
      break;
  }
  return false;
}

void GameController::ShowWorkshop() {
  if (workshopController) workshopController->Show();
}

void GameController::ShowMap() {
  if (mapController) mapController->Show();
}

// The rooms below open their controller once it is in the game.
void GameController::ShowGarage() {}
void GameController::ShowPaintshop() {}
void GameController::ShowMuseum() {}
void GameController::ShowWarehouse() {}
