// The garage screen's layout, in the workshop's look and the device's safe area: large buttons
// down both sides clear of the car (columns that fit the height above the bottom row), the
// lots' arrows either side of the lot's panel at the bottom.
#include "engine/scene/Node.h"
#include "engine/ui/BackHandler.h"
#include "rooms/garage/GarageBuild.h"
#include "rooms/garage/GarageScreen.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/PhotoMode.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

constexpr int kOrder = 10;  // under the HUD and the dialogs, like the workshop's screen
constexpr glm::vec2 kSide{330, 120};
constexpr float kTop = 170;  // below the HUD
constexpr float kGap = 22;
constexpr float kArrow = 140;
constexpr glm::vec2 kLotPanel{520, 140};

// Makes one button of the side columns. The caption's colour follows the button's brightness: the
// channels are summed and compared with 1.8 out of 3, so a grey of 0.7 (sum 2.1) gets dark text
// and one of 0.3 (sum 0.9) the light text.
engine::Button* SideButton(engine::Node* parent, const std::string& name, const std::string& text,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 pivot,
                           const engine::Color& color, std::function<void()> onClick) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Place(parent, name, anchor, position, kSide, pivot);
  engine::Label* caption = nullptr;
  // MakeButton hands the caption back through the last argument, and the lines below use it
  // without a check.
  engine::Button* button = MakeButton(node, text, color, std::move(onClick), &caption);
  const bool light = color.r + color.g + color.b > 1.8f;
  caption->color = light ? theme.textDark : theme.text;
  caption->shrinkToFit = true;
  return button;
}

engine::Button* Arrow(engine::Node* parent, const std::string& name, glm::vec2 position,
                      std::shared_ptr<const engine::Picture> icon, std::function<void()> click) {
  const engine::Theme& theme = Theme();
  engine::Node* node = Place(parent, name, {0.5f, 0}, position, {kArrow, kArrow}, {0.5f, 0});
  engine::Button* b = MakeButton(node, "", theme.panel, std::move(click));
  // MakeButton has put an Image on the node by now, and this line depends on it. Half of the side,
  // 70, as the radius makes the square a circle.
  node->GetComponent<engine::Image>()->cornerRadius = kArrow / 2;
  // The panel's own colour at 35% opacity, so an arrow with no lot to go to fades but keeps its
  // place.
  b->disabledColor = {theme.panel.r, theme.panel.g, theme.panel.b, 0.35f};
  Fill(node, "Icon", 34)->AddComponent<engine::Image>()->picture = std::move(icon);
  return b;
}

}  // namespace

