#pragma once
// What every front end does around the game in an open window: registers the scenes with the
// front end's options, hands the scene loader to the game and loads the boot scene (which
// loads the main one); and, when the game is over, lets go of the models and the loader.
#include "app/Scenes.h"

namespace engine {
class GameWindow;
}

void StartGame(engine::GameWindow& window, const SceneOptions& options = {});
void StopGame();
