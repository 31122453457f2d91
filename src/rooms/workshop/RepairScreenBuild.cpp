// The layout of the repair screen: the card panel on the left (list tabs, eight cards, the
// pager), the part group tabs along the top, the buttons down the right, the assembly state,
// the drop areas shown while a card is held, and the condition badges over the car.
#include <algorithm>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/ui/HudSpace.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/SafeArea.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/ToggleView.h"
#include "rooms/workshop/PartBadges.h"
#include "rooms/workshop/RepairPartView.h"
#include "rooms/workshop/RepairScreen.h"
#include "rooms/workshop/RepairScreenParts.h"
#include "rooms/workshop/RepairScreenTab.h"
#include "rooms/workshop/ToolView.h"
#include "rooms/workshop/WorkshopAssemblyView.h"
#include "rooms/workshop/WorkshopBuild.h"
#include "rules/records/ConditionPalette.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

constexpr int kOrder = 10;
constexpr float kTop = 160;         // below the HUD
constexpr float kPanelWidth = 680;  // the card panel
constexpr glm::vec2 kCard{308, 140};
constexpr float kCardGap = 16;
constexpr float kTabHeight = 92;
constexpr glm::vec2 kSide{300, 110};

engine::Label* Caption(engine::Button* button) {
  engine::Node* node = button->GetNode()->Find("Caption");
  return node ? node->GetComponent<engine::Label>() : nullptr;
}

engine::Button* Button(engine::Node* parent, const std::string& name, const std::string& text,
                       glm::vec2 anchor, glm::vec2 position, glm::vec2 size, glm::vec2 pivot,
                       const engine::Color& color, std::function<void()> onClick) {
  engine::Node* node = Place(parent, name, anchor, position, size, pivot);
  engine::Label* caption = nullptr;
  engine::Button* button = MakeButton(node, text, color, std::move(onClick), &caption);
  const bool light = color.r + color.g + color.b > 1.8f;
  caption->color = light ? Theme().textDark : Theme().text;
  caption->fontSize = Theme().fontNormal;
  return button;
}

// The card of one part: the condition band on the left edge; the title across the card, in
// two lines if need be, so long names of every language keep their words whole at 12 dp; under
// it the preview, the condition (icon and percentage) and the price of what dropping it on the
// areas brings, with its caption.
RepairPartView* PartCard(engine::Node* container, int32_t index) {
  const engine::Theme& theme = Theme();
  const int col = index % 2;
  const int row = index / 2;
  engine::Node* card =
      Place(container, "PartCard" + std::to_string(index), {0, 1},
            {col * (kCard.x + kCardGap), -row * (kCard.y + kCardGap)}, kCard, {0, 1});
  Panel(card, theme.panelLight, theme.cornerRadius);
  auto* view = card->AddComponent<RepairPartView>();
  view->drag = card->AddComponent<engine::Draggable>();
  for (int c = 0; c < 4; ++c) {
    engine::Node* band =
        Place(card, "Condition" + std::to_string(c), {0, 0.5f}, {0, 0}, {12, kCard.y}, {0, 0.5f});
    Panel(band, condition_palette::Of(static_cast<CarPartCondition::Type>(c)), 6);
    view->conditionViews.push_back(band);
  }
  constexpr float kLeft = 20;
  constexpr float kRow = 31;  // a line of the theme's smallest text
  const float right = kCard.x - 6;
  engine::Node* title =
      Place(card, "CardTitle", {0, 1}, {kLeft, -4}, {right - kLeft, 2 * kRow - 2}, {0, 1});
  view->titleLabel = Text(title, "", theme.fontSmall, theme.text, engine::HAlign::Left);
  view->titleLabel->vAlign = engine::VAlign::Top;
  constexpr float kShot = 2 * kRow + 2;
  engine::Node* shot = Place(card, "Preview", {0, 0}, {kLeft, 6}, {kShot, kShot}, {0, 0});
  Panel(shot, {0.09f, 0.10f, 0.12f, 1}, theme.cornerRadius);
  view->preview = Fill(shot, "Picture", 4)->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  const float x = kLeft + kShot + 6;
  engine::Node* icon =
      Place(card, "ConditionIcon", {0, 0}, {x, 6 + kRow + 2}, {kRow - 2, kRow - 2}, {0, 0});
  view->conditionIcon = icon->AddComponent<engine::Image>();
  engine::Node* percent =
      Place(card, "CardPercent", {0, 0}, {x + kRow + 4, 6 + kRow}, {110, kRow + 2}, {0, 0});
  view->conditionLabel = Text(percent, "", theme.fontNormal, theme.text, engine::HAlign::Left);
  view->conditionLabel->bold = true;
  // The price at the right of the bottom line, its caption left of it.
  constexpr float kPrice = 102;  // four digits and the icon
  engine::Node* caption =
      Place(card, "PriceCaption", {0, 0}, {x, 6}, {right - kPrice - 2 - x, kRow}, {0, 0});
  view->priceCaption = Text(caption, "", theme.minFontSize, theme.textDim, engine::HAlign::Left);
  view->priceView = MakePrice(Place(card, "Price", {1, 0}, {-6, 6}, {kPrice, kRow}, {1, 0}),
                              theme.minFontSize, false);
  return view;
}

