// The tutorial guide's build: its own message dialog, the hint screen with its finger and the
// hint objects it can point at, the pointer screen with the elements it can lie over (the
// workshop's task, repair and end-of-day buttons, the repair view's catalogue, ignition and
// car buttons), the controller, and the hints page of the settings.
#include <optional>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/ScrollList.h"
#include "rooms/orders/OrderWidgets.h"
#include "rooms/orders/OrdersBuild.h"
#include "rooms/orders/TutorialController.h"
#include "rooms/orders/TutorialHintsView.h"
#include "rooms/orders/TutorialPointerScreen.h"
#include "rooms/orders/TutorialScreen.h"
#include "rooms/ui/InfoScreen.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/workshop/BoltsScreen.h"
#include "rooms/workshop/CarBolt.h"
#include "rooms/workshop/CarPartObject.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

using Rotation = TutorialPointerScreen::PointerRotation;

// Passes null through, so a failed search by name can go straight in.
engine::Rect* RectOf(engine::Node* node) {
  return node ? node->GetComponent<engine::Rect>() : nullptr;
}

// Finds an element by its node's name, so the name must match the one its screen was built with. A
// missing screen, canvas or node all give null, and the callers treat that as nothing to point at.
engine::Rect* Descendant(UiScreen* screen, const char* name) {
  return screen && screen->canvas ? RectOf(screen->canvas->GetNode()->FindDescendant(name))
                                  : nullptr;
}

// The screen box of a laid-out element, when it shows.
std::function<std::optional<engine::Box2>()> BoxOf(engine::Rect* rect) {
  // The box is worked out again on every call, so it follows the layout and vanishes when a parent
  // is hidden. Only the pointer is captured, so the element must live as long as the function
  // does. A null `rect` gives a function that never returns a box.
  return [rect]() -> std::optional<engine::Box2> {
    if (!rect || !rect->GetNode()->ActiveInHierarchy()) return std::nullopt;
    return rect->ScreenBox();
  };
}

// The same for an element a screen makes only when it starts (the repair view's cards), found
// the first time it is asked for.
std::function<std::optional<engine::Box2>()> LaterBoxOf(UiScreen* screen, const char* name) {
  // `mutable` lets the function keep the element once it is found. Until then each call searches
  // again, and afterwards the pointer is reused, so the element must not be destroyed and remade.
  // `name` is kept as a bare pointer, which suits the string literals passed here.
  return [screen, name,
          rect = static_cast<engine::Rect*>(nullptr)]() mutable -> std::optional<engine::Box2> {
    if (!rect) rect = Descendant(screen, name);
    if (!rect || !rect->GetNode()->ActiveInHierarchy()) return std::nullopt;
    return rect->ScreenBox();
  };
}

// The first bolt of bolt mode's part still to be tapped, as a box a fingertip wide around
// where the main camera shows it.
std::function<std::optional<engine::Box2>()> NextBolt(BoltsScreen* bolts) {
  return [bolts]() -> std::optional<engine::Box2> {
    // Outside bolt mode, or with no part chosen, there is nothing to point at.
    if (!bolts || !bolts->Part() || !bolts->Visible()) return std::nullopt;
    const engine::Scene* scene = bolts->GetScene();
    const engine::Camera* camera = scene ? engine::Camera::Main(*scene) : nullptr;
    const engine::UiSystem* ui = bolts->Services().ui;
    if (!camera || !ui) return std::nullopt;
    for (const CarBolt* bolt : bolts->Part()->Bolts()) {
      // Bolts no longer shown are passed over, so the finger moves on in the order of the part's
      // list.
      if (!bolt->Shown()) continue;
      const glm::vec3 p = camera->WorldToScreenPoint(bolt->GetNode()->Position(), ui->ScreenSize());
      // A point at or behind the camera has no meaningful place on the screen, so the next bolt is
      // tried.
      if (p.z <= 0) continue;
      // Half the smallest touch size goes to each side: with 80 pixels and a bolt at (500, 300),
      // the box runs from (460, 260) to (540, 340).
      const float half = ui->MinTouchPixels() * 0.5f;
      return engine::Box2{{p.x - half, p.y - half}, {p.x + half, p.y + half}};
    }
    return std::nullopt;
  };
}

