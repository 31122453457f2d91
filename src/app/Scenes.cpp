#include "app/Scenes.h"

#include "app/TitleScreen.h"
#include "app/TitleStage.h"
#include "core/Boot.h"
#include "core/GameController.h"
#include "core/SceneController.h"
#include "engine/scene/SceneLoader.h"
#include "ui/Shell.h"

namespace {

void BuildBoot(engine::Scene& scene) {
  scene.CreateNode("Boot")->AddComponent<Boot>();
}

// The main scene: the game controller first (its creation starts the game), then the rooms.
// Until the rooms are in, the title screen over the workshop stage.
void BuildMain(engine::Scene& scene) {
  scene.CreateNode("GameController")->AddComponent<GameController>();
  StageOrbit* orbit = BuildTitleStage(scene);
  TitleScreen::Build(scene, orbit);
  // The HUD, the shared dialogs, the settings, the sound and the music. The title screen has
  // its own header, so the HUD waits hidden until the rooms show it.
  Shell shell = BuildShell(scene);
  shell.hud->Hide();
}

}  // namespace

void RegisterScenes(engine::SceneLoader& loader) {
  loader.Register(static_cast<int>(Scene::Boot), "Boot", BuildBoot);
  loader.Register(static_cast<int>(Scene::Main), "Main", BuildMain);
}
