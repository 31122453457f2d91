#include "app/GameStart.h"

#include "app/Scenes.h"
#include "core/GameData.h"
#include "core/SceneController.h"
#include "engine/sdl/GameWindow.h"

void StartGame(engine::GameWindow& window) {
  RegisterScenes(window.Loop().Scenes());
  SceneController::SetLoader(&window.Loop().Scenes());
  window.Loop().Scenes().LoadNow(static_cast<int>(Scene::Boot));
}

void StopGame() {
  SceneController::SetLoader(nullptr);
  GameData::Reset();
}