TutorialScreen* BuildHintScreen(engine::Scene& scene, WorkshopController* workshop) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "TutorialScreen", Orders::kTutorialHint);
  engine::Node* root = canvas->GetNode();
  engine::Image* dim = Panel(Fill(root, "Dim"), {0, 0, 0, 0.35f}, 0);
  // Takes the taps outside the panel, so the rooms underneath don't react while a hint is up. It
  // is made before the panel, which has to lie over it.
  dim->acceptsInput = true;
  auto* screen = root->AddComponent<TutorialScreen>();
  screen->canvas = canvas;
  // The panel at the top or the bottom, away from what the finger points at.
  engine::Node* panel =
      Place(root, "Panel", {0.5f, 1}, {0, -HudClearance()}, {1100, 330}, {0.5f, 1});
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  engine::Node* band = TitleBand(panel, 96);
  screen->titleLabel =
      Text(Fill(band, "Title", theme.padding / 2), "", theme.fontLarge, theme.text);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;
  // The right inset of 380 keeps the words clear of the OK button, which is 320 wide; the top
  // inset clears the 96 high title band.
  screen->descrLabel =
      Text(Inside(panel, "Descr", 2 * theme.padding, theme.padding, 380, 96 + theme.padding), "",
           theme.fontNormal, theme.text, engine::HAlign::Left);
  screen->descrLabel->minFontSize = theme.minFontSize;
  engine::Node* ok =
      Place(panel, "Ok", {1, 0}, {-theme.padding, theme.padding}, {320, 112}, {1, 0});
  MakeButton(ok, LocalizationValues::LabelOk(), theme.buttonNormal,
             [screen] { screen->OkButtonClicked(); });
  // Back counts as reading the hint, just like OK.
  engine::BackHandler::Add(canvas, [screen] { screen->OkButtonClicked(); });

  // One finger serves all the hint objects below. It is anchored at the screen's lower left corner
  // and starts hidden.
  engine::Node* finger = Place(root, "Finger", {0, 0}, {0, 0}, {150, 150}, {0, 0});
  screen->finger = finger->AddComponent<engine::Image>();
  screen->finger->picture = order_widgets::Finger(true);
  finger->SetActive(false);
  auto* hook = root->AddComponent<order_widgets::LayoutHook>();
  engine::Rect* panelRect = RectOf(panel);
  // Runs from the layout hook, so finger and panel keep up when the element moves. The lambda
  // holds bare pointers to the screen and the panel, which belong to the same canvas as the hook.
  hook->onLayout = [screen, panelRect] {
    screen->FollowAnchor();
    // The panel keeps clear of the finger's element: at the bottom when that is high up.
    const TutorialScreen::Item* item = screen->ShownItem();
    const engine::UiSystem* ui = screen->Services().ui;
    // An item may be missing, have no anchor function or have an element that isn't showing; in
    // each case there is no box and the panel stays at the top.
    std::optional<engine::Box2> box = item && item->anchor ? item->anchor() : std::nullopt;
    // Heights count from the bottom. On a screen 1000 pixels high the limit is 400: an element
    // centred at 600 sends the panel to the bottom, one at 200 leaves it at the top.
    const bool high = box && ui && box->Center().y > ui->ScreenSize().y * 0.4f;
    // Anchor, pivot and offset must switch together: the panel either stands a margin above the
    // bottom edge or hangs below the HUD from the top one.
    panelRect->anchorMin = panelRect->anchorMax = {0.5f, high ? 0.0f : 1.0f};
    panelRect->pivot = {0.5f, high ? 0.0f : 1.0f};
    panelRect->SetAnchoredPosition({0, high ? Theme().margin : -HudClearance()});
  };

  // The hint objects: the finger, pointing at one element each.
  WorkshopScreen* ws = workshop ? workshop->workshopScreen : nullptr;
  // Without a workshop the screens are null, and the hint objects are still added but never give a
  // box.
  RepairScreen* repair = workshop ? workshop->repairScreen : nullptr;
  BoltsScreen* bolts = workshop ? workshop->boltsScreen : nullptr;
  // Adds a hint object under the id it is looked up by. The helper captures by reference and is
  // used only within this function; what the screen keeps is the finger's node and the anchor
  // function.
  auto item = [&](const char* id, std::function<std::optional<engine::Box2>()> anchor) {
    screen->items.push_back({id, finger, std::move(anchor)});
  };
  item("task", BoxOf(ws && ws->taskButton ? ws->taskButton->GetRect() : nullptr));
  item("wait", BoxOf(ws && ws->waitButton ? ws->waitButton->GetRect() : nullptr));
  item("parts", BoxOf(Descendant(ws, "RepairButton")));
  // Searched for late, while the buttons around it are looked up right now, so the workshop's
  // screens must be built before this function runs.
  item("card", LaterBoxOf(repair, "PartCard0"));
  item("catalogue", BoxOf(Descendant(repair, "CatalogueButton")));
  item("bolt", NextBolt(bolts));
  return screen;
}

