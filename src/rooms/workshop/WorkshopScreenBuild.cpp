// The layouts of the workshop screen (the whole-car view) and of bolt mode, in the shell's
// look: large buttons in two columns clear of the car, the repair button at the bottom.
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/Group.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/HudSpace.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

// A child of the canvas fitted to the device's safe area, for everything but the touch area
// (which takes the whole screen): no button under a notch or a rounded corner.
engine::Node* SafeNode(engine::Node* root) {
  engine::Node* safe = root->CreateChild("Safe");
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();
  return safe;
}

constexpr int kOrder = 10;  // under the HUD and the dialogs
constexpr glm::vec2 kSide{330, 120};
constexpr float kTop = 170;  // below the HUD
constexpr float kGap = 22;

engine::Button* SideButton(engine::Node* parent, const std::string& name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 pivot,
                           const engine::Color& color, std::function<void()> onClick,
                           glm::vec2 size = kSide) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Place(parent, name, anchor, position, size, pivot);
  engine::Label* caption = nullptr;
  engine::Button* button = MakeButton(node, text, color, std::move(onClick), &caption);
  const bool light = color.r + color.g + color.b > 1.8f;
  caption->color = light ? theme.textDark : theme.text;
  caption->shrinkToFit = true;
  // Long names (German, Russian) take two lines before they shrink far.
  caption->wrap = true;
  // The lock mark, at the top right inside the button (its caption steps aside while it
  // shows), hidden until the feature is locked.
  engine::Node* lock = Place(node, "Lock", {1, 1}, {-8, -8}, {52, 52}, {1, 1});
  lock->AddComponent<engine::Image>()->picture = ui_icons::Lock();
  lock->SetActive(false);
  return button;
}

// A column of the room's buttons down one side of the safe area, under the HUD and above the
// bottom margin, that fits any height (ButtonColumn), with its More button and group.
ButtonColumn* SideColumn(engine::Node* safe, const std::string& name, bool left) {
  const engine::Theme& theme = Theme();
  ButtonColumn* column = ButtonColumn::Build(safe, name, left, theme.margin, kTop, theme.margin,
                                             kSide.x, kSide.y, kGap, true);
  column->minSpacing = 10;
  column->pinLast = true;
  return column;
}

}  // namespace

