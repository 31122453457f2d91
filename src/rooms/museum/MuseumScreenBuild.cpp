// The museum screen's layout, in the device's safe area: the room's buttons on the left under
// the HUD, the models' arrows at the sides over the variant's panel, the variant's panel at the
// bottom between its arrows.
#include "engine/scene/Node.h"
#include "engine/ui/BackHandler.h"
#include "rooms/museum/MuseumBuild.h"
#include "rooms/museum/MuseumScreen.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

// Drawing order of this screen's canvas.
constexpr int kOrder = 10;  // under the HUD and the dialogs, like the other rooms' screens
constexpr glm::vec2 kSide{330, 120};
constexpr float kTop = 170;  // below the HUD
constexpr float kGap = 22;
constexpr float kArrow = 140;
// The height matters beyond the panel itself: the side column's bottom limit, the models' arrows
// and the label insets are all worked out from it, so changing it moves them too.
constexpr glm::vec2 kPanel{960, 280};

// A padlock on a light disc, as on the workshop's locked buttons.
engine::Color LockShape(glm::vec2 p) {
  // Works in the unit square with y upward. Anything more than 0.5 from the centre is transparent,
  // so the corners of the picture vanish. The ring is cut off below 0.5 while the body reaches
  // 0.52, so the two overlap and leave no gap. At (0.5, 0.7) the distance to the ring's centre is
  // 0.15, which is ink; at (0.5, 0.6) it is 0.05, which falls in the yellow hole of the shackle.
  const float disc = glm::length(p - glm::vec2(0.5f, 0.5f));
  if (disc > 0.5f) return {0, 0, 0, 0};
  const engine::Color ink{0.12f, 0.12f, 0.14f, 1};
  const bool body = p.x > 0.27f && p.x < 0.73f && p.y > 0.2f && p.y < 0.52f;
  const float shackle = glm::length(p - glm::vec2(0.5f, 0.55f));
  const bool ring = p.y > 0.5f && shackle > 0.11f && shackle < 0.19f;
  if (body || ring) return ink;
  // The outermost 0.04 of the disc is a dark rim.
  return disc > 0.46f ? ink : engine::Color{0.98f, 0.84f, 0.35f, 1};
}

// One round arrow button. `anchor` is the point of the parent it hangs on, `pivot` the point of
// the button that is put there, and `position` the offset between them.
engine::Button* Arrow(engine::Node* parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 pivot,
                      std::shared_ptr<const engine::Picture> icon, std::function<void()> click) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Place(parent, name, anchor, position, {kArrow, kArrow}, pivot);
  engine::Button* b = MakeButton(node, "", theme.panel, std::move(click));
  // Half the side as the radius turns the square into a circle. This relies on MakeButton having
  // put an Image on the node.
  node->GetComponent<engine::Image>()->cornerRadius = kArrow / 2;
  Fill(node, "Icon", 34)->AddComponent<engine::Image>()->picture = std::move(icon);
  return b;
}

engine::Label* Line(engine::Node* parent, const std::string& name, float left, float bottom,
                    float right, float top, float size, const engine::Color& color,
                    engine::HAlign align = engine::HAlign::Center) {
  engine::Label* label =
      Text(Inside(parent, name, left, bottom, right, top), "", size, color, align);
  label->minFontSize = Theme().minFontSize;
  return label;
}

}  // namespace

