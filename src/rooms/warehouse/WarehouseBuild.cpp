// The warehouse browser's screen, in the device's safe area: the list panel down the right
// under the HUD (the model's header between previous and next, the slots in use, the rows of
// its stored parts; narrower on a narrow screen, clear of what hangs under the HUD's clock),
// the upgrade and close down the left; the store room shows in what the panel leaves free, and
// a drag there turns its camera.
#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/ScrollList.h"
#include "rooms/kit/PanelFraming.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/ui/HudSpace.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/warehouse/Warehouse.h"
#include "rooms/warehouse/WarehouseController.h"
#include "rooms/warehouse/WarehousePartView.h"
#include "rooms/warehouse/WarehouseRoom.h"
#include "rooms/warehouse/WarehouseScreen.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr float kTop = 170;  // below the HUD, as the workshop's side buttons
constexpr glm::vec2 kSide{330, 108};
constexpr float kPanelWidth = 820;
constexpr float kInset = 16;
constexpr float kHeader = 120;
constexpr float kSlots = 56;
constexpr float kRowHeight = 146;  // a name of three lines over the condition
constexpr float kSell = 230;

// Stretches a node across its parent between `left` and `right` from its edges (its height and
// place up and down as built).
engine::Node* Across(engine::Node* node, float left, float right) {
  auto* rect = node->GetComponent<engine::Rect>();
  rect->anchorMin.x = 0;
  rect->anchorMax.x = 1;
  rect->offsetMin.x = left;
  rect->offsetMax.x = -right;
  return node;
}

// The panel's width: its own, unless something hangs under the HUD's row over its left part
// (the clock's fast-forward on a narrow screen); then as narrow as keeps clear of it, down to
// a least width (past which BelowHud moves the panel down instead). The rows follow.
class WarehouseFit : public engine::Widget {
 public:
  engine::Rect* panel = nullptr;
  const engine::Canvas* hud = nullptr;
  void BeforeLayout() override {
    if (GetRect() == nullptr || panel == nullptr) return;
    const engine::Box2& box = GetRect()->CanvasBox();
    const float right = box.min.x + box.Width() * panel->anchorMax.x + panel->offsetMax.x;
    // The row's own bottom at the panel's right end, where only the pills are.
    const float row = hud_space::BottomOver(hud, right - 10, right, 1e9f);
    float width = kPanelWidth;
    while (width > kLeastWidth && hud_space::BottomOver(hud, right - width, right, 1e9f) < row - 1)
      width -= 20;
    panel->offsetMin.x = panel->offsetMax.x - width;
  }

 private:
  static constexpr float kLeastWidth = 600;
};

// The condition names, good to missing.
const char* const kConditionKeys[] = {"Warehouse_good", "Warehouse_normal", "Warehouse_bad",
                                      "Warehouse_broken", "Warehouse_missing"};

