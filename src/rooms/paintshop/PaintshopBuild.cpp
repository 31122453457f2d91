// The paintshop's screen, in the device's safe area: the mode tabs down the left under the HUD
// with the upgrade below them and close at the bottom (a column that fits the height); the
// editing panel down the right (colour type, hue, saturation, brightness, tint); reset, the
// price of the job and apply along the bottom right, the panel fitted between them and the
// HUD. The room's touch area fills the rest, and the car is framed in the middle of what the
// two columns leave free.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "rooms/kit/PanelFraming.h"
#include "rooms/paintshop/ColorTracks.h"
#include "rooms/paintshop/ColorTypeView.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/paintshop/PaintshopScreen.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/CarLayers.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr float kTop = 170;  // below the HUD, as the workshop's side buttons
constexpr glm::vec2 kTab{330, 108};
constexpr float kTabGap = 16;
constexpr float kPanelWidth = 560;
constexpr float kRow = 108;  // every row is a whole touch target
constexpr float kRowGap = 8;
constexpr float kInset = 12;
constexpr float kTrack = 30;

// A slider row: its caption at the top left and the track along the bottom with its handle.
// The slider spans the whole row's height, so the row is one large touch target, and the
// track's width, so the handle's middle marks the value from one end to the other.
engine::Slider* MakeSlider(engine::Node* rows, const std::string& name,
                           const std::string& caption) {
  const engine::Theme& theme = Theme();
  const float width = kPanelWidth - 2 * kInset;
  engine::Node* row = rows->CreateChild(name);
  row->AddComponent<engine::Rect>()->Place({0.5f, 1}, {0, 0}, {width, kRow});
  engine::Label* text = Text(Place(row, "Caption", {0, 1}, {12, -2}, {width - 24, 40}, {0, 1}),
                             caption, theme.fontNormal, theme.text, engine::HAlign::Left);
  text->wrap = false;
  // The slider takes the row's height (which a short screen fits down to a touch target).
  engine::Node* node = Inside(row, "Slider", 28, 0, 28, 0);
  auto* slider = node->AddComponent<engine::Slider>();
  Panel(Place(node, "Track", {0.5f, 0}, {0, 36 - kTrack * 0.5f}, {width - 56, kTrack}, {0.5f, 0}),
        theme.sliderTrack, kTrack * 0.5f);
  engine::Node* travel = Place(node, "Travel", {0.5f, 0}, {0, 8}, {width - 56, 56}, {0.5f, 0});
  engine::Node* handle = Place(travel, "Handle", {0, 0.5f}, {0, 0}, {56, 56});
  Panel(Fill(handle, "Ring"), theme.textDark, 28);
  Panel(Fill(handle, "Knob", 6), theme.text, 22);
  slider->handle = handle->GetComponent<engine::Rect>();
  return slider;
}

// A picture layer over a slider's track, tinted by its colour, under the handle.
engine::Image* Layer(engine::Slider* slider, const std::string& name,
                     std::shared_ptr<const engine::Picture> picture) {
  engine::Node* track = slider->GetNode()->Find("Track");
  engine::Image* image = Panel(Fill(track, name), {1, 1, 1, 1}, kTrack * 0.5f);
  image->picture = std::move(picture);
  return image;
}

// One mode tab down the left: the caption, the colour chip of the edit, the price of this part
// of the job (top right, while it costs) and the lock (while the level does not offer it).
ToggleView* MakeTab(engine::Node* column, PaintshopScreen* screen, int index,
                    const std::string& caption) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Place(column, "Mode" + std::to_string(index), {0, 1},
                             {0, -index * (kTab.y + kTabGap)}, kTab, {0, 1});
  auto* toggle = node->AddComponent<ToggleView>();
  engine::Label* label = nullptr;
  toggle->button = MakeButton(
      node, caption, theme.secondary, [screen, index] { screen->ChangeMode(index); }, &label);
  label->color = theme.text;
  label->shrinkToFit = true;
  engine::Node* mark = Place(node, "Selected", {0.5f, 0}, {0, 8}, {kTab.x - 60, 8}, {0.5f, 0});
  Panel(mark, theme.accent, 4);
  toggle->selectedObject = mark;
  // The part's price, as a small pill beside the tab (towards the car), level with it: the
  // tabs above and below stay clear of it however close the column sets them.
  engine::Node* pill = Place(node, "Price", {1, 0.5f}, {10, 0}, {120, 44}, {0, 0.5f});
  Panel(pill, theme.panel, 22);
  engine::Label* price = Text(Fill(pill, "Amount", 4), "", theme.fontSmall, theme.cash);
  price->bold = true;
  price->wrap = false;
  pill->SetActive(false);
  screen->modePrices.push_back(price);
  engine::Node* lock = Place(node, "Lock", {1, 0.5f}, {10, 0}, {52, 52}, {0, 0.5f});
  lock->AddComponent<engine::Image>()->picture = ui_icons::Lock();
  lock->SetActive(false);
  screen->modeLocks.push_back(lock);
  screen->toggles.push_back(toggle);
  return toggle;
}

