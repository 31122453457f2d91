// The history: the title band with the days shown and the close button, the cash plot over
// the profit plot, each with its caption and scale, and the day numbers along the bottom. The
// panel fits any screen the interface's scale allows; the plots share the height it has.
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "engine/ui/Polyline.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

constexpr glm::vec2 kPanel{1720, 940};
constexpr float kTitleBand = 132;
constexpr float kLeft = 230;  // room for the scale values left of the plots
constexpr float kRight = 60;
constexpr float kBottom = 64;  // room for the day numbers under the plots
constexpr float kCaption = 52;
// The cash plot's share of the height of both.
constexpr float kCashShare = 0.58f;
constexpr glm::vec2 kCloseButton{280, 108};

engine::Color Opaque(engine::Color c) {
  c.a = 1;
  return c;
}

// One plot's part of the height: its caption with its key (a short line for the cash, a square
// of each colour for the profit) on top, the plot's area with its grid and values below.
ProgressHistoryScreen::Scale MakeSection(engine::Node* section, const std::string& text,
                                         const engine::Color& first, const engine::Color* second) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(section, "Caption", {0, 1}, {0, 0}, {900, 44}, {0, 1});
  if (second) {
    Panel(Place(row, "Key", {0, 0.5f}, {0, 0}, {22, 22}, {0, 0.5f}), first, 4);
    Panel(Place(row, "Key2", {0, 0.5f}, {28, 0}, {22, 22}, {0, 0.5f}), *second, 4);
  } else {
    Panel(Place(row, "Key", {0, 0.5f}, {0, 0}, {50, 6}, {0, 0.5f}), first, 3);
    Panel(Place(row, "Dot", {0, 0.5f}, {17, 0}, {16, 16}, {0, 0.5f}), first, 8);
  }
  engine::Node* label = Place(row, "Text", {0, 0.5f}, {66, 0}, {830, 44}, {0, 0.5f});
  Text(label, text, theme.fontNormal, theme.text, engine::HAlign::Left)->wrap = false;

  ProgressHistoryScreen::Scale scale;
  scale.area = Inside(section, "Plot", 0, 0, 0, kCaption);
  Panel(Fill(scale.area, "Back"), Darker(theme.panel, 0.85f), 6);
  for (size_t k = 0; k < ProgressHistoryScreen::kMaxLines; ++k) {
    engine::Node* grid = Place(scale.area, "Grid" + std::to_string(k), {0, 0}, {0, 0}, {1, 2});
    scale.grid.push_back(Panel(grid, {1, 1, 1, k == 0 ? 0.25f : 0.08f}, 0));
    engine::Node* value = Place(scale.area, "Value" + std::to_string(k), {0, 0}, {0, 0}, {1, 1});
    engine::Label* valueLabel =
        Text(value, "", theme.fontSmall, theme.textDim, engine::HAlign::Right);
    valueLabel->wrap = false;
    scale.values.push_back(valueLabel);
  }
  return scale;
}

}  // namespace

ProgressHistoryScreen* BuildProgressHistory(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "ProgressHistoryScreen", Progression::kHistory);
  engine::Node* root = canvas->GetNode();
  Dim(root);
  auto* screen = root->AddComponent<ProgressHistoryScreen>();
  screen->canvas = canvas;
  screen->gain = theme.gain;
  screen->loss = theme.loss;

  // Opaque: nothing of the screen below shows through the plots.
  engine::Node* panel = DialogPanel(root, kPanel, Opaque(theme.panel));
  // The band: the title, the days shown and the close button.
  engine::Node* band = TitleBand(panel, kTitleBand);
  engine::Node* title =
      Place(band, "Title", {0, 0.5f}, {2 * theme.padding, 0}, {620, 90}, {0, 0.5f});
  screen->titleLabel = Text(title, Localization::GetText("ProgressHistory_title"), theme.fontTitle,
                            theme.text, engine::HAlign::Left);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;
  engine::Node* close =
      Place(band, "Close", {1, 0.5f}, {-theme.padding, 0}, kCloseButton, {1, 0.5f});
  MakeButton(close, LocalizationValues::LabelClose(), theme.buttonNormal,
             [screen] { screen->Close(); });
  engine::Node* range = Place(band, "Range", {1, 0.5f}, {-(kCloseButton.x + 2 * theme.padding), 0},
                              {400, 70}, {1, 0.5f});
  screen->rangeLabel = Text(range, "", theme.fontLarge, theme.textDim, engine::HAlign::Right);
  screen->rangeLabel->wrap = false;

  // The plots: cash over profit.
  engine::Node* plots = Inside(panel, "Plots", kLeft, kBottom, kRight, kTitleBand + 16);
  engine::Node* cashSection = Inside(plots, "Cash", 0, 0, 0, 0);
  cashSection->GetComponent<engine::Rect>()->anchorMin.y = 1 - kCashShare;
  engine::Node* profitSection = Inside(plots, "Profit", 0, 0, 0, 16);
  profitSection->GetComponent<engine::Rect>()->anchorMax.y = 1 - kCashShare;

  screen->cash =
      MakeSection(cashSection, Localization::GetText("ProgressHistory_cash"), theme.cash, nullptr);
  engine::Node* lineNode = Fill(screen->cash.area, "Line");
  screen->cashLine = lineNode->AddComponent<engine::Polyline>();
  screen->cashLine->color = theme.cash;
  screen->cashLine->thickness = 5;
  for (size_t i = 0; i < ProgressHistoryScreen::kDays; ++i) {
    engine::Node* dot =
        Place(screen->cash.area, "Dot" + std::to_string(i), {0, 0}, {0, 0}, {16, 16});
    screen->cashDots.push_back(Panel(dot, theme.cash, 8));
  }

  screen->profit = MakeSection(profitSection, Localization::GetText("ProgressHistory_profit"),
                               theme.gain, &theme.loss);
  for (size_t i = 0; i < ProgressHistoryScreen::kDays; ++i) {
    engine::Node* bar =
        Place(screen->profit.area, "Bar" + std::to_string(i), {0, 0}, {0, 0}, {1, 1});
    screen->profitBars.push_back(Panel(bar, theme.gain, 3));
  }
  engine::Node* zero = Place(screen->profit.area, "Zero", {0, 0}, {0, 0}, {1, 3});
  screen->profitZero = Panel(zero, theme.textDim, 0);
  for (size_t i = 0; i < 6; ++i) {
    engine::Node* day =
        Place(screen->profit.area, "Day" + std::to_string(i), {0, 0}, {0, 0}, {1, 1});
    engine::Label* label = Text(day, "", theme.fontSmall, theme.textDim);
    label->wrap = false;
    screen->dayLabels.push_back(label);
  }
  // What the numbers along the bottom are.
  engine::Node* axis = Place(screen->profit.area, "DayAxis", {0, 0}, {-16, -8}, {200, 40}, {1, 1});
  Text(axis, Localization::GetText("ProgressHistory_day"), theme.fontSmall, theme.textDim,
       engine::HAlign::Right)
      ->wrap = false;

  engine::Node* empty = Place(panel, "Empty", {0.5f, 0.5f}, {0, -40}, {1200, 200});
  screen->emptyLabel =
      Text(empty, Localization::GetText("ProgressHistory_empty"), theme.fontLarge, theme.textDim);
  empty->SetActive(false);
  engine::BackHandler::Add(canvas, [screen] { screen->Close(); });
  return screen;
}
