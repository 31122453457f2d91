// The paintshop's screen: the editing panel down the left (mode tabs, colour type, sliders,
// swatch and reset), back and upgrade along the bottom left, the price with the apply button
// at the bottom right; the room's touch area fills the rest, so the car turns under a finger.
#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "rooms/services/Touhpad.h"
#include "rooms/paintshop/ColorTypeView.h"
#include "rooms/paintshop/Paintshop.h"
#include "rooms/paintshop/PaintshopController.h"
#include "rooms/paintshop/PaintshopRoom.h"
#include "rooms/paintshop/PaintshopScreen.h"
#include "rooms/ui/ConfirmScreenPurchase.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Paintshop.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

constexpr glm::vec2 kSide{700, 770};
constexpr float kRow = 108;
constexpr float kGap = 8;

engine::Slider* MakeSlider(engine::Node* row, const std::string& caption) {
  const engine::Theme& theme = Theme();
  engine::Node* label = Place(row, "Caption", {0, 0.5f}, {0, 0}, {200, kRow}, {0, 0.5f});
  Text(label, caption, theme.fontNormal, theme.text, engine::HAlign::Left)->wrap = false;
  engine::Node* track = Place(row, "Slider", {0, 0.5f}, {210, 0}, {440, kRow}, {0, 0.5f});
  auto* slider = track->AddComponent<engine::Slider>();
  engine::Node* bar = Place(track, "Track", {0.5f, 0.5f}, {0, 0}, {440, 20});
  Panel(bar, theme.sliderTrack, 10);
  engine::Node* fill = Place(track, "Fill", {0, 0.5f}, {0, 0}, {0, 20}, {0, 0.5f});
  Panel(fill, theme.sliderFill, 10);
  engine::Node* handle = Place(track, "Handle", {0, 0.5f}, {0, 0}, {56, 56});
  Panel(handle, theme.text, 28);
  fill->SetActive(false);
  slider->handle = handle->GetComponent<engine::Rect>();
  return slider;
}

engine::Node* Row(engine::Node* side, const std::string& name, int index) {
  return Place(side, name, {0, 1}, {24, -24 - index * (kRow + kGap)}, {kSide.x - 48, kRow}, {0, 1});
}

}  // namespace