ToolView* ToolCard(engine::Node* container, int32_t index) {
  const engine::Theme& theme = Theme();
  const int col = index % 2;
  const int row = index / 2;
  engine::Node* card =
      Place(container, "ToolCard" + std::to_string(index), {0, 1},
            {col * (kCard.x + kCardGap), -row * (kCard.y + kCardGap)}, kCard, {0, 1});
  Panel(card, theme.panelLight, theme.cornerRadius);
  auto* view = card->AddComponent<ToolView>();
  view->drag = card->AddComponent<engine::Draggable>();
  engine::Node* shot = Place(card, "Preview", {0, 0.5f}, {12, 0}, {124, 124}, {0, 0.5f});
  view->preview = shot->AddComponent<engine::Image>();
  view->preview->preserveAspect = true;
  engine::Node* title =
      Place(card, "CardTitle", {0, 0.5f}, {148, 0}, {kCard.x - 158, 120}, {0, 0.5f});
  view->titleLabel = Text(title, "", theme.fontSmall, theme.text, engine::HAlign::Left);
  view->titleLabel->bold = true;
  return view;
}

// A card list: its own node over the card area, with its empty text.
template <class List>
List* CardList(engine::Node* panel, const std::string& name, const std::string& emptyText) {
  engine::Node* node = Fill(panel, name);
  auto* list = node->AddComponent<List>();
  list->canvasGroup = node->AddComponent<engine::Group>();
  list->viewsContainer =
      Place(node, "Cards", {0, 1}, {Theme().padding, -(kTabHeight + 2 * Theme().padding)},
            {2 * kCard.x + kCardGap, 4 * kCard.y + 3 * kCardGap}, {0, 1});
  engine::Node* empty = Place(node, "Empty", {0.5f, 0.5f}, {0, 40}, {560, 300});
  engine::Label* label = Text(empty, emptyText, Theme().fontNormal, Theme().textDim);
  label->shrinkToFit = true;
  list->emptyLabel = empty;
  return list;
}

engine::Rect* DropArea(engine::Node* root, const std::string& name, const std::string& text,
                       float x, const engine::Color& color, CarPartCondition::Type icon) {
  const engine::Theme& theme = Theme();
  engine::Node* area = Place(root, name, {0, 0}, {x, theme.margin}, {440, 210}, {0, 0});
  Panel(area, {color.r, color.g, color.b, 0.92f}, theme.cornerRadius * 2);
  engine::Node* mark = Place(area, "Icon", {0.5f, 1}, {0, -22}, {84, 84}, {0.5f, 1});
  mark->AddComponent<engine::Image>()->picture = condition_icons::Icon(icon);
  // The text across the area, whose width follows the screen's.
  engine::Label* label =
      Text(Inside(area, "Text", 20, 18, 20, 210 - 18 - 80), text, theme.fontLarge, theme.textDark);
  label->bold = true;
  area->SetActive(false);
  return area->GetComponent<engine::Rect>();
}

