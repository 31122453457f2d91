#include "app/Scenes.h"

#include "app/Boot.h"
#include "app/GameController.h"
#include "app/SceneController.h"
#include "app/TitleScreen.h"
#include "app/WorkshopStage.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/progression/ProgressController.h"
#include "rooms/progression/Progression.h"
#include "rooms/promo/AdsScene.h"
#include "rooms/services/RemoteLogger.h"
#include "rooms/ui/DamagedSaveNotice.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SettingsController.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/warehouse/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

namespace {

// Set by main() before the first scene; taken by the first main scene.
std::string& PendingDamagedSave() {
  static std::string file;
  return file;
}

// The hub's way into the paintshop and the warehouse until the workshop screen has its own
// buttons: two buttons at the bottom left of the HUD, shown while the workshop is on screen.
// The paintshop's stays locked (the level it opens at) until the paintshop opens.
engine::Node* BuildRoomButtons(const Shell& shell, GameController* game) {
  using namespace shell_widgets;
  const engine::Theme& theme = Theme();
  engine::Node* buttons = Place(shell.hud->GetNode(), "Rooms", {0, 0}, {theme.margin, theme.margin},
                                {720, theme.buttonHeight}, {0, 0});
  InfoScreen* info = shell.infoScreen;
  MakeButton(Place(buttons, "Paintshop", {0, 0}, {0, 0}, {350, theme.buttonHeight}, {0, 0}),
             Localization::GetText("Label_paintshop"), theme.secondary, [game, info] {
               if (!GameData::PaintUnlocked()) {
                 if (info)
                   info->Show(LocalizationValues::LockedTitle(),
                              GameData::paintshop().UnlockLevelText(),
                              LocalizationValues::LabelOk(), nullptr);
                 return;
               }
               game->ShowPaintshop();
             });
  MakeButton(Place(buttons, "Warehouse", {0, 0}, {370, 0}, {350, theme.buttonHeight}, {0, 0}),
             Localization::GetText("Label_warehouse"), theme.secondary,
             [game] { game->ShowWarehouse(); });
  return buttons;
}

void BuildBoot(engine::Scene& scene) {
  scene.CreateNode("Boot")->AddComponent<Boot>();
}

// The main scene: the game controller first (its creation starts the game), then the
// workshop room with the player's car, the interface shell, the working day, the ads and the
// title screen over it, and the remote log.
void BuildMain(engine::Scene& scene, const SceneOptions& options) {
  auto* game = scene.CreateNode("GameController")->AddComponent<GameController>();
  WorkshopStage* workshop = WorkshopStage::Build(scene);
  game->workshop = workshop->GetNode();
  game->workshopTouch = scene.FindNode("WorkshopTouch");
  // The HUD, the shared dialogs, the settings, the sound and the music. The title screen has
  // its own header, so the HUD waits hidden until the player starts.
  Shell shell = BuildShell(scene);
  if (shell.settingsController)
    shell.settingsController->reloadScene = [] { SceneController::Load(Scene::Main); };
  shell.hud->Hide();
  // The rooms the workshop leads to, switched off until opened.
  game->paintshopController = BuildPaintshop(scene, shell).controller;
  game->warehouseController = BuildWarehouse(scene, shell).controller;
  game->roomButtons = BuildRoomButtons(shell, game);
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
  // The video placements, the loading overlay and the in-house promotion video.
  BuildAds(scene);
  scene.CreateNode("RemoteLogger")->AddComponent<RemoteLogger>()->url = options.remoteLogUrl;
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
