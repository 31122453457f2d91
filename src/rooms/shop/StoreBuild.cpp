// The tool store's layout: a panel over the whole car, fitted to the screen under the HUD and
// the room's title; the list of tools, each with its icon, title, description and count in the
// warehouse, the information button and the buy button with the price; the close button.
#include "engine/scene/Node.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/shop/StoreScreen.h"
#include "rooms/shop/StoreView.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace shop_widgets;

namespace {

constexpr glm::vec2 kPanel{1500, 940};
constexpr float kTitleRoom = 110;
constexpr float kRow = 220;
constexpr glm::vec2 kBuy{300, 168};
constexpr glm::vec2 kInfo{220, 168};

// Makes one hidden row with empty labels; StoreView::Init fills it and switches it on. The index
// only keeps the node names apart. The button callbacks hold the view's pointer, so they must not
// outlive the row.
StoreView* Entry(engine::Node* container, int index) {
  const engine::Theme& theme = Theme();
  engine::Node* row =
      Place(container, "StoreItem" + std::to_string(index), {0, 1}, {0, 0}, {1200, kRow}, {0, 1});
  Panel(row, theme.panelLight, theme.cornerRadius * 1.5f);
  auto* view = row->AddComponent<StoreView>();
  engine::Node* shot = Place(row, "Icon", {0, 0.5f}, {16, 0}, {kRow - 28, kRow - 28}, {0, 0.5f});
  view->preview = shot->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  // The icon is 220 - 28 = 192 square and starts at 16, so it ends at 208 and the texts begin 20
  // further, at 228.
  const float left = kRow + 8;
  // From the row's right edge: a padding, the buy button, a padding, the information button and a
  // last padding before the texts.
  const float right = kBuy.x + kInfo.x + 3 * theme.padding;
  engine::Node* title = Inside(row, "StoreTitle" + std::to_string(index), left, 0, right, 14);
  // Turns the stretched rect into a band of fixed height: its lower edge is now measured from the
  // row's top too, at 14 + 64 = 78. In a row of 220 the texts then stack without overlap, counted
  // from the top: title 14 to 78, description 84 to 164, owned count 164 to 208.
  title->GetComponent<engine::Rect>()->anchorMin.y = 1;
  title->GetComponent<engine::Rect>()->offsetMin.y = -(14 + 64);
  view->titleLabel = Text(title, "", theme.fontLarge, theme.text, engine::HAlign::Left);
  view->titleLabel->bold = true;
  view->titleLabel->wrap = false;
  view->titleLabel->minFontSize = theme.minFontSize;
  engine::Node* descr = Inside(row, "StoreDescr" + std::to_string(index), left, 56, right, 84);
  view->descrLabel = Text(descr, "", theme.fontSmall, theme.textDim, engine::HAlign::Left);
  view->descrLabel->vAlign = engine::VAlign::Top;
  view->descrLabel->minFontSize = theme.minFontSize;
  engine::Node* owned =
      Inside(row, "StoreOwned" + std::to_string(index), left, 12, right, kRow - 56);
  view->ownedLabel = Text(owned, "", theme.fontSmall, theme.text, engine::HAlign::Left);
  view->ownedLabel->wrap = false;
  view->ownedLabel->minFontSize = theme.minFontSize;

  // The buy button: its caption over the price.
  view->button = CaptionButton(
      row, "BuyButton" + std::to_string(index), "", {1, 0.5f}, {-theme.padding, 0}, kBuy, {1, 0.5f},
      theme.buttonNormal, [view] { view->ButtonClicked(); }, theme.fontLarge);
  engine::Label* buy = CaptionOf(view->button);
  buy->SetText(Localization::GetText("Store_buy"));
  // The caption keeps the button's upper half, 84 of its 168 units, and the price takes 18 to 78
  // from the bottom, so the two don't meet.
  auto* buyRect = buy->GetNode()->GetComponent<engine::Rect>();
  buyRect->anchorMin.y = 0.5f;
  buyRect->offsetMin.y = 0;
  engine::Node* price =
      Place(view->button->GetNode(), "Price", {0.5f, 0}, {0, 18}, {200, 60}, {0.5f, 0});
  view->priceView = MakePrice(price, theme.fontNormal, false);
  view->priceView->amount->color = theme.textDark;
  view->infoButton = CaptionButton(
      row, "InfoButton" + std::to_string(index), Localization::GetText("Store_info"), {1, 0.5f},
      {-(2 * theme.padding + kBuy.x), 0}, kInfo, {1, 0.5f}, theme.secondary,
      [view] { view->ButtonInfoClicked(); }, theme.fontNormal);
  row->SetActive(false);
  return view;
}

}  // namespace

StoreScreen* BuildStoreScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "StoreScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  Dim(root);
  auto* screen = root->AddComponent<StoreScreen>();
  screen->canvas = canvas;
  screen->screenLabel = shell.screenLabel;
  screen->confirmScreen = shell.confirmScreenPurchase;
  screen->infoScreen = shell.infoScreen;
  screen->notEnoughMoneyScreen = shell.notEnoughMoneyScreen;
  // No entry is made here: StoreScreen calls this for each tool when it builds its views, with
  // viewsContainer as the parent, so it needs both set first.
  screen->viewTemplate = Entry;

  engine::Node* panel = Place(root, "StorePanel", {0.5f, 0.5f}, {0, 0}, kPanel);
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  auto* fit = root->AddComponent<FitPanel>();
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->preferred = kPanel;
  // Clear of the HUD, the clock's fast-forward under it and the room's title.
  fit->insetTop = kTop + kTitleRoom;
  fit->insetBottom = fit->insetSides = theme.margin;

  // The room's title shows above the panel (the screen label); the close button at the foot.
  CaptionButton(
      panel, "CloseButton", LocalizationValues::LabelClose(), {1, 0},
      {-theme.padding, theme.padding}, {360, kButtonHeight}, {1, 0}, theme.buttonNormal,
      [screen] { screen->CloseClicked(); }, theme.fontLarge);
  // The list ends one padding above the close button, which itself stands one padding above the
  // panel's foot.
  screen->scroll = List(panel, "Tools", kButtonHeight + 2 * theme.padding, theme.padding * 0.5f);
  screen->viewsContainer = screen->scroll->content->GetNode();
  return screen;
}
