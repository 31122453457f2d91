/*
 * Passes control to Scene::Main through the static SceneController, keeping no state.
 */
#include "app/Boot.h"

#include "app/SceneController.h"

void Boot::Start() {
  SceneController::Load(Scene::Main);
}
