// The catalogue's layout: the panel down the right with the group tabs, a line of help, the
// list of parts (preview, title, price; the whole row is the buy button) and the close button.
#include "engine/scene/Node.h"
#include "rooms/services/SoundBox.h"
#include "rooms/shop/CatalogueScreen.h"
#include "rooms/shop/CatalogueView.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace shop_widgets;

namespace {

// The row height also sets the preview's size: 136 less 24 gives a square of 112 with a margin of
// 12 around it.
constexpr float kRow = 136;
constexpr float kPrice = 170;

// Makes one empty row for the screen's pool. It holds no part yet; CatalogueView::Init fills it
// and can do so again and again.
CatalogueView* Entry(engine::Node* content, int index) {
  const engine::Theme& theme = Theme();
  engine::Node* row =
      Place(content, "CatalogueItem" + std::to_string(index), {0, 1}, {0, 0}, {600, kRow}, {0, 1});
  auto* view = row->AddComponent<CatalogueView>();
  // The view is added first because the button's handler captures it. The button covers the row
  // and has no caption of its own.
  view->button = MakeButton(row, "", theme.panelLight, [view] { view->ButtonClicked(); });
  engine::Node* shot = Place(row, "Preview", {0, 0.5f}, {12, 0}, {kRow - 24, kRow - 24}, {0, 0.5f});
  Panel(shot, {0.09f, 0.10f, 0.12f, 1}, theme.cornerRadius);
  view->preview = Fill(shot, "Picture", 6)->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  // The insets keep the title clear of its neighbours: 144 on the left passes the preview, and 186
  // on the right equals the price's width of 170 plus its margin of 16. A row 600 wide leaves the
  // title 270.
  engine::Node* title = Inside(row, "Title", kRow + 8, 8, kPrice + 16, 8);
  view->titleLabel = Text(title, "", theme.fontNormal, theme.text, engine::HAlign::Left);
  view->titleLabel->bold = true;
  view->titleLabel->minFontSize = theme.minFontSize;
  view->priceView = MakePrice(Place(row, "Price", {1, 0.5f}, {-16, 0}, {kPrice, 60}, {1, 0.5f}),
                              theme.fontNormal, false);
  // The row stays hidden until Init gives it a part.
  row->SetActive(false);
  return view;
}

}  // namespace

// Builds the screen's nodes and connects them. The label and the two dialogs are taken from the
// shell, so they have to be in place before this call. The controller is not set here but through
// CatalogueScreen::Init.
CatalogueScreen* BuildCatalogueScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "CatalogueScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<CatalogueScreen>();
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  screen->confirmScreen = shell.confirmScreenPurchase;
  screen->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  // No rows are made here: UpdateViews calls this factory whenever a group has more parts than
  // there are rows.
  screen->viewTemplate = Entry;

  engine::Node* panel = SidePanel(root, "CataloguePanel", shell.hud);
  // Taps beside the panel reach nothing below: the car is only looked at here.
  panel->GetComponent<engine::Image>()->acceptsInput = true;
  // A tab passes on its position, which the screen uses as the group index, so the order of the
  // captions has to match the order of the groups.
  screen->toggles =
      Tabs(panel, "GroupTab",
           {Localization::GetText("Workshop_group_0"), Localization::GetText("Workshop_group_1"),
            Localization::GetText("Workshop_group_2")},
           [screen](int i) { screen->CategoryClicked(i); });
  const float hintTop = kTabHeight + theme.padding;
  engine::Node* hint = Inside(panel, "Hint", theme.padding, 0, theme.padding, hintTop);
  // Moving the lower anchor to the panel's top edge turns the stretched area into a band of fixed
  // height, from `hintTop` down to `hintTop` + 84. The list starts at + 92, which leaves a gap of
  // 8.
  hint->GetComponent<engine::Rect>()->anchorMin.y = 1;
  hint->GetComponent<engine::Rect>()->offsetMin.y = -(hintTop + 84);
  engine::Label* hintLabel = Text(hint, Localization::GetText("Catalogue_hint"), theme.fontSmall,
                                  theme.textDim, engine::HAlign::Left);
  hintLabel->minFontSize = theme.minFontSize;

  // The list ends above the close button: its height plus one padding below and one above.
  const float bottom = kButtonHeight + 2 * theme.padding;
  screen->scroll = List(panel, "Parts", bottom, hintTop + 92);
  engine::Node* empty = Place(panel, "Empty", {0.5f, 0.5f}, {0, 40}, {600, 260});
  engine::Label* emptyLabel =
      Text(empty, Localization::GetText("Catalogue_empty"), theme.fontNormal, theme.textDim);
  emptyLabel->minFontSize = theme.minFontSize;
  // UpdateViews switches this on for a group without parts.
  empty->SetActive(false);
  screen->emptyLabel = empty;

  CaptionButton(
      panel, "CloseButton", LocalizationValues::LabelClose(), {0.5f, 0}, {0, theme.padding},
      {kPanelWidth - 2 * theme.padding, kButtonHeight}, {0.5f, 0}, theme.buttonNormal,
      [screen] { screen->CloseClicked(); }, theme.fontLarge);
  return screen;
}
