/*
 * Builds a full-screen prompt on its own canvas and switches that canvas by the screen's
 * orientation. Build lays out an input-taking background, an upright phone dimmed beside a bright
 * one on its side, and two localized texts. Update then polls the UI system and shows or hides the
 * canvas when the orientation and the canvas disagree. The canvas's enabled flag is the one piece
 * of state, so nothing has to be reset between turns.
 */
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
  // Visible, ShowCanvas and HideCanvas all work through this pointer; while it is null, Visible is
  // false and the other two do nothing.
  screen->canvas = canvas;
  Panel(Fill(root, "Background"), theme.background, 0)->acceptsInput = true;

  // The phone upright, faded, and beside it the phone on its side: how to hold it.
  engine::Node* upright = Place(root, "Upright", {0.5f, 0.5f}, {-300, 300}, {170, 300});
  Panel(upright, Darker(theme.textDim, 0.5f), 30);
  Panel(Fill(upright, "Glass", 16), Darker(theme.secondary, 0.5f), 16);
  engine::Node* phone = Place(root, "Phone", {0.5f, 0.5f}, {120, 300}, {520, 290});
  Panel(phone, theme.textDim, 46);
  Panel(Fill(phone, "Glass", 24), theme.secondary, 24);
  Panel(Place(phone, "Button", {1, 0.5f}, {-8, 0}, {10, 80}, {1, 0.5f}), theme.accent, 5);

  engine::Node* title = Place(root, "Title", {0.5f, 0.5f}, {0, 20}, {960, 140});
  engine::Label* titleLabel =
      Text(title, Localization::GetText("TurnDevice_title"), theme.fontTitle, theme.text);
  titleLabel->bold = true;
  titleLabel->wrap = false;
  engine::Node* descr = Place(root, "Descr", {0.5f, 0.5f}, {0, -280}, {900, 420});
  Text(descr, Localization::GetText("TurnDevice_descr"), theme.fontLarge, theme.textDim)->vAlign =
      engine::VAlign::Top;
  engine::BackHandler::Add(canvas, {});
  return screen;
}

void TurnDeviceScreen::Update() {
  // Without a UI system the screen counts as landscape, so the message stays hidden.
  const engine::UiSystem* ui = Services().ui;
  const bool portrait = ui != nullptr && ui->Portrait();
  // Acts on a change of orientation only; a canvas switched from elsewhere is put right on the
  // next update.
  if (portrait == Visible()) return;
  if (portrait)
    ShowCanvas();
  else
    HideCanvas();
}