PaintshopParts BuildPaintshop(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  PaintshopParts parts;
  engine::Node* holder = scene.CreateNode("Paintshop");
  parts.room =
      PaintshopRoom::Build(holder, GameData::Initialized() ? GameData::paintshop().Level() : 0);
  auto* controller = holder->AddComponent<PaintshopController>();
  parts.controller = controller;
  controller->room = parts.room;
  controller->confirmScreen = shell.confirmScreenPurchase;
  controller->infoScreen = shell.infoScreen;
  controller->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  controller->paintSound = engine::Audio::Shared().Clip("Sounds/paint_spray");

  engine::Canvas* canvas = MakeCanvas(scene, "PaintshopScreen", PaintshopParts::kScreen);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<PaintshopScreen>();
  parts.screen = screen;
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  controller->paintshopScreen = screen;
  screen->touhpad = Touhpad::Build(root);

  // The editing panel down the right, below the HUD, clear of the clock's speed button.
  engine::Node* side =
      Place(root, "Side", {1, 1}, {-theme.margin, -HudClearance()}, kSide, {1, 1});
  Panel(side, theme.panel, theme.cornerRadius * 2);

  engine::Node* modes = Row(side, "Modes", 0);
  const char* modeKeys[] = {"Paintshop_body", "Paintshop_windows", "Paintshop_wheels"};
  for (int i = 0; i < 3; ++i) {
    engine::Node* tab = Place(modes, "Mode" + std::to_string(i), {0, 0.5f}, {i * 214.0f, 0},
                              {204, kRow}, {0, 0.5f});
    auto* toggle = tab->AddComponent<ToggleView>();
    toggle->button = MakeButton(tab, Localization::GetText(modeKeys[i]), theme.secondary,
                                [screen, i] { screen->ChangeMode(i); });
    engine::Node* mark = Place(tab, "Selected", {0.5f, 0}, {0, 4}, {150, 8}, {0.5f, 0});
    Panel(mark, theme.accent, 4);
    toggle->selectedObject = mark;
    screen->toggles.push_back(toggle);
  }

  engine::Node* type = Row(side, "ColorType", 1);
  auto* typeView = type->AddComponent<ColorTypeView>();
  typeView->prevButton =
      MakeButton(Place(type, "Prev", {0, 0.5f}, {0, 0}, {kRow, kRow}, {0, 0.5f}), "<",
                 theme.secondary, [typeView] { typeView->PrevButtonClicked(); });
  typeView->nextButton =
      MakeButton(Place(type, "Next", {1, 0.5f}, {0, 0}, {kRow, kRow}, {1, 0.5f}), ">",
                 theme.secondary, [typeView] { typeView->NextButtonClicked(); });
  typeView->colorTypeLabel = Text(Place(type, "Label", {0.5f, 0.5f}, {0, 0}, {400, kRow}), "",
                                  theme.fontLarge, theme.text);
  typeView->colorTypeLabel->bold = true;
  screen->colorTypeView = typeView;

  screen->hueSlider = MakeSlider(Row(side, "Hue", 2), Localization::GetText("Paintshop_hue"));
  screen->satSlider =
      MakeSlider(Row(side, "Saturation", 3), Localization::GetText("Paintshop_saturation"));
  screen->briSlider =
      MakeSlider(Row(side, "Brightness", 4), Localization::GetText("Paintshop_brightness"));
  screen->traSlider =
      MakeSlider(Row(side, "Transparency", 5), Localization::GetText("Paintshop_transparency"));
  screen->hueSlider->onValueChanged.Add([screen](float v) { screen->ChangeHue(v); });
  screen->satSlider->onValueChanged.Add([screen](float v) { screen->ChangeSat(v); });
  screen->briSlider->onValueChanged.Add([screen](float v) { screen->ChangeBri(v); });
  screen->traSlider->onValueChanged.Add([screen](float v) { screen->ChangeTra(v); });

  engine::Node* last = Place(side, "Last", {0, 0}, {24, 16}, {kSide.x - 48, kRow}, {0, 0});
  screen->swatch = Panel(Place(last, "Swatch", {0, 0.5f}, {0, 0}, {200, kRow}, {0, 0.5f}),
                         theme.text, theme.cornerRadius);
  MakeButton(Place(last, "Reset", {1, 0.5f}, {0, 0}, {400, kRow}, {1, 0.5f}),
             Localization::GetText("Paintshop_reset"), theme.secondary,
             [screen] { screen->ResetButtonClicked(); });

  // Back and the upgrade, bottom left.
  engine::Node* back =
      Place(root, "Back", {0, 0}, {theme.margin, theme.margin}, {280, theme.buttonHeight}, {0, 0});
  MakeButton(back, Localization::GetText("Label_close"), theme.buttonNormal,
             [screen] { screen->BackClicked(); });
  engine::BackHandler::Add(canvas, [screen] { screen->BackClicked(); });
  engine::Node* upgrade = Place(root, "Upgrade", {0, 0}, {theme.margin + 300, theme.margin},
                                {380, theme.buttonHeight}, {0, 0});
  screen->upgradeButton = MakeButton(upgrade, Localization::GetText("Paintshop_upgrade"),
                                     theme.success, [screen] { screen->UpgradeClicked(); });

  // The price of the job and apply, bottom right.
  engine::Node* pricePill = Place(root, "Price", {1, 0}, {-(theme.margin + 360), theme.margin},
                                  {300, theme.buttonHeight}, {1, 0});
  Panel(pricePill, theme.panel, theme.buttonHeight / 2);
  auto* price = pricePill->AddComponent<MoneyView>();
  price->moneyLabel = Text(Fill(pricePill, "Amount", 16), "0", theme.fontLarge, theme.cash);
  price->moneyLabel->bold = true;
  price->moneyLabel->wrap = false;
  screen->priceView = price;
  engine::Node* apply = Place(root, "Apply", {1, 0}, {-theme.margin, theme.margin},
                              {340, theme.buttonHeight}, {1, 0});
  screen->applyButton = MakeButton(apply, Localization::GetText("Paintshop_apply"),
                                   theme.buttonNormal, [screen] { screen->ApplyButtonClicked(); });
  return parts;
}