// Builds the node tree and fills in the screen's pointers, with the texts that change left empty
// until UpdateViews sets them. The controller and photoMode are not set here: the caller supplies
// them, the controller through Init. Until then the click handlers find a null pointer and do
// nothing with it.
GarageScreen* BuildGarageScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "GarageScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<GarageScreen>();
  screen->canvas = canvas;
  // Built straight under the root, not under the safe node, so touches are taken beyond the safe
  // area too. It is created before the nodes that hold the buttons.
  screen->touhpad = Touhpad::Build(root);
  screen->screenLabel = shell.screenLabel;
  engine::Node* safe = root->CreateChild("Safe");
  // From C++17 on the right side of an assignment is evaluated first, so the Rect is on the node
  // before the SafeArea that points to it.
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();

  // The columns end above the lot's row at the bottom.
  const float above = theme.margin + kArrow + theme.spacing;
  ButtonColumn* leftColumn = ButtonColumn::Build(safe, "LeftColumn", true, theme.margin, kTop,
                                                 above, kSide.x, kSide.y, kGap, false);
  ButtonColumn* rightColumn = ButtonColumn::Build(safe, "RightColumn", false, theme.margin, kTop,
                                                  above, kSide.x, kSide.y, kGap, false);
  const engine::Color side = theme.panel;
  // The column's align is both the anchor and the pivot across, which keeps the button's edge on
  // the column's edge: with 1, its top right corner sits on the column's top right corner. The
  // offset is zero because the button is then handed to the column, in the order of the calls
  // below.
  auto add = [&](ButtonColumn* column, const std::string& name, const std::string& text,
                 auto click) {
    const float x = column->align;
    engine::Button* b =
        SideButton(column->GetNode(), name, text, {x, 1}, {0, 0}, {x, 1}, side, click);
    column->Add(b->GetNode());
    return b;
  };
  auto left = [&](int, const std::string& name, const std::string& text, auto click) {
    return add(leftColumn, name, text, click);
  };
  auto right = [&](int, const std::string& name, const std::string& text, auto click) {
    return add(rightColumn, name, text, click);
  };
  // Back leads to the map, as the button says.
  left(0, "BackButton", LocalizationValues::LabelMap(), [screen] { screen->BackClicked(); });
  // The device's back action takes the same path as the button, so both close the screen alike.
  engine::BackHandler::Add(canvas, [screen] { screen->BackClicked(); });
  screen->photoButton = left(1, "PhotoButton", Localization::GetText("Photo_button"),
                             [screen] { screen->PhotoClicked(); });
  engine::Button* info = right(0, "InfoButton", Localization::GetText("Workshop_info"),
                               [screen] { screen->InfoClicked(); });
  screen->ignitionButton = right(1, "IgnitionButton", Localization::GetText("Garage_ignition"),
                                 [screen] { screen->Ignition(true); });
  screen->upgradeButton = right(2, "UpgradeButton", Localization::GetText("Workshop_upgrade"),
                                [screen] { screen->UpgradeClicked(); });
  // UpdateViews switches these off on a lot without a car. The photo and upgrade buttons are left
  // out because they work on an empty lot too.
  screen->actionButtons = {info, screen->ignitionButton};

  // The lot: its number and the garage's count, between the arrows.
  const float y = theme.margin;
  engine::Node* lot = Place(safe, "Lot", {0.5f, 0}, {0, y}, kLotPanel, {0.5f, 0});
  Panel(lot, theme.panel, theme.cornerRadius * 2);
  // The panel is split at half its height, 70, so the two labels cannot overlap: the insets 70 and
  // 8 leave 62 of 140 for the number, and 10 and 70 leave 60 for the count.
  screen->lotLabel = Text(Inside(lot, "Number", theme.padding, kLotPanel.y / 2, theme.padding, 8),
                          "", theme.fontLarge, theme.text);
  screen->lotLabel->bold = true;
  screen->lotLabel->minFontSize = theme.minFontSize;
  screen->slotsLabel = Text(Inside(lot, "Slots", theme.padding, 10, theme.padding, kLotPanel.y / 2),
                            "", theme.fontNormal, theme.textDim);
  screen->slotsLabel->minFontSize = theme.minFontSize;
  // The arrows are placed by their centres: half the panel (260), the gap, then half an arrow
  // (70). With a spacing of 20 that is 350, and the arrow's near edge stands 20 from the panel.
  const float arrowX = kLotPanel.x / 2 + theme.spacing + kArrow / 2;
  screen->prevButton = Arrow(safe, "PrevButton", {-arrowX, y}, ui_icons::ArrowLeft(),
                             [screen] { screen->PrevClicked(); });
  screen->nextButton = Arrow(safe, "NextButton", {arrowX, y}, ui_icons::ArrowRight(),
                             [screen] { screen->NextClicked(); });

  // Over the lot's panel, between the columns: why there is no car.
  engine::Node* note =
      Place(safe, "Note", {0.5f, 0}, {0, y + kLotPanel.y + theme.spacing}, {720, 96}, {0.5f, 0});
  Panel(note, {0.08f, 0.09f, 0.1f, 0.72f}, 24);
  screen->noteLabel = Text(Fill(note, "Text", 12), "", theme.fontSmall, theme.text);
  screen->noteLabel->minFontSize = theme.minFontSize;
  // Hidden until UpdateViews has a reason to show; it switches this node through the label's
  // parent, so the label must stay a direct child of it.
  note->SetActive(false);
  return screen;
}
