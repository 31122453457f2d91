/*
 * Moves on to the main scene as soon as it starts.
 */
#include "core/Boot.h"

#include "core/SceneController.h"

void Boot::Start() {
  SceneController::Load(Scene::Main);
}
