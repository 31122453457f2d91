#include "rooms/ui/TurnDeviceScreen.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

TurnDeviceScreen* TurnDeviceScreen::Build(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "TurnDeviceScreen", Shell::kTurnDevice);
  engine::Node* root = canvas->GetNode();
  // The canvas node stays active (it watches the screen); only the canvas is switched.
  auto* screen = root->AddComponent<TurnDeviceScreen>();
  screen->canvas = canvas;
  Panel(Fill(root, "Background"), theme.background, 0)->acceptsInput = true;

  // A phone on its side: a wide rounded frame with a screen inside, and a turn arrow above.
  engine::Node* phone = Place(root, "Phone", {0.5f, 0.5f}, {0, 420}, {560, 300});
  Panel(phone, theme.textDim, 48);
  Panel(Fill(phone, "Glass", 26), theme.secondary, 24);
  engine::Node* arrow = Place(root, "Arrow", {0.5f, 0.5f}, {0, 680}, {300, 120});
  Text(arrow, "\u21bb", theme.fontTitle * 1.6f, theme.accent)->wrap = false;

  engine::Node* title = Place(root, "Title", {0.5f, 0.5f}, {0, 120}, {960, 140});
  engine::Label* titleLabel =
      Text(title, Localization::GetText("TurnDevice_title"), theme.fontTitle, theme.text);
  titleLabel->bold = true;
  titleLabel->wrap = false;
  engine::Node* descr = Place(root, "Descr", {0.5f, 0.5f}, {0, -180}, {900, 420});
  Text(descr, Localization::GetText("TurnDevice_descr"), theme.fontLarge, theme.textDim)->vAlign =
      engine::VAlign::Top;
  engine::BackHandler::Add(canvas, {});
  return screen;
}

void TurnDeviceScreen::Update() {
  const engine::UiSystem* ui = Services().ui;
  const bool portrait = ui != nullptr && ui->Portrait();
  if (portrait == Visible()) return;
  if (portrait)
    ShowCanvas();
  else
    HideCanvas();
}