// Unlike the hint objects, elements that aren't found are left out altogether, and `fallback` is
// the message dialog the screen is given besides its own bubble.
TutorialPointerScreen* BuildPointerScreen(engine::Scene& scene, WorkshopController* workshop,
                                          InfoScreen* fallback) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "TutorialPointerScreen", Orders::kTutorialPointer);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<TutorialPointerScreen>();
  screen->canvas = canvas;
  screen->infoScreen = fallback;
  // The four shades take input and start with no size; placing them is left to the screen, which
  // gets their rectangles in the order they are made.
  for (int i = 0; i < 4; ++i) {
    engine::Node* shade = Place(root, "Shade" + std::to_string(i), {0, 0}, {0, 0}, {0, 0}, {0, 0});
    Panel(shade, Theme().overlay, 0)->acceptsInput = true;
    screen->shades.push_back(RectOf(shade));
  }
  // The text's bubble: the step's title over its words, with the accent line between.
  engine::Node* bubble = Place(root, "Bubble", {0, 0}, {0, 0}, {700, 240}, {0, 0});
  Panel(bubble, theme.panel, theme.cornerRadius * 2);
  engine::Node* head = Inside(bubble, "Head", theme.padding, 0, theme.padding, theme.padding / 2);
  // Turns the stretched rectangle into a strip along the top: its lower edge is now tied to the
  // bubble's upper edge and lies 80 below it. The words' top inset starts from the same 80, so the
  // two numbers belong together.
  head->GetComponent<engine::Rect>()->anchorMin.y = 1;
  head->GetComponent<engine::Rect>()->offsetMin.y = -80;
  screen->titleLabel = Text(head, "", theme.fontLarge, theme.accent, engine::HAlign::Left);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;
  screen->descrLabel =
      Text(Inside(bubble, "Descr", theme.padding, theme.padding, theme.padding, 80 + theme.padding),
           "", theme.fontNormal, theme.text, engine::HAlign::Left);
  screen->descrLabel->vAlign = engine::VAlign::Top;
  screen->descrLabel->minFontSize = theme.minFontSize;
  screen->bubble = RectOf(bubble);
  engine::Node* arrow = Place(root, "Arrow", {0, 0}, {0, 0}, {130, 130}, {0, 0});
  // The image and the rectangle are two components of one node: the screen gets the first for the
  // picture, which isn't set here, and the second for the position.
  screen->pointerImage = arrow->AddComponent<engine::Image>();
  screen->pointer = RectOf(arrow);

  WorkshopScreen* ws = workshop ? workshop->workshopScreen : nullptr;
  RepairScreen* repair = workshop ? workshop->repairScreen : nullptr;
  auto element = [&](const char* id, engine::Rect* target, Rotation rotation) {
    // A missing target adds no element at all, so its id won't be in the list.
    if (!target) return;
    engine::Node* node = Place(root, std::string("Pointer_") + id, {0, 0}, {0, 0}, {0, 0}, {0, 0});
    // The element's own button, in a see-through accent colour so the target shows beneath it. A
    // press goes to the pointer screen, not straight to the target's own button.
    engine::Button* button =
        MakeButton(node, "", {theme.accent.r, theme.accent.g, theme.accent.b, 0.25f},
                   [screen] { screen->ButtonPressed(); });
    // Hidden and without size until the screen picks this element.
    node->SetActive(false);
    screen->elements.push_back({id, target, button, rotation});
  };
  element("task", ws && ws->taskButton ? ws->taskButton->GetRect() : nullptr, Rotation::Right);
  element("parts", Descendant(ws, "RepairButton"), Rotation::Bottom);
  element("wait", ws && ws->waitButton ? ws->waitButton->GetRect() : nullptr, Rotation::Bottom);
  // The repair view's buttons are searched for once, here, so they must already exist; one that is
  // made later never becomes an element.
  element("catalogue", Descendant(repair, "CatalogueButton"), Rotation::Right);
  element("ignition", Descendant(repair, "IgnitionButton"), Rotation::Right);
  element("car", Descendant(repair, "CarButton"), Rotation::Right);
  auto* hook = root->AddComponent<order_widgets::LayoutHook>();
  // Repeats the placing with the layout, because the target's box can change after the step has
  // begun.
  hook->onLayout = [screen] { screen->FollowTarget(); };
  // Back goes on as the pointer's button does.
  engine::BackHandler::Add(canvas, [screen] { screen->ButtonPressed(); });
  return screen;
}

