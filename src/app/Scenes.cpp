#include "app/Scenes.h"

#include "app/Boot.h"
#include "app/GameController.h"
#include "app/SceneController.h"
#include "app/TitleScreen.h"
#include "engine/scene/SceneLoader.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/facade/GameData.h"

namespace {

void BuildBoot(engine::Scene& scene) {
  scene.CreateNode("Boot")->AddComponent<Boot>();
}

// The main scene: the game controller first (its creation starts the game), then the
// interface shell, the rooms, and the title screen over the workshop.
void BuildMain(engine::Scene& scene) {
  auto* game = scene.CreateNode("GameController")->AddComponent<GameController>();
  // The HUD, the shared dialogs, the settings, the sound and the music. The title screen has
  // its own header, so the HUD waits hidden until the player starts.
  Shell shell = BuildShell(scene);
  if (shell.settingsController)
    shell.settingsController->reloadScene = [] { SceneController::Load(Scene::Main); };
  shell.hud->Hide();
  if (GameData::Initialized()) game->workshopController = BuildWorkshop(scene, shell);
  game->InitRooms();
  TitleScreen* title = TitleScreen::Build(scene);
  title->hud = shell.hud;
  // Start opens the workshop; back from it brings the title again.
  title->onStart = [game] { game->ShowWorkshop(); };
  WorkshopController* workshop = game->workshopController;
  title->onBack = [workshop] {
    if (workshop) workshop->LeaveToTitle();
  };
}

}  // namespace

void RegisterScenes(engine::SceneLoader& loader) {
  loader.Register(static_cast<int>(Scene::Boot), "Boot", BuildBoot);
  loader.Register(static_cast<int>(Scene::Main), "Main", BuildMain);
}