PartBadges::Badge Badge(engine::Node* parent) {
  const engine::Theme& theme = Theme();
  PartBadges::Badge b;
  b.node = Place(parent, "Badge", {0, 0}, {0, 0}, {150, 56}, {0.5f, 0.5f});
  b.rect = b.node->GetComponent<engine::Rect>();
  Panel(b.node, {0.08f, 0.09f, 0.11f, 0.85f}, 28);
  b.icon =
      Place(b.node, "Icon", {0, 0.5f}, {6, 0}, {46, 46}, {0, 0.5f})->AddComponent<engine::Image>();
  b.label = Text(Place(b.node, "Percent", {0, 0.5f}, {58, 0}, {86, 46}, {0, 0.5f}), "",
                 theme.fontSmall, theme.text, engine::HAlign::Left);
  b.label->bold = true;
  b.label->wrap = false;
  return b;
}

// The screen's fit to the safe area. Where there is room everything stands as built: eight
// cards a page, the group tabs and the assembly state along the top, the buttons down the
// right. On a short screen the card panel takes the height there is and shows as many rows of
// cards as fit (the lists page by that many), the tabs and pager at a touch target's height;
// on a narrow one the group tabs share the row right of the panel and the assembly state moves
// to the bottom, between the panel and the buttons; the buttons fit under the tabs.
class RepairFit : public engine::Widget {
 public:
  engine::Rect* panel = nullptr;
  float panelHeight = 0;  // at full size
  std::vector<RepairScreenPages*> lists;
  std::vector<engine::Rect*> listTabs;
  std::vector<engine::Rect*> groupTabs;
  engine::Rect* assembly = nullptr;
  std::vector<engine::Rect*> side;  // from the bottom up
  std::vector<engine::Rect*> dropAreas;
  engine::Rect* carArea = nullptr;
  const engine::Canvas* hud = nullptr;

  void BeforeLayout() override {
    if (GetRect() == nullptr || panel == nullptr || assembly == nullptr) return;
    const engine::Theme& theme = Theme();
    const engine::Box2& box = GetRect()->CanvasBox();
    const glm::vec2 room = box.Size();
    const float floor = TouchFloor(Services().ui);
    // The panel's top under the HUD, and under what hangs from its clock on a narrow screen.
    const float hudBottom = hud_space::BottomOver(hud, box.min.x + theme.margin,
                                                  box.min.x + theme.margin + kPanelWidth, 1e9f);
    const float top = std::max(kTop, box.max.y - (hudBottom - theme.spacing));
    panel->offsetMax.y = -top;
    const float height = std::min(panelHeight, room.y - top - theme.margin);
    const bool full = height >= panelHeight;
    const float pad = full ? theme.padding : theme.padding / 2;
    const float tab = std::max(kTabHeight, floor);
    const float pager = std::max(96.0f, floor);

    // The card panel and its lists.
    panel->offsetMin.y = panel->offsetMax.y - height;
    const float cardsTop = pad + tab + pad;
    const float cardsRoom = height - cardsTop - (pad + pager + pad);
    const int rows =
        std::clamp(static_cast<int>((cardsRoom + kCardGap) / (kCard.y + kCardGap)), 1, 4);
    for (engine::Rect* r : listTabs)
      SetY(r, -pad - tab, -pad);
    for (RepairScreenPages* list : lists) {
      if (auto* cards = list->viewsContainer->GetComponent<engine::Rect>())
        SetY(cards, -cardsTop - (rows * kCard.y + (rows - 1) * kCardGap), -cardsTop);
      for (engine::Button* b : {list->prevPage, list->nextPage})
        if (b) SetY(b->GetRect(), pad, pad + pager);
      if (list->pageLabel) SetY(list->pageLabel->GetRect(), pad, pad + pager);
      if (auto* empty =
              list->emptyLabel ? list->emptyLabel->GetComponent<engine::Rect>() : nullptr) {
        empty->anchorMin = {0, 0};
        empty->anchorMax = {1, 1};
        empty->offsetMin = {pad, 2 * pad + pager};
        empty->offsetMax = {-pad, -cardsTop};
      }
      list->SetPageSize(2 * rows);
    }

    // The row right of the panel: the group tabs, and the assembly state where it fits.
    const float left = theme.margin + kPanelWidth + theme.margin;
    const float right = room.x - theme.margin;
    const bool inRow = right - left >= 3 * 200 + 3 * theme.spacing + kSide.x;
    const float tabsRight = inRow ? right - kSide.x - theme.spacing : right;
    const float width = std::min(250.0f, (tabsRight - left - 2 * theme.spacing) / 3);
    for (size_t i = 0; i < groupTabs.size(); ++i) {
      engine::Rect* r = groupTabs[i];
      r->offsetMin.x = left + static_cast<float>(i) * (width + theme.spacing);
      r->offsetMax.x = r->offsetMin.x + width;
      SetY(r, -kTop - tab, -kTop);
    }
    if (inRow) {
      assembly->anchorMin = assembly->anchorMax = {1, 1};
      assembly->offsetMin = {-theme.margin - kSide.x, -kTop - kTabHeight};
    } else {
      // At the bottom, in the middle of what the panel and the buttons leave.
      const float middle = (left + right - kSide.x - theme.margin) / 2;
      assembly->anchorMin = assembly->anchorMax = {0, 0};
      assembly->offsetMin = {middle - kSide.x / 2, theme.margin};
    }
    assembly->offsetMax = assembly->offsetMin + glm::vec2(kSide.x, kTabHeight);

    // The buttons down the right, under the tabs (and the assembly state in their row).
    int count = 0;
    for (engine::Rect* r : side)
      if (r->GetNode()->ActiveSelf()) ++count;
    const float below = kTop + tab + theme.spacing;
    const ColumnFit fit = FitColumn(count, room.y - below - theme.margin, kSide.y, 18, 8, floor);
    float y = theme.margin;
    for (engine::Rect* r : side) {
      if (!r->GetNode()->ActiveSelf()) continue;
      SetY(r, y, y + fit.height);
      y += fit.height + fit.spacing;
    }

    // The drop areas share the bottom right of the panel; the car's drop area is above them.
    const float area = std::min(440.0f, (right - left - 2 * theme.spacing) / 2);
    for (size_t i = 0; i < dropAreas.size(); ++i) {
      dropAreas[i]->offsetMin.x = left + static_cast<float>(i) * (area + 2 * theme.spacing);
      dropAreas[i]->offsetMax.x = dropAreas[i]->offsetMin.x + area;
    }
    if (carArea) carArea->offsetMax.y = -kTop - tab;
  }

