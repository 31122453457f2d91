// The warehouse browser's screen: one panel under the HUD with the model's header (previous,
// the model's name, next), the slots label, the list of parts (picture, title, condition
// marker, sell button with the scrap price) and, along the bottom, close and the upgrade.
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/ScrollList.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/warehouse/Warehouse.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/warehouse/WarehousePartView.h"
#include "rooms/warehouse/WarehouseRoom.h"
#include "rooms/warehouse/WarehouseScreen.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr glm::vec2 kPanel{1180, 800};
constexpr float kHeader = 120;
constexpr float kRowHeight = 132;
constexpr float kFooter = 144;

// The markers of the five conditions: good to missing.
const engine::Color kConditionColors[] = {{0.34f, 0.72f, 0.36f, 1},
                                          {0.75f, 0.75f, 0.3f, 1},
                                          {0.95f, 0.55f, 0.2f, 1},
                                          {0.86f, 0.3f, 0.27f, 1},
                                          {0.5f, 0.5f, 0.55f, 1}};
const char* const kConditionKeys[] = {"Warehouse_good", "Warehouse_normal", "Warehouse_bad",
                                      "Warehouse_broken", "Warehouse_missing"};

WarehousePartView* MakeRow(engine::Node* content, size_t index) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(content, "Row" + std::to_string(index), {0.5f, 1}, {0, 0},
                            {kPanel.x - 64, kRowHeight}, {0.5f, 1});
  Panel(row, theme.panelLight, theme.cornerRadius);
  auto* view = row->AddComponent<WarehousePartView>();
  engine::Node* picture = Place(row, "Preview", {0, 0.5f}, {12, 0}, {112, 112}, {0, 0.5f});
  view->preview = picture->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  engine::Node* title = Place(row, "Title", {0, 0.5f}, {140, 18}, {560, 56}, {0, 0.5f});
  view->titleLabel = Text(title, "", theme.fontNormal, theme.text, engine::HAlign::Left);
  view->titleLabel->wrap = false;
  for (size_t c = 0; c < 5; ++c) {
    engine::Node* marker =
        Place(row, "Condition" + std::to_string(c), {0, 0.5f}, {140, -30}, {300, 44}, {0, 0.5f});
    Panel(Place(marker, "Dot", {0, 0.5f}, {0, 0}, {28, 28}, {0, 0.5f}), kConditionColors[c], 14);
    Text(Place(marker, "Text", {0, 0.5f}, {40, 0}, {260, 44}, {0, 0.5f}),
         Localization::GetText(kConditionKeys[c]), theme.fontSmall, theme.textDim,
         engine::HAlign::Left)
        ->wrap = false;
    view->conditionViews.push_back(marker);
  }
  engine::Node* sell = Place(row, "Sell", {1, 0.5f}, {-12, 0}, {330, 108}, {1, 0.5f});
  MakeButton(sell, "", theme.buttonNormal, [view] { view->ButtonClicked(); });
  view->price = MakePrice(Fill(sell, "Price", 10), theme.fontLarge, false);
  return view;
}

}  // namespace

WarehouseParts BuildWarehouse(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  WarehouseParts parts;
  engine::Node* holder = scene.CreateNode("Warehouse");
  parts.room = WarehouseRoom::Build(holder);
  auto* controller = holder->AddComponent<WarehouseController>();
  parts.controller = controller;
  controller->room = parts.room;
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  // Off until the workshop opens it.
  controller->Show(false);

  engine::Canvas* canvas = MakeCanvas(scene, "WarehouseScreen", WarehouseParts::kScreen);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<WarehouseScreen>();
  parts.screen = screen;
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  controller->warehouseScreen = screen;
  screen->touhpad = Touhpad::Build(root);

  engine::Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, 0}, kPanel);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  auto* fit = root->AddComponent<FitPanel>();
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->preferred = kPanel;
  fit->insetTop = HudClearance();
  fit->insetBottom = fit->insetSides = theme.margin;

  // The model's header and the slots.
  engine::Node* header =
      Place(panel, "Header", {0.5f, 1}, {0, -16}, {kPanel.x - 32, kHeader}, {0.5f, 1});
  engine::Node* car = Place(header, "Car", {0, 0.5f}, {0, 0}, {780, 112}, {0, 0.5f});
  screen->carItem = car;
  screen->prevButton = MakeButton(Place(car, "Prev", {0, 0.5f}, {0, 0}, {112, 112}, {0, 0.5f}), "<",
                                  theme.secondary, [screen] { screen->PrevButtonClicked(); });
  screen->nextButton = MakeButton(Place(car, "Next", {1, 0.5f}, {0, 0}, {112, 112}, {1, 0.5f}), ">",
                                  theme.secondary, [screen] { screen->NextButtonClicked(); });
  screen->carLabel = Text(Place(car, "Title", {0.5f, 0.5f}, {0, 0}, {520, 100}), "---",
                          theme.fontLarge, theme.text);
  screen->carLabel->bold = true;
  screen->carLabel->wrap = false;
  screen->slotsLabel = Text(Place(header, "Slots", {1, 0.5f}, {-16, 0}, {330, 100}, {1, 0.5f}),
                            "0 / 0", theme.fontLarge, theme.textDim, engine::HAlign::Right);
  screen->slotsLabel->wrap = false;

  // The list.
  engine::Node* list = Fill(panel, "List");
  auto* listRect = list->GetComponent<engine::Rect>();
  listRect->offsetMin = {16, kFooter};
  listRect->offsetMax = {-16, -(kHeader + 24)};
  screen->scroll = list->AddComponent<engine::ScrollList>();
  engine::Node* content = list->CreateChild("Content");
  screen->scroll->content = content->AddComponent<engine::Rect>();
  screen->scroll->spacing = 12;
  screen->viewTemplate = [screen](engine::Node* parent) {
    return MakeRow(parent, screen->views.size());
  };
  screen->emptyLabel = Text(Place(panel, "Empty", {0.5f, 0.5f}, {0, 0}, {1000, 120}), "",
                            theme.fontLarge, theme.textDim);

  // Close and the upgrade.
  engine::Node* close = Place(panel, "Close", {0, 0}, {24, 16}, {280, theme.buttonHeight}, {0, 0});
  MakeButton(close, Localization::GetText("Label_close"), theme.buttonNormal,
             [screen] { screen->CloseButtonClicked(); });
  engine::BackHandler::Add(canvas, [screen] { screen->CloseButtonClicked(); });
  engine::Node* upgrade =
      Place(panel, "Upgrade", {1, 0}, {-24, 16}, {420, theme.buttonHeight}, {1, 0});
  screen->upgradeButton = MakeButton(upgrade, Localization::GetText("Warehouse_upgrade"),
                                     theme.success, [screen] { screen->UpgradeButtonClicked(); });
  return parts;
}
