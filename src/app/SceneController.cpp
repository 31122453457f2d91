/*
 * Passes scene changes on to one loader kept in a file-level pointer; while that is null, Load
 * logs an error and changes nothing.
 */
#include "app/SceneController.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

namespace {
engine::SceneLoader* sceneLoader = nullptr;
}

void SceneController::SetLoader(engine::SceneLoader* loader) {
  sceneLoader = loader;
}

void SceneController::Load(Scene scene) {
  if (sceneLoader == nullptr) {
    engine::Log::Error("SceneController.Load: there is no scene loader");
    return;
  }
  sceneLoader->Load(static_cast<int>(scene));
}
