/*
 * Both scenes are registered and the loader is handed over before the boot scene loads, because
 * SceneController::Load only logs while it has no loader.
 */
#include "app/GameStart.h"

#include "app/SceneController.h"
#include "app/Scenes.h"
#include "engine/sdl/GameWindow.h"
#include "rules/facade/GameData.h"

void StartGame(engine::GameWindow& window, const SceneOptions& options) {
  RegisterScenes(window.Loop().Scenes(), options);
  SceneController::SetLoader(&window.Loop().Scenes());
  window.Loop().Scenes().LoadNow(static_cast<int>(Scene::Boot));
}

void StopGame() {
  SceneController::SetLoader(nullptr);
  GameData::Reset();
}