// The right side's fit to the safe area's height: the bottom row (reset, price, apply) at its
// full height where there is room and down to a touch target where there is not, and the
// editing panel between the HUD and that row, as tall as it may be up to its full height.
class PaintshopFit : public engine::Widget {
 public:
  engine::Rect* side = nullptr;
  float sideHeight = 0;
  std::vector<engine::Rect*> bottomRow;

  void BeforeLayout() override {
    if (GetRect() == nullptr || side == nullptr) return;
    const engine::Theme& theme = Theme();
    const float height = GetRect()->CanvasBox().Height();
    const float floor = TouchFloor(Services().ui);
    const float row = std::min(theme.buttonHeight, std::max(floor, height * 0.125f));
    for (engine::Rect* r : bottomRow)
      r->offsetMax.y = r->offsetMin.y + row;
    const float room = height - HudClearance() - theme.margin - row - theme.spacing;
    side->offsetMin.y = side->offsetMax.y - std::min(sideHeight, room);
  }
};

}  // namespace

PaintshopParts BuildPaintshop(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  PaintshopParts parts;
  engine::Node* holder = scene.CreateNode("Paintshop");
  auto* controller = holder->AddComponent<PaintshopController>();
  parts.controller = controller;
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->infoScreen = shell.infoScreen;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  controller->paintSound = engine::Audio::Shared().Clip("Sounds/paint_spray");
  // The whole car and the booth round it, within the orbit the booth's props keep clear of.
  const kit::Orbit orbit = PaintshopRoom::CameraLimits();
  controller->carMode.distance = orbit.distance;
  controller->carMode.yRange = orbit.yRange;
  controller->carMode.layerMask = CarLayers::kWholeCar;
  controller->carMode.clip = {0.1f, 60.0f};
  // Off until the workshop opens it.
  controller->Show(false);

  engine::Canvas* canvas = MakeCanvas(scene, "PaintshopScreen", PaintshopParts::kScreen);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<PaintshopScreen>();
  parts.screen = screen;
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  controller->paintshopScreen = screen;
  screen->touhpad = Touhpad::Build(root);

  engine::Node* safe = root->CreateChild("Safe");
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();
  auto* fit = safe->AddComponent<PaintshopFit>();

  // The modes down the left, the upgrade under them, close at the bottom; the device's back
  // does what close does.
  engine::Node* tabs = safe->CreateChild("Modes");
  auto* tabsRect = tabs->AddComponent<engine::Rect>();
  tabsRect->anchorMin = {0, 0};
  tabsRect->anchorMax = {0, 1};
  tabsRect->offsetMin = {theme.margin, theme.margin};
  tabsRect->offsetMax = {theme.margin + kTab.x, -kTop};
  auto* column = tabs->AddComponent<ButtonColumn>();
  column->itemHeight = kTab.y;
  column->spacing = kTabGap;
  column->minSpacing = 8;
  column->pinLast = true;
  const char* modeKeys[] = {"Paintshop_body", "Paintshop_windows", "Paintshop_wheels"};
  for (int i = 0; i < 3; ++i)
    column->Add(MakeTab(tabs, screen, i, Localization::GetText(modeKeys[i]))->GetNode());
  engine::Node* upgrade = Place(tabs, "PaintshopUpgrade", {0, 0}, {0, 0}, kTab, {0, 0});
  engine::Label* upgradeCaption = nullptr;
  screen->upgradeButton = MakeButton(
      upgrade, Localization::GetText("Paintshop_upgrade"), theme.success,
      [screen] { screen->UpgradeClicked(); }, &upgradeCaption);
  upgradeCaption->shrinkToFit = true;
  column->Add(upgrade);
  engine::Node* back =
      Place(tabs, "PaintshopClose", {0, 0}, {0, 0}, {kTab.x, theme.buttonHeight}, {0, 0});
  MakeButton(back, Localization::GetText("Label_close"), theme.buttonNormal,
             [screen] { screen->BackClicked(); });
  column->Add(back);
  engine::BackHandler::Add(canvas, [screen] { screen->BackClicked(); });

  // The editing panel down the right; its rows stack from the top, the hidden ones leave no
  // gap, and fit the panel's height on a short screen.
  const float panelHeight = 4 * kRow + 3 * kRowGap + 2 * kInset;
  engine::Node* side = Place(safe, "Side", {1, 1}, {-theme.margin, -HudClearance()},
                             {kPanelWidth, panelHeight}, {1, 1});
  Panel(side, theme.panel, theme.cornerRadius * 2);
  fit->side = side->GetComponent<engine::Rect>();
  fit->sideHeight = panelHeight;
  engine::Node* rows = Fill(side, "Rows", kInset);
  auto* stack = rows->AddComponent<StackLayout>();
  stack->horizontal = false;
  stack->spacing = kRowGap;
  stack->minSpacing = 4;
  stack->itemHeight = kRow;

  engine::Node* type = rows->CreateChild("ColorType");
  type->AddComponent<engine::Rect>()->Place({0.5f, 1}, {0, 0}, {kPanelWidth - 2 * kInset, kRow});
  auto* typeView = type->AddComponent<ColorTypeView>();
  engine::Node* prev = Inside(type, "TypePrev", 0, 0, 0, 0);
  prev->GetComponent<engine::Rect>()->anchorMax.x = 0;
  prev->GetComponent<engine::Rect>()->offsetMax.x = kRow;
  typeView->prevButton = MakeIconButton(prev, theme.secondary, ui_icons::ArrowLeft(),
                                        [typeView] { typeView->PrevButtonClicked(); });
  engine::Node* next = Inside(type, "TypeNext", 0, 0, 0, 0);
  next->GetComponent<engine::Rect>()->anchorMin.x = 1;
  next->GetComponent<engine::Rect>()->offsetMin.x = -kRow;
  typeView->nextButton = MakeIconButton(next, theme.secondary, ui_icons::ArrowRight(),
                                        [typeView] { typeView->NextButtonClicked(); });
  const float middle = kPanelWidth - 2 * kInset - 2 * kRow - 2 * theme.spacing;
  typeView->colorTypeLabel = Text(Place(type, "Label", {0.5f, 1}, {0, -6}, {middle, 60}, {0.5f, 1}),
                                  "", theme.fontLarge, theme.text);
  typeView->colorTypeLabel->bold = true;
  typeView->colorTypeLabel->wrap = false;
  typeView->countLabel = Text(Place(type, "Count", {0.5f, 0}, {0, 4}, {middle, 40}, {0.5f, 0}), "",
                              theme.fontSmall, theme.textDim);
  screen->colorTypeView = typeView;

  // Hue over the colour circle; saturation from grey to the colour; brightness from black to
  // it; the tint from clear (over a checkerboard) to it.
  screen->hueSlider = MakeSlider(rows, "Hue", Localization::GetText("Paintshop_hue"));
  Layer(screen->hueSlider, "Colors", color_tracks::Hue());
  screen->satSlider = MakeSlider(rows, "Saturation", Localization::GetText("Paintshop_saturation"));
  screen->satBase = Layer(screen->satSlider, "Full", nullptr);
  screen->satFade = Layer(screen->satSlider, "Grey", color_tracks::FadeOut());
  screen->briSlider = MakeSlider(rows, "Brightness", Localization::GetText("Paintshop_brightness"));
  screen->briBase = Layer(screen->briSlider, "Full", nullptr);
  Layer(screen->briSlider, "Dark", color_tracks::FadeOut())->color = {0, 0, 0, 1};
  screen->traSlider =
      MakeSlider(rows, "Transparency", Localization::GetText("Paintshop_transparency"));
  Layer(screen->traSlider, "Checker", color_tracks::Checker());
  screen->traFill = Layer(screen->traSlider, "Tint", color_tracks::FadeIn());
  screen->hueSlider->onValueChanged.Add([screen](float v) { screen->ChangeHue(v); });
  screen->satSlider->onValueChanged.Add([screen](float v) { screen->ChangeSat(v); });
  screen->briSlider->onValueChanged.Add([screen](float v) { screen->ChangeBri(v); });
  screen->traSlider->onValueChanged.Add([screen](float v) { screen->ChangeTra(v); });

  // Along the bottom right: reset, the price of the job with the colour it leads to, apply.
  engine::Node* apply = Place(safe, "ApplyButton", {1, 0}, {-theme.margin, theme.margin},
                              {300, theme.buttonHeight}, {1, 0});
  screen->applyButton = MakeButton(apply, Localization::GetText("Paintshop_apply"),
                                   theme.buttonNormal, [screen] { screen->ApplyButtonClicked(); });
  engine::Node* pill =
      Place(safe, "Price", {1, 0}, {-(theme.margin + 300 + theme.spacing), theme.margin},
            {300, theme.buttonHeight}, {1, 0});
  Panel(pill, theme.panel, theme.buttonHeight / 2);
  engine::Node* swatches = Place(pill, "Swatches", {0, 0.5f}, {18, 0}, {76, 76}, {0, 0.5f});
  // The car's colour behind, the new one in front, each framed so a dark tint still shows.
  engine::Node* before = Place(swatches, "Before", {0, 1}, {0, 0}, {50, 50}, {0, 1});
  Panel(before, theme.textDim, 12);
  screen->swatchOld = Panel(Fill(before, "Color", 4), theme.text, 8);
  engine::Node* after = Place(swatches, "After", {1, 0}, {0, 0}, {50, 50}, {1, 0});
  Panel(after, theme.text, 12);
  screen->swatch = Panel(Fill(after, "Color", 4), theme.text, 8);
  engine::Node* icon = Place(pill, "Icon", {0, 0.5f}, {108, 0}, {54, 54}, {0, 0.5f});
  engine::Image* cash = icon->AddComponent<engine::Image>();
  cash->picture = ui_icons::Cash();
  cash->preserveAspect = true;
  engine::Node* amount = Place(pill, "Total", {0, 0.5f}, {172, 0}, {110, 90}, {0, 0.5f});
  auto* price = pill->AddComponent<MoneyView>();
  price->moneyLabel = Text(amount, "0", theme.fontLarge, theme.cash, engine::HAlign::Left);
  price->moneyLabel->bold = true;
  price->moneyLabel->wrap = false;
  screen->priceView = price;
  engine::Node* reset =
      Place(safe, "ResetButton", {1, 0}, {-(theme.margin + 600 + 2 * theme.spacing), theme.margin},
            {240, theme.buttonHeight}, {1, 0});
  engine::Label* resetCaption = nullptr;
  MakeButton(
      reset, Localization::GetText("Paintshop_reset"), theme.secondary,
      [screen] { screen->ResetButtonClicked(); }, &resetCaption);
  resetCaption->color = theme.text;
  resetCaption->shrinkToFit = true;
  fit->bottomRow = {apply->GetComponent<engine::Rect>(), pill->GetComponent<engine::Rect>(),
                    reset->GetComponent<engine::Rect>()};

  // The car in the middle of what the columns leave free.
  auto* framing = Fill(root, "Framing")->AddComponent<kit::PanelFraming>();
  framing->left = tabs->GetComponent<engine::Rect>();
  framing->right = side->GetComponent<engine::Rect>();
  // The booth itself is built when the workshop first opens it, at the level of that day.
  controller->buildRoom = [holder, controller, framing] {
    controller->room =
        PaintshopRoom::Build(holder, GameData::Initialized() ? GameData::paintshop().Level() : 0);
    controller->Show(false);
    framing->cam = controller->room->cam;
  };
  return parts;
}
