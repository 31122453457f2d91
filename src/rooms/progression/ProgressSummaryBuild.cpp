// The day's summary: the title band, the lines of the statistics on the left, the chart on
// the right, the history and next-day buttons along the bottom.
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "rooms/progression/ProgressDayChart.h"
#include "rooms/progression/ProgressDayEndScreen.h"
#include "rooms/progression/ProgressStatView.h"
#include "rooms/progression/Progression.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/ShellWidgets.h"
#include "rules/text/Localization.h"

using namespace shell_widgets;

namespace {

engine::Color Opaque(engine::Color c) {
  c.a = 1;
  return c;
}

// Below the HUD's row, which stays readable (dimmed) above it.
constexpr glm::vec2 kPanel{1640, 860};
constexpr float kPanelDrop = 40;
constexpr float kTitleBand = 132;
constexpr glm::vec2 kButton{460, 112};
constexpr glm::vec2 kLine{680, 56};
constexpr float kLineSpacing = 8;

ProgressStatView* BuildLine(engine::Node* parent) {
  const engine::Theme& theme = Theme();
  engine::Node* line = Place(parent, "LineTemplate", {0, 1}, {0, 0}, kLine, {0, 1});
  auto* view = line->AddComponent<ProgressStatView>();
  // The sum line stands apart: a faint band with a rule above it.
  engine::Node* total = Fill(line, "Total");
  Panel(total, theme.panelLight, theme.cornerRadius);
  Panel(Place(total, "Rule", {0.5f, 1}, {0, 6}, {kLine.x, 3}, {0.5f, 0}), theme.textDim, 1.5f);
  view->totalRule = total;
  engine::Node* title = Fill(line, "Title", 0);
  title->GetComponent<engine::Rect>()->offsetMin.x = theme.padding;
  title->GetComponent<engine::Rect>()->offsetMax.x = -240;
  view->titleLabel = Text(title, "", theme.fontLarge * 0.8f, theme.text, engine::HAlign::Left);
  view->titleLabel->wrap = false;
  engine::Node* value =
      Place(line, "Value", {1, 0.5f}, {-theme.padding, 0}, {230, kLine.y}, {1, 0.5f});
  view->valueLabel = Text(value, "", theme.fontLarge * 0.85f, theme.text, engine::HAlign::Right);
  view->valueLabel->bold = true;
  view->valueLabel->wrap = false;
  view->positiveMat = engine::Material::Create("progress_gain", theme.gain);
  view->negativeMat = engine::Material::Create("progress_loss", theme.loss);
  view->zeroMat = engine::Material::Create("progress_zero", theme.textDim);
  line->SetActive(false);
  return view;
}

}  // namespace

ProgressDayEndScreen* BuildProgressSummary(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "ProgressDayEndScreen", Progression::kSummary);
  engine::Node* root = canvas->GetNode();
  Dim(root);
  auto* screen = root->AddComponent<ProgressDayEndScreen>();
  screen->canvas = canvas;
  screen->anim = root->AddComponent<FadeAnimation>();
  screen->anim->group = root->AddComponent<engine::Group>();
  screen->anim->from = 0;
  screen->anim->to = 1;
  screen->anim->duration = 0.35f;

  engine::Node* panel = Place(root, "Panel", {0.5f, 0.5f}, {0, -kPanelDrop}, kPanel);
  // Opaque: nothing of the screen below shows through the numbers.
  Panel(panel, Opaque(theme.panel), theme.cornerRadius * 2);
  engine::Node* band =
      Place(panel, "TitleBand", {0.5f, 1}, {0, 0}, {kPanel.x, kTitleBand}, {0.5f, 1});
  Panel(band, theme.panelLight, theme.cornerRadius * 2);
  Panel(Place(band, "Accent", {0.5f, 0}, {0, 0}, {kPanel.x - 4 * theme.padding, 6}, {0.5f, 0}),
        theme.accent, 3);
  screen->titleLabel = Text(Fill(band, "Title", theme.padding), "", theme.fontTitle, theme.text);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;

  // The lines, top left under the band.
  const float top = -(kTitleBand + 1.5f * theme.padding);
  engine::Node* lines = Place(panel, "Lines", {0, 1}, {2 * theme.padding, top},
                              {kLine.x, 8 * kLine.y + 7 * kLineSpacing}, {0, 1});
  auto* stack = lines->AddComponent<StackLayout>();
  stack->horizontal = false;
  stack->spacing = kLineSpacing;
  screen->viewsContainer = lines;
  screen->lineTemplate = BuildLine(panel);

  // The chart, top right, with its caption.
  const float chartWidth = kPanel.x - kLine.x - 7 * theme.padding;
  engine::Node* caption =
      Place(panel, "ChartCaption", {1, 1}, {-2 * theme.padding, top}, {chartWidth, 44}, {1, 1});
  engine::Label* captionText =
      Text(caption, Localization::GetText("ProgressDayEnd_chart"), theme.fontNormal, theme.textDim);
  captionText->wrap = false;
  engine::Node* chartNode = Place(panel, "Chart", {1, 1}, {-2 * theme.padding, top - 60},
                                  {chartWidth, 8 * kLine.y + 7 * kLineSpacing - 60}, {1, 1});
  Panel(Fill(chartNode, "Back"), Darker(theme.panel, 0.85f), theme.cornerRadius);
  engine::Node* chartInner = Fill(chartNode, "Inner", theme.padding);
  screen->chart = ProgressDayChart::Build(chartInner);

  // The buttons: the history (secondary) and the next day (primary).
  const float x = kButton.x / 2 + theme.spacing * 2;
  engine::Node* historyNode =
      Place(panel, "History", {0.5f, 0}, {-x, theme.padding * 1.5f}, kButton, {0.5f, 0});
  engine::Label* historyCaption = nullptr;
  screen->historyButton = MakeButton(
      historyNode, Localization::GetText("ProgressDayEnd_history"), theme.secondary,
      [screen] { screen->HistoryClicked(); }, &historyCaption);
  historyCaption->color = theme.text;
  engine::Node* nextNode =
      Place(panel, "Next", {0.5f, 0}, {x, theme.padding * 1.5f}, kButton, {0.5f, 0});
  engine::Label* nextCaption = nullptr;
  screen->nextButton = MakeButton(
      nextNode, Localization::GetText("ProgressDayEnd_next"), theme.buttonNormal,
      [screen] {
        SoundBox::PlayButtonSound();
        screen->ButtonClicked();
      },
      &nextCaption);
  // Bold captions come out wider than the text is measured: a size that fits every language.
  for (engine::Label* label : {historyCaption, nextCaption})
    label->fontSize = theme.fontLarge * 0.85f;
  return screen;
}