// One row: the part's picture, its title over its condition (the icon tells it by shape as
// well as colour), and the sell button with what the player gets.
WarehousePartView* MakeRow(engine::Node* content, size_t index) {
  const engine::Theme& theme = Theme();
  const float width = kPanelWidth - 2 * kInset;
  engine::Node* row = Place(content, "Row" + std::to_string(index), {0.5f, 1}, {0, 0},
                            {width, kRowHeight}, {0.5f, 1});
  Panel(row, theme.panelLight, theme.cornerRadius);
  auto* view = row->AddComponent<WarehousePartView>();
  engine::Node* frame = Place(row, "Frame", {0, 0.5f}, {10, 0}, {112, 112}, {0, 0.5f});
  Panel(frame, theme.panel, theme.cornerRadius);
  view->preview = Fill(frame, "Preview", 4)->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  const float text = width - 10 - 112 - kSell - 3 * theme.spacing;
  const float right = 10 + kSell + theme.spacing;
  // A long name takes two or three lines, or a smaller size; the row's width follows the panel's.
  engine::Node* title =
      Across(Place(row, "Title", {0, 1}, {134, -6}, {text, 86}, {0, 1}), 134, right);
  view->titleLabel = Text(title, "", theme.fontNormal, theme.text, engine::HAlign::Left);
  view->titleLabel->bold = true;
  for (size_t c = 0; c < 5; ++c) {
    const auto type = static_cast<CarPartCondition::Type>(c);
    engine::Node* marker =
        Across(Place(row, "Condition" + std::to_string(c), {0, 0}, {134, 8}, {text, 46}, {0, 0}),
               134, right);
    Place(marker, "Icon", {0, 0.5f}, {0, 0}, {44, 44}, {0, 0.5f})
        ->AddComponent<engine::Image>()
        ->picture = condition_icons::Icon(type);
    Text(Across(Place(marker, "Text", {0, 0.5f}, {56, 0}, {text - 56, 48}, {0, 0.5f}), 56, 0),
         Localization::GetText(kConditionKeys[c]), theme.fontSmall, theme.textDim,
         engine::HAlign::Left)
        ->wrap = false;
    view->conditionViews.push_back(marker);
  }
  // The sell button: its caption over the amount the player gets.
  engine::Node* sell = Place(row, "Sell", {1, 0.5f}, {-10, 0}, {kSell, 112}, {1, 0.5f});
  MakeButton(sell, "", theme.buttonNormal, [view] { view->ButtonClicked(); });
  Text(Place(sell, "Caption", {0.5f, 1}, {0, -6}, {kSell - 24, 40}, {0.5f, 1}),
       Localization::GetText("Warehouse_sell"), theme.fontSmall, theme.textDark)
      ->bold = true;
  engine::Node* amount = Place(sell, "Amount", {0.5f, 0}, {0, 8}, {kSell - 40, 56}, {0.5f, 0});
  view->price = MakePrice(amount, theme.fontNormal, false);
  view->price->amount->color = theme.textDark;
  return view;
}

}  // namespace

