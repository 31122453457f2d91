#include "app/Scenes.h"

#include "app/Boot.h"
#include "app/GameController.h"
#include "app/SceneController.h"
#include "app/TitleScreen.h"
#include "app/WorkshopStage.h"
#include "engine/scene/SceneLoader.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/DamagedSaveNotice.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/Shell.h"

namespace {

// Set by main() before the first scene; taken by the first main scene.
std::string& PendingDamagedSave() {
  static std::string file;
  return file;
}

void BuildBoot(engine::Scene& scene) {
  scene.CreateNode("Boot")->AddComponent<Boot>();
}

// The main scene: the game controller first (its creation starts the game), then the
// workshop room with the player's car, the interface shell, the working day and the title
// screen over it.
void BuildMain(engine::Scene& scene) {
  auto* game = scene.CreateNode("GameController")->AddComponent<GameController>();
  WorkshopStage::Build(scene);
  // The HUD, the shared dialogs, the settings, the sound and the music. The title screen has
  // its own header, so the HUD waits hidden until the player starts.
  Shell shell = BuildShell(scene);
  if (shell.settingsController)
    shell.settingsController->reloadScene = [] { SceneController::Load(Scene::Main); };
  shell.hud->Hide();
  // The day runs once the player has started: its controller waits inactive behind the title.
  Progression progression = BuildProgression(scene, shell);
  game->progressController = progression.controller;
  progression.controller->GetNode()->SetActive(false);
  TitleScreen* title = TitleScreen::Build(scene);
  if (!PendingDamagedSave().empty()) {
    auto* notice = scene.CreateNode("DamagedSaveNotice")->AddComponent<DamagedSaveNotice>();
    notice->infoScreen = shell.infoScreen;
    notice->keptFile = PendingDamagedSave();
    PendingDamagedSave().clear();
  }
  title->hud = shell.hud;
  title->dayFlow = progression.controller->GetNode();
  title->settingsScreen = shell.settingsScreen;
  title->settingsController = shell.settingsController;
}

}  // namespace

void TellDamagedSave(const std::string& keptFile) {
  PendingDamagedSave() = keptFile;
}

void RegisterScenes(engine::SceneLoader& loader) {
  loader.Register(static_cast<int>(Scene::Boot), "Boot", BuildBoot);
  loader.Register(static_cast<int>(Scene::Main), "Main", BuildMain);
}
