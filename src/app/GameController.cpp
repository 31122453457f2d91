#include "app/GameController.h"

#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/scene/Time.h"
#include "rooms/progression/ProgressController.h"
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

void GameController::Start() {
  if (!startupDone_) return;
  // The room controllers, in this order, as each room comes into the game:
  //   workshopController, garageController, paintshopController, mapController,
  //   museumController, progressController, warehouseController.
  // The day flow opens the workshop when it first runs; the workshop room is always in the
  // scene for now, so it has nothing to open yet. No video service yet: no day-end video.
  if (progressController) progressController->Init({}, nullptr);
}