WarehouseParts BuildWarehouse(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  WarehouseParts parts;
  engine::Node* holder = scene.CreateNode("Warehouse");
  auto* controller = holder->AddComponent<WarehouseController>();
  parts.controller = controller;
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

  engine::Node* safe = root->CreateChild("Safe");
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();

  // The list panel down the right, from under the HUD to the bottom margin.
  engine::Node* panel = safe->CreateChild("Panel");
  auto* panelRect = panel->AddComponent<engine::Rect>();
  panelRect->anchorMin = {1, 0};
  panelRect->anchorMax = {1, 1};
  panelRect->offsetMin = {-theme.margin - kPanelWidth, theme.margin};
  panelRect->offsetMax = {-theme.margin, -HudClearance()};
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  auto* fit = safe->AddComponent<WarehouseFit>();
  fit->panel = panelRect;
  fit->hud = shell.hud;
  auto* below = safe->AddComponent<hud_space::BelowHud>();
  below->hud = shell.hud;
  below->Add(panelRect);

  // The model's header: previous, its name over how many of its parts are stored, next.
  engine::Node* header = Across(Place(panel, "Header", {0.5f, 1}, {0, -kInset},
                                      {kPanelWidth - 2 * kInset, kHeader}, {0.5f, 1}),
                                kInset, kInset);
  screen->carItem = header;
  screen->prevButton = MakeIconButton(
      Place(header, "CarPrev", {0, 0.5f}, {0, 0}, {112, 112}, {0, 0.5f}), theme.secondary,
      ui_icons::ArrowLeft(), [screen] { screen->PrevButtonClicked(); });
  screen->nextButton = MakeIconButton(
      Place(header, "CarNext", {1, 0.5f}, {0, 0}, {112, 112}, {1, 0.5f}), theme.secondary,
      ui_icons::ArrowRight(), [screen] { screen->NextButtonClicked(); });
  const float middle = kPanelWidth - 2 * kInset - 2 * 112 - 2 * theme.spacing;
  const float beside = 112 + theme.spacing;
  screen->carLabel = Text(
      Across(Place(header, "Title", {0.5f, 1}, {0, -4}, {middle, 66}, {0.5f, 1}), beside, beside),
      "---", theme.fontLarge, theme.text);
  screen->carLabel->bold = true;
  screen->carLabel->wrap = false;
  screen->countLabel =
      Text(Across(Place(header, "PartCount", {0.5f, 0}, {0, 6}, {middle, 44}, {0.5f, 0}), beside,
                  beside),
           "", theme.fontSmall, theme.textDim);
  screen->countLabel->wrap = false;

  // The slots in use of the slots there are.
  engine::Node* slots = Across(Place(panel, "Slots", {0.5f, 1}, {0, -(kInset + kHeader + 8)},
                                     {kPanelWidth - 2 * kInset, kSlots}, {0.5f, 1}),
                               kInset, kInset);
  Text(Across(Place(slots, "Caption", {0, 0.5f}, {12, 0}, {kPanelWidth - 2 * kInset - 280, kSlots},
                    {0, 0.5f}),
              12, 280),
       Localization::GetText("Warehouse_slots"), theme.fontNormal, theme.textDim,
       engine::HAlign::Left)
      ->wrap = false;
  screen->slotsLabel =
      Text(Place(slots, "SlotsCount", {1, 0.5f}, {-12, 0}, {260, kSlots}, {1, 0.5f}), "0 / 0",
           theme.fontNormal, theme.text, engine::HAlign::Right);
  screen->slotsLabel->bold = true;
  screen->slotsLabel->wrap = false;

  // The list of the model's parts.
  engine::Node* list = Fill(panel, "List");
  auto* listRect = list->GetComponent<engine::Rect>();
  listRect->offsetMin = {kInset, kInset};
  listRect->offsetMax = {-kInset, -(kInset + kHeader + 8 + kSlots + 8)};
  screen->scroll = list->AddComponent<engine::ScrollList>();
  engine::Node* content = list->CreateChild("Content");
  screen->scroll->content = content->AddComponent<engine::Rect>();
  screen->scroll->spacing = 10;
  screen->viewTemplate = [screen](engine::Node* parent) {
    return MakeRow(parent, screen->views.size());
  };
  screen->emptyLabel =
      Text(Across(Place(list, "Empty", {0.5f, 0.5f}, {0, 0}, {kPanelWidth - 2 * kInset - 40, 200}),
                  20, 20),
           "", theme.fontLarge, theme.textDim);

  // Down the left: the upgrade under the HUD, close at the bottom; back does as close.
  engine::Node* side =
      Place(safe, "WarehouseUpgrade", {0, 1}, {theme.margin, -kTop}, kSide, {0, 1});
  engine::Label* upgradeCaption = nullptr;
  screen->upgradeButton = MakeButton(
      side, Localization::GetText("Warehouse_upgrade"), theme.success,
      [screen] { screen->UpgradeButtonClicked(); }, &upgradeCaption);
  upgradeCaption->shrinkToFit = true;
  engine::Node* close = Place(safe, "WarehouseClose", {0, 0}, {theme.margin, theme.margin},
                              {kSide.x, theme.buttonHeight}, {0, 0});
  MakeButton(close, Localization::GetText("Label_close"), theme.buttonNormal,
             [screen] { screen->CloseButtonClicked(); });
  engine::BackHandler::Add(canvas, [screen] { screen->CloseButtonClicked(); });

  // The packing table in the middle of what the panel leaves free.
  auto* framing = Fill(root, "Framing")->AddComponent<kit::PanelFraming>();
  framing->right = panelRect;
  // The store room itself is built when the workshop first opens it.
  controller->buildRoom = [holder, controller, framing] {
    controller->room = WarehouseRoom::Build(holder);
    controller->Show(false);
    framing->cam = controller->room->cam;
  };
  return parts;
}