 private:
  static void SetY(engine::Rect* r, float min, float max) {
    if (!r) return;
    r->offsetMin.y = min;
    r->offsetMax.y = max;
  }
};

}  // namespace

RepairScreen* BuildRepairScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "RepairScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<RepairScreen>();
  screen->canvas = canvas;
  screen->touhpad = Touhpad::Build(root);
  screen->infoScreen = shell.infoScreen;
  screen->confirmScreen = shell.confirmScreen;
  screen->confirmScreenPurchase = shell.confirmScreenPurchase;
  // The badges over the car, under every button.
  engine::Node* badges = Fill(root, "Badges");
  screen->badges = badges->AddComponent<PartBadges>();
  screen->badges->badgeTemplate = Badge;
  badges->SetActive(false);

  // Everything but the touch area and the badges (which follow the car on the whole screen)
  // keeps to the device's safe area.
  engine::Node* safe = root->CreateChild("Safe");
  safe->AddComponent<SafeArea>()->rect = safe->AddComponent<engine::Rect>();
  auto* fit = safe->AddComponent<RepairFit>();
  fit->hud = shell.hud;

  // Where a card dropped fits the part: the car, right of the card panel and above the areas.
  engine::Node* carArea = safe->CreateChild("CarArea");
  auto* carRect = carArea->AddComponent<engine::Rect>();
  carRect->anchorMin = {0, 0};
  carRect->anchorMax = {1, 1};
  carRect->offsetMin = {kPanelWidth + 2 * theme.margin, 210 + 2 * theme.margin};
  carRect->offsetMax = {-(kSide.x + 2 * theme.margin), -kTop - kTabHeight};
  screen->carArea = carRect;
  fit->carArea = carRect;
  engine::Node* hint = Fill(carArea, "Hint");
  Panel(hint, {1, 1, 1, 0.07f}, theme.cornerRadius * 3);
  // Across the area, whose width follows the screen's.
  engine::Node* hintText = Inside(hint, "Text", 20, 0, 20, 20);
  hintText->GetComponent<engine::Rect>()->anchorMin.y = 1;
  hintText->GetComponent<engine::Rect>()->offsetMin.y = -90;
  Text(hintText, Localization::GetText("Repair_dropCar"), theme.fontLarge, theme.text)->bold = true;
  hint->SetActive(false);
  screen->carAreaHint = hint;

  // The card panel with its two lists.
  engine::Node* panel = Place(
      safe, "CardPanel", {0, 1}, {theme.margin, -kTop},
      {kPanelWidth, 4 * theme.padding + kTabHeight + 4 * kCard.y + 3 * kCardGap + 96}, {0, 1});
  Panel(panel, theme.panel, theme.cornerRadius * 2);
  fit->panel = panel->GetComponent<engine::Rect>();
  fit->panelHeight = fit->panel->OffsetSize().y;
  screen->parts =
      CardList<RepairScreenParts>(panel, "PartsList", Localization::GetText("Repair_empty"));
  screen->parts->viewTemplate = PartCard;
  screen->tools =
      CardList<RepairScreenTools>(panel, "KitsList", Localization::GetText("Repair_kitsEmpty"));
  screen->tools->viewTemplate = ToolCard;
  const float tabWidth = (kPanelWidth - 3 * theme.padding) / 2;
  auto listTab = [&](const std::string& name, const std::string& text, float x, auto click) {
    engine::Button* b = Button(panel, name, text, {0, 1}, {x, -theme.padding},
                               {tabWidth, kTabHeight}, {0, 1}, theme.panelLight, click);
    auto* tab = b->GetNode()->AddComponent<RepairScreenTab>();
    tab->tabBg = b->target;
    tab->tabLabel = Caption(b);
    tab->tabBgMat = theme.panelLight;
    tab->tabBgMatSelected = theme.accent;
    tab->tabTextMat = theme.text;
    tab->tabTextMatSelected = theme.textDark;
    // The tab's colour is its own: the button keeps no look of its own.
    b->target = nullptr;
    return tab;
  };
  screen->parts->tab =
      listTab("PartsTab", Localization::GetText("Repair_parts"), theme.padding, [screen] {
        SoundBox::PlayButtonSound();
        screen->PartsModeClicked();
      });
  screen->tools->tab = listTab("KitsTab", Localization::GetText("Repair_kits"),
                               2 * theme.padding + tabWidth, [screen] {
                                 SoundBox::PlayButtonSound();
                                 screen->KitsModeClicked();
                               });
  fit->lists = {screen->parts, screen->tools};
  fit->listTabs = {panel->Find("PartsTab")->GetComponent<engine::Rect>(),
                   panel->Find("KitsTab")->GetComponent<engine::Rect>()};
  // The pager, one per list, at the bottom of the panel.
  for (RepairScreenPages* list : {static_cast<RepairScreenPages*>(screen->parts),
                                  static_cast<RepairScreenPages*>(screen->tools)}) {
    engine::Node* node = list->GetNode();
    list->prevPage =
        Button(node, "PrevPage", "<", {0, 0}, {theme.padding, theme.padding}, {150, 96}, {0, 0},
               theme.secondary, [] { SoundBox::PlayButtonSound(); });
    list->nextPage =
        Button(node, "NextPage", ">", {1, 0}, {-theme.padding, theme.padding}, {150, 96}, {1, 0},
               theme.secondary, [] { SoundBox::PlayButtonSound(); });
    Caption(list->prevPage)->fontSize = theme.fontTitle;
    Caption(list->nextPage)->fontSize = theme.fontTitle;
    list->pageLabel = Text(Place(node, "Page", {0.5f, 0}, {0, theme.padding}, {200, 96}, {0.5f, 0}),
                           "", theme.fontLarge, theme.text);
    list->pageLabel->bold = true;
  }

  // The part group tabs along the top of the car's side.
  const float groupWidth = 250;
  for (int i = 0; i < 3; ++i) {
    const float x = kPanelWidth + 2 * theme.margin + i * (groupWidth + theme.spacing);
    engine::Button* b = Button(safe, "GroupTab" + std::to_string(i),
                               Localization::GetText("Workshop_group_" + std::to_string(i)), {0, 1},
                               {x, -kTop}, {groupWidth, kTabHeight}, {0, 1}, theme.secondary,
                               [screen, i] { screen->ButtonClicked(i); });
    auto* toggle = b->GetNode()->AddComponent<ToggleView>();
    toggle->button = b;
    engine::Node* mark = Inside(b->GetNode(), "Selected", 20, -14, 20, 0);
    mark->GetComponent<engine::Rect>()->anchorMax.y = 0;
    mark->GetComponent<engine::Rect>()->offsetMax.y = -4;
    Panel(mark, theme.accent, 5);
    toggle->selectedObject = mark;
    screen->toggles.push_back(toggle);
    fit->groupTabs.push_back(b->GetRect());
  }

  // The buttons down the right.
  auto side = [&](int row, const std::string& name, const std::string& text,
                  const engine::Color& color, auto click) {
    engine::Button* b =
        Button(safe, name, text, {1, 0}, {-theme.margin, theme.margin + row * (kSide.y + 18)},
               kSide, {1, 0}, color, click);
    fit->side.push_back(b->GetRect());
    return b;
  };
  side(0, "CarButton", Localization::GetText("Repair_car"), theme.buttonNormal,
       [screen] { screen->CarClicked(); });
  engine::Button* status =
      side(1, "StatusButton", Localization::GetText("Repair_status"), theme.panel, [screen] {
        SoundBox::PlayButtonSound();
        screen->StatusToggle();
      });
  engine::Node* on =
      Place(status->GetNode(), "On", {0, 0.5f}, {14, 0}, {14, kSide.y - 36}, {0, 0.5f});
  Panel(on, theme.accent, 7);
  on->SetActive(false);
  screen->statusOn = on;
  side(2, "CatalogueButton", LocalizationValues::LabelCatalogue(), theme.panel,
       [screen] { screen->CatalogueClicked(); });
  screen->ignitionButton = side(3, "IgnitionButton", Localization::GetText("Repair_ignition"),
                                theme.secondary, [screen] {
                                  SoundBox::PlayButtonSound();
                                  screen->Ignition(true);
                                });

  // The assembly state of the group, top right.
  engine::Node* state =
      Place(safe, "Assembly", {1, 1}, {-theme.margin, -kTop}, {kSide.x, kTabHeight}, {1, 1});
  Panel(state, theme.panel, kTabHeight / 2);
  auto* assembly = state->AddComponent<WorkshopAssemblyView>();
  const CarPartCondition::Type looks[] = {
      CarPartCondition::Type::Missing, CarPartCondition::Type::Bad, CarPartCondition::Type::Good};
  for (int s = 0; s < 3; ++s) {
    engine::Node* image =
        Place(state, "State" + std::to_string(s), {0, 0.5f}, {12, 0}, {56, 56}, {0, 0.5f});
    image->AddComponent<engine::Image>()->picture = condition_icons::Icon(looks[s]);
    assembly->statusImages.push_back(image);
    // The state's text takes what the icon leaves (long in German: "Nicht zusammengebaut").
    engine::Node* label = Place(state, "StateText" + std::to_string(s), {0, 0.5f}, {76, 0},
                                {kSide.x - 76 - 12, 80}, {0, 0.5f});
    Text(label, Localization::GetText("CarAssembly_" + std::to_string(s)), theme.fontSmall,
         theme.text, engine::HAlign::Left)
        ->bold = true;
    assembly->statusLabels.push_back(label);
  }
  screen->assembly = assembly;
  fit->assembly = state->GetComponent<engine::Rect>();

  // The drop areas, shown while a card is held.
  const float areasX = kPanelWidth + 2 * theme.margin;
  screen->repairArea = DropArea(safe, "RepairArea", Localization::GetText("Repair_dropRepair"),
                                areasX, condition_palette::kNormal, CarPartCondition::Type::Good);
  screen->recycleArea = DropArea(safe, "RecycleArea", Localization::GetText("Repair_dropScrap"),
                                 areasX + 440 + theme.spacing * 2, condition_palette::kBroken,
                                 CarPartCondition::Type::Broken);
  fit->dropAreas = {screen->repairArea, screen->recycleArea};
  return screen;
}
