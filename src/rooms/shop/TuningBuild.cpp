// The tuning screen's layout: the touch area over the whole screen (the camera turns round the
// car), the panel down the right with the mode tabs, the suspension mode (the height in
// centimetres, the slider with its ends, the apply button with the price), the variant mode
// (the variant browser, what a rebuild takes, the apply button), and at the foot the close
// button left of the mode's apply button.
#include "engine/audio/Audio.h"
#include "engine/scene/Node.h"
#include "engine/ui/Slider.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/shop/TuningModeSuspension.h"
#include "rooms/shop/TuningModeTemplate.h"
#include "rooms/shop/TuningScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ScrollText.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace shop_widgets;

namespace {

constexpr float kInner = kPanelWidth - 2 * kPad;  // the panel less its padding

// The mode's apply button, at the foot's right (the close button stands at its left).
engine::Button* ApplyButton(engine::Node* mode) {
  const engine::Theme& theme = Theme();
  return CaptionButton(mode, "ApplyButton", Localization::GetText("Tuning_apply"), {1, 0}, {0, 0},
                       {kHalf, kButtonHeight}, {1, 0}, theme.buttonNormal, {}, theme.fontLarge);
}

TuningModeSuspension* Suspension(engine::Node* panel, const Shell& shell, float top,
                                 const ShopBuildOptions& options) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Inside(panel, "SuspensionMode", kPad, kPad, kPad, top);
  auto* mode = node->AddComponent<TuningModeSuspension>();
  mode->confirmScreen = shell.confirmScreenPurchase;
  mode->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  if (options.loadClips)
    mode->changeSound = engine::Audio::Shared().Clip("Sounds/suspension_change");

  // The caption left, the height large on its right with its unit.
  engine::Label* caption = Text(
      Place(node, "Caption", {0, 1}, {0, -17}, {kInner - 300, 56}, {0, 1}),
      Localization::GetText("Tuning_height"), theme.fontLarge, theme.text, engine::HAlign::Left);
  caption->bold = true;
  caption->wrap = false;
  engine::Node* value = Place(node, "Value", {1, 1}, {-96, 0}, {220, 90}, {1, 1});
  mode->valueLabel = Text(value, "", theme.fontTitle * 1.3f, theme.accent, engine::HAlign::Right);
  mode->valueLabel->bold = true;
  mode->valueLabel->wrap = false;
  Text(Place(node, "Unit", {1, 1}, {0, -14}, {88, 70}, {1, 1}),
       Localization::GetText("Tuning_unit"), theme.fontLarge, theme.textDim, engine::HAlign::Left)
      ->wrap = false;

  // The slider: a track with its fill and a round handle; the whole row takes presses.
  engine::Node* row =
      Place(node, "HeightSlider", {0.5f, 1}, {0, -96}, {kInner - 40, 112}, {0.5f, 1});
  auto* slider = row->AddComponent<engine::Slider>();
  // The fill and the handle are placed along the track, which is as thin as it looks.
  // The track in the row's upper part, the ends' names under it.
  engine::Node* track = Place(row, "Track", {0.5f, 1}, {0, -36}, {kInner - 40, 26});
  Panel(track, theme.sliderTrack, 13);
  engine::Node* fill = Place(track, "Fill", {0, 0.5f}, {0, 0}, {0, 26}, {0, 0.5f});
  Panel(fill, theme.sliderFill, 13);
  slider->fill = fill->GetComponent<engine::Rect>();
  engine::Node* handle = Place(track, "HeightHandle", {0, 0.5f}, {0, 0}, {76, 76});
  Panel(handle, theme.text, 38);
  Panel(Place(handle, "Dot", {0.5f, 0.5f}, {0, 0}, {30, 30}), theme.accent, 15);
  slider->handle = handle->GetComponent<engine::Rect>();
  mode->bar = slider;
  // The ends' names under the track, inside the slider's row.
  Text(Place(node, "Low", {0, 1}, {20, -172}, {300, 36}, {0, 1}),
       Localization::GetText("Tuning_low"), theme.fontSmall, theme.textDim, engine::HAlign::Left)
      ->wrap = false;
  Text(Place(node, "High", {1, 1}, {-20, -172}, {300, 36}, {1, 1}),
       Localization::GetText("Tuning_high"), theme.fontSmall, theme.textDim, engine::HAlign::Right)
      ->wrap = false;

