#include "app/Scenes.h"

#include "app/Boot.h"
#include "app/GameController.h"
#include "app/HubButtons.h"
#include "app/SceneController.h"
#include "app/TitleScreen.h"
#include "app/WorkshopStage.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/WorkshopCarSale.h"
#include "rooms/ui/DamagedSaveNotice.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/Shell.h"
#include "rooms/workshop/WorkshopRoom.h"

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
// workshop room with the player's car, the interface shell and the title screen over it.
void BuildMain(engine::Scene& scene) {
  auto* game = scene.CreateNode("GameController")->AddComponent<GameController>();
  WorkshopStage* stage = WorkshopStage::Build(scene);
  // The HUD, the shared dialogs, the settings, the sound and the music. The title screen has
  // its own header, so the HUD waits hidden until the player starts.
  Shell shell = BuildShell(scene);
  if (shell.settingsController)
    shell.settingsController->reloadScene = [] { SceneController::Load(Scene::Main); };
  shell.hud->Hide();
  TitleScreen* title = TitleScreen::Build(scene);
  if (!PendingDamagedSave().empty()) {
    auto* notice = scene.CreateNode("DamagedSaveNotice")->AddComponent<DamagedSaveNotice>();
    notice->infoScreen = shell.infoScreen;
    notice->keptFile = PendingDamagedSave();
    PendingDamagedSave().clear();
  }
  title->hud = shell.hud;
  title->settingsScreen = shell.settingsScreen;
  title->settingsController = shell.settingsController;

  // The map, the sale dialog and the level-up flow; the hub's buttons lead to them.
  Business business = BuildBusiness(scene, shell);
  HubButtons* hub = HubButtons::Build(scene);
  hub->title = title;
  hub->stage = stage;
  hub->touchArea = scene.FindNode("WorkshopTouch")->GetComponent<engine::Canvas>();
  hub->infoScreen = shell.infoScreen;
  hub->carSaleScreen = business.carSaleScreen;
  auto* sale = scene.CreateNode("WorkshopCarSale")->AddComponent<WorkshopCarSale>();
  sale->workshopCar = [stage] { return stage->room ? stage->room->GetCar() : nullptr; };
  sale->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  hub->workshopSale = sale;
  hub->controller = game;
  game->hub = hub;
  game->mapController = business.mapController;
  game->InitRooms();
}

}  // namespace

void TellDamagedSave(const std::string& keptFile) {
  PendingDamagedSave() = keptFile;
}

void RegisterScenes(engine::SceneLoader& loader) {
  loader.Register(static_cast<int>(Scene::Boot), "Boot", BuildBoot);
  loader.Register(static_cast<int>(Scene::Main), "Main", BuildMain);
}
