// The history: the title band with the days shown, the cash plot over the profit plot, each
// with its caption and scale, the day numbers along the bottom and the close button.
#include "engine/scene/Scene.h"
#include "engine/ui/Polyline.h"
#include "rooms/progression/ProgressHistoryScreen.h"
#include "rooms/progression/Progression.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;

namespace {

engine::Color Opaque(engine::Color c) {
  c.a = 1;
  return c;
}

// Below the HUD's row, like the day's summary.
constexpr glm::vec2 kPanel{1720, 880};
constexpr float kPanelDrop = 40;
constexpr float kCashHeight = 240;
constexpr float kProfitHeight = 170;
constexpr float kTitleBand = 120;
constexpr float kLeft = 230;  // room for the scale values left of the plots
constexpr float kRight = 70;
constexpr glm::vec2 kButton{380, 100};

// A plot's caption with its key at `top` from the panel's top: a short line for the cash,
// a square of each colour for the profit.
void Caption(engine::Node* panel, const std::string& name, float top, const std::string& text,
             const engine::Color& first, const engine::Color* second) {
  const engine::Theme& theme = Theme();
  engine::Node* row = Place(panel, name, {0, 1}, {kLeft, top}, {900, 44}, {0, 1});
  if (second) {
    Panel(Place(row, "Key", {0, 0.5f}, {0, 0}, {22, 22}, {0, 0.5f}), first, 4);
    Panel(Place(row, "Key2", {0, 0.5f}, {28, 0}, {22, 22}, {0, 0.5f}), *second, 4);
  } else {
    Panel(Place(row, "Key", {0, 0.5f}, {0, 0}, {50, 6}, {0, 0.5f}), first, 3);
    Panel(Place(row, "Dot", {0, 0.5f}, {17, 0}, {16, 16}, {0, 0.5f}), first, 8);
  }
  engine::Node* label = Place(row, "Text", {0, 0.5f}, {66, 0}, {830, 44}, {0, 0.5f});
  Text(label, text, theme.fontNormal, theme.text, engine::HAlign::Left)->wrap = false;
}

// A plot area with its grid lines and scale values.
ProgressHistoryScreen::Scale MakeScale(engine::Node* panel, const std::string& name, float top,
                                       float height) {
  const engine::Theme& theme = Theme();
  ProgressHistoryScreen::Scale scale;
  scale.area =
      Place(panel, name, {0, 1}, {kLeft, top}, {kPanel.x - kLeft - kRight, height}, {0, 1});
  Panel(Fill(scale.area, "Back"), Darker(theme.panel, 0.85f), 6);
  for (size_t k = 0; k < ProgressHistoryScreen::kMaxLines; ++k) {
    engine::Node* grid = Place(scale.area, "Grid" + std::to_string(k), {0, 0}, {0, 0}, {1, 2});
    scale.grid.push_back(Panel(grid, {1, 1, 1, k == 0 ? 0.25f : 0.08f}, 0));
    engine::Node* value = Place(scale.area, "Value" + std::to_string(k), {0, 0}, {0, 0}, {1, 1});
    engine::Label* label = Text(value, "", theme.fontSmall, theme.textDim, engine::HAlign::Right);
    label->wrap = false;
    scale.values.push_back(label);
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

  engine::Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, -kPanelDrop}, kPanel);
  // Opaque: nothing of the screen below shows through the numbers.
  Panel(panel, Opaque(theme.panel), theme.cornerRadius * 2);
  engine::Node* band =
      Place(panel, "TitleBand", {0.5f, 1}, {0, 0}, {kPanel.x, kTitleBand}, {0.5f, 1});
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  Panel(Place(band, "Accent", {0.5f, 0}, {0, 0}, {kPanel.x - 4 * theme.padding, 6}, {0.5f, 0}),
        theme.accent, 3);
  engine::Node* title =
      Place(band, "Title", {0, 0.5f}, {2 * theme.padding, 0}, {1000, 90}, {0, 0.5f});
  screen->titleLabel = Text(title, Localization::GetText("ProgressHistory_title"), theme.fontTitle,
                            theme.text, engine::HAlign::Left);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;
  engine::Node* range =
      Place(band, "Range", {1, 0.5f}, {-2 * theme.padding, 0}, {560, 70}, {1, 0.5f});
  screen->rangeLabel = Text(range, "", theme.fontLarge, theme.textDim, engine::HAlign::Right);
  screen->rangeLabel->wrap = false;

  // Cash: caption, then its plot with the line and a dot per day.
  float top = -(kTitleBand + 20);
  Caption(panel, "CashCaption", top, Localization::GetText("ProgressHistory_cash"), theme.cash,
          nullptr);
  top -= 56;
  screen->cash = MakeScale(panel, "CashPlot", top, kCashHeight);
  engine::Node* lineNode = Fill(screen->cash.area, "Line");
  screen->cashLine = lineNode->AddComponent<engine::Polyline>();
  screen->cashLine->color = theme.cash;
  screen->cashLine->thickness = 5;
  for (size_t i = 0; i < ProgressHistoryScreen::kDays; ++i) {
    engine::Node* dot =
        Place(screen->cash.area, "Dot" + std::to_string(i), {0, 0}, {0, 0}, {16, 16});
    screen->cashDots.push_back(Panel(dot, theme.cash, 8));
  }

  // Profit: caption, then its plot with a bar per day from the zero line.
  top -= kCashHeight + 34;
  Caption(panel, "ProfitCaption", top, Localization::GetText("ProgressHistory_profit"), theme.gain,
          &theme.loss);
  top -= 56;
  screen->profit = MakeScale(panel, "ProfitPlot", top, kProfitHeight);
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

  engine::Node* empty = Place(panel, "Empty", {0.5f, 0.5f}, {0, 20}, {1200, 200});
  screen->emptyLabel =
      Text(empty, Localization::GetText("ProgressHistory_empty"), theme.fontLarge, theme.textDim);
  empty->SetActive(false);

  engine::Node* close = Place(panel, "Close", {0.5f, 0}, {0, 20}, kButton, {0.5f, 0});
  MakeButton(close, LocalizationValues::LabelClose(), theme.buttonNormal,
             [screen] { screen->Close(); });
  return screen;
}