// The settings' hints page: a scrolling list of the hints seen, right of the tabs.
TutorialHintsView* BuildHintsPage(const Shell& shell, TutorialController* controller) {
  const engine::Theme& theme = Theme();
  SettingsScreen* settings = shell.settingsScreen;
  // The page must already exist in the settings: the index is valid only when the list is longer
  // than it. Otherwise there is no hints page and the caller stores null.
  if (!settings || settings->menuItems.size() <= SettingsScreen::kHintsPage) return nullptr;
  engine::Node* page = settings->menuItems[SettingsScreen::kHintsPage];
  // Right of the tabs (380 wide from the panel's padding) down to the panel's bottom.
  engine::Node* viewport = Inside(page, "Hints", 380 + 2 * theme.padding + 40, theme.padding,
                                  2 * theme.padding, 124 + theme.padding);
  auto* list = viewport->AddComponent<engine::ScrollList>();
  // The rows' parent is a child of the viewport with its own rectangle, so the list can move it
  // while the viewport stays put.
  engine::Node* content = viewport->CreateChild("Content");
  list->content = content->AddComponent<engine::Rect>();
  list->spacing = theme.spacing / 2;
  auto* view = page->AddComponent<TutorialHintsView>();
  view->controller = controller;
  view->settingsScreen = settings;
  view->list = list;
  // Placed in the viewport and not in the content, so the notice isn't one of the list's rows and
  // doesn't scroll.
  engine::Node* empty = Place(viewport, "Empty", {0.5f, 0.5f}, {0, 0}, {760, 200});
  Text(empty, Localization::GetText("Hints_empty"), theme.fontNormal, theme.textDim);
  // The view gets the node and not the label, so it can switch the whole notice on and off.
  view->emptyLabel = empty;
  return view;
}

}  // namespace

// The order matters: the pointer screen needs the message dialog as its fallback, and the hints
// page needs the controller. The controller and the pointer screen share that one message dialog.
void BuildTutorial(engine::Scene& scene, const Shell& shell, WorkshopController* workshop,
                   Orders& orders) {
  orders.tutorialInfoScreen = BuildInfoScreen(scene, "TutorialInfoScreen", Orders::kTutorialInfo);
  orders.tutorialScreen = BuildHintScreen(scene, workshop);
  orders.tutorialPointerScreen = BuildPointerScreen(scene, workshop, orders.tutorialInfoScreen);
  auto* controller = scene.CreateNode("TutorialController")->AddComponent<TutorialController>();
  controller->infoScreen = orders.tutorialInfoScreen;
  controller->tutorialScreen = orders.tutorialScreen;
  controller->tutorialPointerScreen = orders.tutorialPointerScreen;
  orders.tutorialController = controller;
  orders.hintsView = BuildHintsPage(shell, controller);
}
