#include "app/Scenes.h"

#include "app/Boot.h"
#include "app/GameController.h"
#include "app/SceneController.h"
#include "app/TitleScreen.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneLoader.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/business/CarInfoScreen.h"
#include "rooms/business/CarSaleScreen.h"
#include "rooms/business/LevelupController.h"
#include "rooms/garage/GarageBuild.h"
#include "rooms/museum/MuseumBuild.h"
#include "rooms/orders/OrdersBuild.h"
#include "rooms/orders/TutorialController.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/ProgressDayStartScreen.h"
#include "rooms/progression/Progression.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/services/RemoteLogger.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/ui/DamagedSaveNotice.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/Shell.h"
#include "rooms/warehouse/Warehouse.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopPeers.h"
#include "rules/facade/GameData.h"

namespace {

// The workshop's end-of-day button reaches the day flow through this (the workshop names the
// contract; the day flow lives in a folder beside it).
class DayFlowLink : public engine::Component, public IProgressController {
 public:
  ProgressController* controller = nullptr;
  void Show() override {
    if (controller) controller->Show();
  }
};

// The workshop's finished car runs the level-up flow through this, then what follows it.
class LevelupLink : public engine::Component, public ILevelupController {
 public:
  LevelupController* controller = nullptr;
  std::function<void()> CheckLevelup(std::function<void()> next) override {
    LevelupController* levelup = controller;
    return [levelup, next = std::move(next)] {
      if (levelup)
        levelup->CheckLevelup(next);
      else if (next)
        next();
    };
  }
};

// Set by main() before the first scene; taken by the first main scene.
std::string& PendingDamagedSave() {
  static std::string file;
  return file;
}

void BuildBoot(engine::Scene& scene) {
  scene.CreateNode("Boot")->AddComponent<Boot>();
}

// The main scene: the game controller first (its creation starts the game), then the
// interface shell, the rooms (the map and its dialogs, the workshop, the working day), the ads, the
// title screen over the workshop, and the remote log.
void BuildMain(engine::Scene& scene, const SceneOptions& options) {
  auto* game = scene.CreateNode("GameController")->AddComponent<GameController>();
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
  // The map, the car card, the sale dialog and the level-up flow.
  Business business = BuildBusiness(scene, shell);
  game->mapController = business.mapController;
  if (GameData::Initialized()) {
    game->workshopController = BuildWorkshop(scene, shell);
    WorkshopController* workshop = game->workshopController;
    workshop->carInfoScreen = business.carInfoScreen;
    workshop->carSaleScreen = business.carSaleScreen;
    auto* levelup = business.levelupController->GetNode()->AddComponent<LevelupLink>();
    levelup->controller = business.levelupController;
    workshop->levelupController = levelup;
    // The catalogue, the tool store, the diagnosis and tuning, handed to the workshop.
    BuildShop(scene, shell, workshop);
    // The story missions, the client jobs, the tutorial guide and the badges.
    Orders orders = BuildOrders(scene, shell, workshop, business.carRenderer);
    // The guide's next message waits for the day's opening overlay to fade.
    if (orders.tutorialController && progression.dayStartScreen)
      orders.tutorialController->busy =
          [overlay = engine::Ref<ProgressDayStartScreen>(progression.dayStartScreen)] {
            const ProgressDayStartScreen* screen = overlay.Get();
            return screen && screen->Visible();
          };
    // The workshop's end-of-day button asks the day flow.
    auto* link = progression.controller->GetNode()->AddComponent<DayFlowLink>();
    link->controller = progression.controller;
    game->workshopController->progressController = link;
    // The rooms the workshop leads to: the paintshop and the warehouse from the workshop, the
    // garage (the map's garage button, the car card's "to the garage") and the museum from the
    // map. Their controllers and screens are built here; each 3D room on its first opening,
    // then kept, switched off while closed.
    game->paintshopController = BuildPaintshop(scene, shell).controller;
    game->warehouseController = BuildWarehouse(scene, shell).controller;
    game->garageController = BuildGarage(scene, shell, business);
    game->museumController = BuildMuseum(scene, shell);
  }
  game->InitRooms();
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
  // The video placements, the loading overlay and the in-house promotion video.
  BuildAds(scene);
  scene.CreateNode("RemoteLogger")->AddComponent<RemoteLogger>()->url = options.remoteLogUrl;
  // Start opens the workshop; back from it brings the title again.
  title->onStart = [game] { game->ShowWorkshop(); };
  WorkshopController* workshop = game->workshopController;
  title->onBack = [workshop] {
    if (workshop) workshop->LeaveToTitle();
  };
}

}  // namespace

void TellDamagedSave(const std::string& keptFile) {
  PendingDamagedSave() = keptFile;
}

void RegisterScenes(engine::SceneLoader& loader, const SceneOptions& options) {
  loader.Register(static_cast<int>(Scene::Boot), "Boot", BuildBoot);
  loader.Register(static_cast<int>(Scene::Main), "Main",
                  [options](engine::Scene& scene) { BuildMain(scene, options); });
}