WorkshopScreen* BuildWorkshopScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "WorkshopScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<WorkshopScreen>();
  screen->canvas = canvas;
  screen->raycaster = root->AddComponent<engine::Group>();
  screen->touhpad = Touhpad::Build(root);
  screen->screenLabel = shell.screenLabel;
  screen->infoScreen = shell.infoScreen;
  engine::Node* safe = SafeNode(root);

  // The two columns: what leads to other rooms on the left, what concerns the car and the day
  // on the right; the tool store and the end of the day pinned to the bottom corners. On a
  // short screen tuning and the paint shop, the upgrade and the diagnosis go into More first.
  ButtonColumn* leftColumn = SideColumn(safe, "LeftColumn", true);
  ButtonColumn* rightColumn = SideColumn(safe, "RightColumn", false);
  auto* below = safe->AddComponent<hud_space::BelowHud>();
  below->hud = shell.hud;
  below->Add(leftColumn->GetNode()->GetComponent<engine::Rect>());
  below->Add(rightColumn->GetNode()->GetComponent<engine::Rect>());

  const engine::Color side = theme.panel;
  auto add = [&](ButtonColumn* column, const std::string& name, const std::string& text,
                 auto click) {
    const float x = column->align;
    engine::Button* button =
        SideButton(column->GetNode(), name, text, {x, 1}, {0, 0}, {x, 1}, side, click);
    column->Add(button->GetNode());
    return button;
  };
  screen->mapButton = add(leftColumn, "MapButton", LocalizationValues::LabelMap(),
                          [screen] { screen->MapClicked(); });
  screen->warehouseButton = add(leftColumn, "WarehouseButton", LocalizationValues::LabelWarehouse(),
                                [screen] { screen->WarehouseClicked(); });
  screen->paintshopButton = add(leftColumn, "PaintshopButton", LocalizationValues::LabelPaintshop(),
                                [screen] { screen->PaintshopClicked(); });
  screen->tuningButton = add(leftColumn, "TuningButton", LocalizationValues::LabelTuning(),
                             [screen] { screen->TuningClicked(); });
  screen->storeButton = add(leftColumn, "StoreButton", LocalizationValues::LabelStore(),
                            [screen] { screen->StoreClicked(); });
  screen->infoButton = add(rightColumn, "InfoButton", Localization::GetText("Workshop_info"),
                           [screen] { screen->InfoClicked(); });
  screen->taskButton = add(rightColumn, "TaskButton", Localization::GetText("Workshop_task"),
                           [screen] { screen->MissionClicked(); });
  screen->upgradeButton =
      add(rightColumn, "UpgradeButton", Localization::GetText("Workshop_upgrade"),
          [screen] { screen->UpgradeClicked(); });
  screen->diagnosisButton =
      add(rightColumn, "DiagnosisButton", Localization::GetText("Workshop_diagnosis"),
          [screen] { screen->DiagnosisClicked(); });
  screen->waitButton =
      SideButton(rightColumn->GetNode(), "WaitButton", Localization::GetText("Workshop_wait"),
                 {1, 1}, {0, 0}, {1, 1}, theme.secondary, [screen] { screen->WaitTimeClicked(); });
  rightColumn->Add(screen->waitButton->GetNode());
  leftColumn->rarest = {screen->tuningButton->GetNode(), screen->paintshopButton->GetNode()};
  rightColumn->rarest = {screen->upgradeButton->GetNode(), screen->diagnosisButton->GetNode()};
  screen->columns = {leftColumn, rightColumn};

  engine::Button* repair = SideButton(
      safe, "RepairButton", Localization::GetText("Workshop_repair"), {0.5f, 0}, {0, theme.margin},
      {0.5f, 0}, theme.buttonNormal, [screen] { screen->RepairClicked(); }, {520, 150});
  if (engine::Node* caption = repair->GetNode()->Find("Caption"))
    caption->GetComponent<engine::Label>()->fontSize = theme.fontTitle;

  // Which buttons each state of the workshop lets react.
  engine::Button* map = screen->mapButton;
  engine::Button* warehouse = screen->warehouseButton;
  engine::Button* paint = screen->paintshopButton;
  engine::Button* tuning = screen->tuningButton;
  engine::Button* info = screen->infoButton;
  engine::Button* task = screen->taskButton;
  engine::Button* upgrade = screen->upgradeButton;
  engine::Button* wait = screen->waitButton;
  engine::Button* diagnosis = screen->diagnosisButton;
  engine::Button* store = screen->storeButton;
  screen->allButtons = {map,     warehouse, paint, tuning,    info, task,
                        upgrade, repair,    wait,  diagnosis, store};
  screen->warehouseButtons = screen->allButtons;
  screen->noCarButtons = {map, warehouse, task, upgrade, wait, store};
  // An order's car belongs to the client: it is worked on (and diagnosed), not painted, tuned,
  // sold or parked.
  screen->missionButtons = {warehouse, task, upgrade, repair, wait, diagnosis, store};
  screen->jobButtons = {warehouse, task, upgrade, repair, wait, diagnosis, store};
  return screen;
}

BoltsScreen* BuildBoltsScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "BoltsScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<BoltsScreen>();
  screen->canvas = canvas;
  screen->touhpad = Touhpad::Build(root);
  engine::Node* safe = SafeNode(root);

  engine::Node* banner = Place(safe, "Banner", {0.5f, 1}, {0, -kTop}, {1200, 120}, {0.5f, 1});
  // Under what hangs below the HUD's clock on a narrow screen.
  auto* below = safe->AddComponent<hud_space::BelowHud>();
  below->hud = shell.hud;
  below->Add(banner->GetComponent<engine::Rect>());
  Panel(banner, theme.panel, theme.cornerRadius * 2);
  engine::Node* text =
      Place(banner, "Mode", {0, 0.5f}, {theme.padding * 1.5f, 0}, {920, 100}, {0, 0.5f});
  screen->boltsModeLabel = Text(text, "", theme.fontLarge, theme.text, engine::HAlign::Left);
  screen->boltsModeLabel->bold = true;
  engine::Node* count =
      Place(banner, "Count", {1, 0.5f}, {-theme.padding * 1.5f, 0}, {200, 100}, {1, 0.5f});
  screen->countLabel = Text(count, "", theme.fontTitle, theme.accent, engine::HAlign::Right);
  screen->countLabel->bold = true;

  engine::Node* cancel =
      Place(safe, "CancelButton", {0.5f, 0}, {0, theme.margin}, {420, 130}, {0.5f, 0});
  engine::Label* caption = nullptr;
  MakeButton(
      cancel, LocalizationValues::LabelCancel(), theme.danger,
      [screen] {
        SoundBox::PlayButtonSound();
        screen->CancelClicked();
      },
      &caption);
  caption->color = theme.text;
  return screen;
}