// Builds the node tree, fills the screen's public pointers and returns it with no state showing.
// The controller is not known here; it comes later through Init. The click handlers keep the bare
// `screen` pointer, which is a component on the same root that holds the buttons.
MuseumScreen* BuildMuseumScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "MuseumScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<MuseumScreen>();
  screen->canvas = canvas;
  // Built on the root and not under the safe node, so the safe area's borders do not limit it.
  screen->touhpad = Touhpad::Build(root);
  screen->screenLabel = shell.screenLabel;
  engine::Node* safe = root->CreateChild("Safe");
  // Everything from here on hangs below this node, so its anchors refer to the safe area and not
  // to the whole display.
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();

  // The room's buttons down the left, above the variant's panel (a column that fits).
  ButtonColumn* column =
      ButtonColumn::Build(safe, "LeftColumn", true, theme.margin, kTop,
                          theme.margin + kPanel.y + theme.spacing, kSide.x, kSide.y, kGap, false);
  // Each side button is placed at the same spot and then handed to the column, which spaces them.
  // The caption is fetched back from MakeButton so that a long translation can shrink to the
  // button's width.
  auto left = [&](int, const std::string& name, const std::string& text, auto click) {
    engine::Node* node = Place(column->GetNode(), name, {0, 1}, {0, 0}, kSide, {0, 1});
    engine::Label* caption = nullptr;
    engine::Button* b = MakeButton(node, text, theme.panel, click, &caption);
    caption->color = theme.text;
    caption->shrinkToFit = true;
    column->Add(node);
    return b;
  };
  // Back leads to the map, as the button says.
  left(0, "BackButton", LocalizationValues::LabelMap(), [screen] {
    SoundBox::PlayButtonSound();
    screen->Hide();
  });
  // The system's back does the same as the button, without the click sound.
  engine::BackHandler::Add(canvas, [screen] { screen->Hide(); });
  left(1, "PhotoButton", Localization::GetText("Photo_button"),
       [screen] { screen->PhotoClicked(); });

  // The models: an arrow each side over the variant's panel, the left one beside the side
  // buttons' column (on a short screen the middle of the side is that column's).
  const float modelY = theme.margin + kPanel.y + theme.spacing;
  // Starts right of the column: the margin, the column's 330 and one spacing. The right arrow
  // needs only the margin, because no column stands on its side.
  screen->prevButton =
      Arrow(safe, "PrevButton", {0, 0}, {theme.margin + kSide.x + theme.spacing, modelY}, {0, 0},
            ui_icons::ArrowLeft(), [screen] { screen->PrevClicked(); });
  screen->nextButton = Arrow(safe, "NextButton", {1, 0}, {-theme.margin, modelY}, {1, 0},
                             ui_icons::ArrowRight(), [screen] { screen->NextClicked(); });

  // The variant's panel and its arrows.
  engine::Node* panel = Place(safe, "Panel", {0.5f, 0}, {0, theme.margin}, kPanel, {0.5f, 0});
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  const float pad = theme.padding;
  // The name's line ends 196 above the panel's bottom. The variant's line below it runs from 148
  // to 196, so the two meet without overlapping, and the state area starts 8 lower, at 140.
  screen->modelLabel =
      Line(panel, "Model", pad, kPanel.y - 84, pad, 8, theme.fontLarge, theme.text);
  screen->modelLabel->bold = true;
  screen->variantLabel =
      Line(panel, "Variant", pad, kPanel.y - 132, pad, 84, theme.fontSmall, theme.textDim);
  // Measured from the panel's centre to the arrow's centre: half the panel (480), one spacing, and
  // half the arrow (70), so the gap between panel and arrow is exactly one spacing.
  const float arrowX = kPanel.x / 2 + theme.spacing + kArrow / 2;
  screen->prevModButton =
      Arrow(safe, "PrevModButton", {0.5f, 0}, {-arrowX, theme.margin}, {0.5f, 0},
            ui_icons::ArrowLeft(), [screen] { screen->PrevModClicked(); });
  screen->nextModButton = Arrow(safe, "NextModButton", {0.5f, 0}, {arrowX, theme.margin}, {0.5f, 0},
                                ui_icons::ArrowRight(), [screen] { screen->NextModClicked(); });

  // The four states share the panel's lower part.
  engine::Node* state = Inside(panel, "State", pad, pad, pad, 140);
  // The state views fill the same area, so whoever switches them must hide the old one before the
  // new one can be read.
  screen->normalView = Fill(state, "Normal");
  screen->normalTitle =
      Line(screen->normalView, "Title", 0, 40, 0, 0, theme.fontNormal, theme.text);
  screen->normalTitle->bold = true;
  Line(screen->normalView, "Owned", 0, 0, 0, 60, theme.fontSmall, theme.success)
      ->SetText(Localization::GetText("Museum_owned"));

  screen->unlockView = Fill(state, "Unlock");
  // The right inset of 400 keeps the text 20 clear of the 380 wide button.
  Line(screen->unlockView, "Ready", 0, 0, 400, 0, theme.fontNormal, theme.text,
       engine::HAlign::Left)
      ->SetText(Localization::GetText("Museum_ready"));
  engine::Node* unlock =
      Place(screen->unlockView, "UnlockButton", {1, 0.5f}, {0, 0}, {380, 112}, {1, 0.5f});
  engine::Label* unlockCaption = nullptr;
  MakeButton(
      unlock, Localization::GetText("Museum_unlock"), theme.success,
      [screen] { screen->UnlockClicked(); }, &unlockCaption);
  // Dark text, since the button has the success colour instead of the panel's.
  unlockCaption->color = theme.textDark;

  screen->lockedView = Fill(state, "Locked");
  Place(screen->lockedView, "Lock", {0, 0.5f}, {0, 0}, {64, 64}, {0, 0.5f})
      ->AddComponent<engine::Image>()
      ->picture = ui_icons::Painted("museum_lock", LockShape);
  // Starts 20 right of the 64 wide padlock and runs to the right edge. No room is kept here for
  // the paid unlock, which lies over that edge when it shows.
  screen->lockedTitle = Line(screen->lockedView, "Title", 84, 0, 0, 0, theme.fontNormal, theme.text,
                             engine::HAlign::Left);

  // A child of the state area and not of the locked view, so it can be switched on its own beside
  // the other states.
  screen->unlockNowView =
      Place(state, "UnlockNow", {1, 0.5f}, {0, 0}, {MuseumScreen::kNowWidth, 112}, {1, 0.5f});
  // No caption of its own: the button's 112 are split between the text in the upper half and the
  // price in the lower.
  MakeButton(screen->unlockNowView, "", theme.buttonNormal,
             [screen] { screen->UnlockNowClicked(); });
  Line(screen->unlockNowView, "Caption", 16, 56, 16, 6, theme.fontSmall, theme.textDark)
      ->SetText(Localization::GetText("Museum_unlockNow"));
  screen->unlockPriceView =
      MakePrice(Inside(screen->unlockNowView, "Price", 16, 6, 16, 52), theme.fontNormal, false);
  // All four start hidden, so no empty title or unset price is seen before the first UpdateViews.
  for (engine::Node* view :
       {screen->normalView, screen->unlockView, screen->lockedView, screen->unlockNowView})
    view->SetActive(false);
  return screen;
}
