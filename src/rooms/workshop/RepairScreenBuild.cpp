// The layout of the repair screen: the card panel on the left (list tabs, eight cards, the
// pager), the part group tabs along the top, the buttons down the right, the assembly state,
// the drop areas shown while a card is held, and the condition badges over the car.
#include "engine/scene/Node.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/Group.h"
#include "rooms/services/SoundBox.h"
#include "rooms/services/Touhpad.h"
#include "rooms/ui/ConditionIcons.h"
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
  engine::Label* label = Text(Place(area, "Text", {0.5f, 0}, {0, 18}, {400, 80}, {0.5f, 0}), text,
                              theme.fontLarge, theme.textDark);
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

  // Where a card dropped fits the part: the car, right of the card panel and above the areas.
  engine::Node* carArea = safe->CreateChild("CarArea");
  auto* carRect = carArea->AddComponent<engine::Rect>();
  carRect->anchorMin = {0, 0};
  carRect->anchorMax = {1, 1};
  carRect->offsetMin = {kPanelWidth + 2 * theme.margin, 210 + 2 * theme.margin};
  carRect->offsetMax = {-(kSide.x + 2 * theme.margin), -kTop - kTabHeight};
  screen->carArea = carRect;
  engine::Node* hint = Fill(carArea, "Hint");
  Panel(hint, {1, 1, 1, 0.07f}, theme.cornerRadius * 3);
  Text(Place(hint, "Text", {0.5f, 1}, {0, -20}, {700, 70}, {0.5f, 1}),
       Localization::GetText("Repair_dropCar"), theme.fontLarge, theme.text)
      ->bold = true;
  hint->SetActive(false);
  screen->carAreaHint = hint;

  // The card panel with its two lists.
  engine::Node* panel = Place(
      safe, "CardPanel", {0, 1}, {theme.margin, -kTop},
      {kPanelWidth, 4 * theme.padding + kTabHeight + 4 * kCard.y + 3 * kCardGap + 96}, {0, 1});
  Panel(panel, theme.panel, theme.cornerRadius * 2);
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
    engine::Node* mark =
        Place(b->GetNode(), "Selected", {0.5f, 0}, {0, -14}, {groupWidth - 40, 10}, {0.5f, 0});
    Panel(mark, theme.accent, 5);
    toggle->selectedObject = mark;
    screen->toggles.push_back(toggle);
  }

  // The buttons down the right.
  auto side = [&](int row, const std::string& name, const std::string& text,
                  const engine::Color& color, auto click) {
    return Button(safe, name, text, {1, 0}, {-theme.margin, theme.margin + row * (kSide.y + 18)},
                  kSide, {1, 0}, color, click);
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

  // The drop areas, shown while a card is held.
  const float areasX = kPanelWidth + 2 * theme.margin;
  screen->repairArea = DropArea(safe, "RepairArea", Localization::GetText("Repair_dropRepair"),
                                areasX, condition_palette::kNormal, CarPartCondition::Type::Good);
  screen->recycleArea = DropArea(safe, "RecycleArea", Localization::GetText("Repair_dropScrap"),
                                 areasX + 440 + theme.spacing * 2, condition_palette::kBroken,
                                 CarPartCondition::Type::Broken);
  return screen;
}