  // What the slider does, under it.
  engine::Label* hint =
      Text(Inside(node, "Hint", 0, kButtonHeight + 8, 0, 210), Localization::GetText("Tuning_hint"),
           theme.fontSmall, theme.textDim, engine::HAlign::Left);
  hint->vAlign = engine::VAlign::Top;
  hint->minFontSize = theme.minFontSize;

  // Apply: its caption over the price of a change.
  mode->applyButton = ApplyButton(node);
  auto* captionRect = CaptionOf(mode->applyButton)->GetNode()->GetComponent<engine::Rect>();
  captionRect->anchorMin.y = 0.42f;
  captionRect->offsetMin.y = 0;
  captionRect->offsetMax.y = -2;
  mode->priceView = MakePrice(
      Place(mode->applyButton->GetNode(), "Price", {0.5f, 0}, {0, 8}, {170, 48}, {0.5f, 0}),
      theme.fontNormal, false);
  mode->priceView->amount->color = theme.textDark;
  return mode;
}

TuningModeTemplate* Variant(engine::Node* panel, const Shell& shell, float top) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Inside(panel, "VersionMode", kPad, kPad, kPad, top);
  auto* mode = node->AddComponent<TuningModeTemplate>();
  mode->confirmScreen = shell.confirmScreen;
  mode->infoScreen = shell.infoScreen;
  engine::Node* browser = Place(node, "Variant", {0.5f, 1}, {0, 0}, {kInner, 130}, {0.5f, 1});
  mode->prevTemplate = CaptionButton(
      browser, "PrevTemplate", "<", {0, 0.5f}, {0, 0}, {112, 130}, {0, 0.5f}, theme.secondary,
      [mode] { mode->PrevTemplate(); }, theme.fontTitle);
  mode->nextTemplate = CaptionButton(
      browser, "NextTemplate", ">", {1, 0.5f}, {0, 0}, {112, 130}, {1, 0.5f}, theme.secondary,
      [mode] { mode->NextTemplate(); }, theme.fontTitle);
  mode->templateLabel =
      Text(Inside(browser, "Title", 128, 0, 128, 0), "", theme.fontLarge, theme.text);
  mode->templateLabel->bold = true;
  mode->templateLabel->minFontSize = theme.minFontSize;
  // The status may list many parts a version lacks: it scrolls where it is longer than its
  // place (a short screen).
  engine::Node* status = Inside(node, "Status", 0, kButtonHeight + kPad, 0, 130 + kPad);
  mode->statusLabel =
      ScrollText::Make(status, theme.fontNormal, theme.textDim, engine::HAlign::Left);
  mode->applyButton = ApplyButton(node);
  return mode;
}

}  // namespace

TuningScreen* BuildTuningScreen(engine::Scene& scene, const Shell& shell,
                                const ShopBuildOptions& options) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "TuningScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<TuningScreen>();
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  screen->touhpad = Touhpad::Build(root);

  engine::Node* panel = SidePanel(root, "TuningPanel", shell.hud);
  panel->GetComponent<engine::Image>()->acceptsInput = true;
  screen->toggles =
      Tabs(panel, "ModeTab",
           {Localization::GetText("Tuning_suspension"), Localization::GetText("Tuning_version")},
           [screen](int i) {
             SoundBox::PlayButtonSound();
             screen->ChangeMode(i);
           });
  screen->toggles[0]->GetNode()->SetName("SuspensionTab");
  screen->toggles[1]->GetNode()->SetName("VersionTab");
  const float top = kTabHeight + kPad;
  screen->modes = {Suspension(panel, shell, top, options), Variant(panel, shell, top)};
  CaptionButton(
      panel, "CloseButton", LocalizationValues::LabelClose(), {0, 0}, {kPad, kPad},
      {kHalf, kButtonHeight}, {0, 0}, theme.secondary, [screen] { screen->BackClicked(); },
      theme.fontLarge);
  return screen;
}
