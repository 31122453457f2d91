// The day's summary: the title band, the lines of the statistics on the left, the chart on
// the right, the history and next-day buttons along the bottom. The panel fits any screen the
// interface's scale allows: it shrinks to the canvas, and its lines share the height they get.
#include <algorithm>

#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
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

constexpr glm::vec2 kPanel{1640, 900};
constexpr float kTitleBand = 112;
constexpr glm::vec2 kButton{460, 112};
// The lines' share of the width; the chart has the rest.
constexpr float kLinesShare = 0.37f;
constexpr float kValueWidth = 170;
constexpr float kLineHeight = 56;
constexpr float kLineSpacing = 6;

engine::Color Opaque(engine::Color c) {
  c.a = 1;
  return c;
}

// Lines up the active children of its node from the top in `rows` rows of equal height, as
// high as `maxHeight` or as the node's height allows, `spacing` apart.
class RowsLayout : public engine::Widget {
 public:
  int rows = static_cast<int>(ProgressDayEndScreen::kLines);
  float maxHeight = kLineHeight;
  float spacing = kLineSpacing;

  void BeforeLayout() override {
    engine::Node* node = GetNode();
    const float height = GetRect()->CanvasBox().Height();
    const float row =
        std::clamp((height - spacing * static_cast<float>(rows - 1)) / static_cast<float>(rows),
                   0.0f, maxHeight);
    float at = 0;
    for (size_t i = 0; i < node->ChildCount(); ++i) {
      engine::Node* child = node->Child(i);
      engine::Rect* rect = child->ActiveSelf() ? child->GetComponent<engine::Rect>() : nullptr;
      if (!rect) continue;
      rect->anchorMin = {0, 1};
      rect->anchorMax = {1, 1};
      rect->offsetMin = {0, -at - row};
      rect->offsetMax = {0, -at};
      at += row + spacing;
    }
  }
};

ProgressStatView* BuildLine(engine::Node* parent) {
  const engine::Theme& theme = Theme();
  engine::Node* line =
      Place(parent, "LineTemplate", {0, 1}, {0, 0}, {kValueWidth * 3, kLineHeight}, {0, 1});
  auto* view = line->AddComponent<ProgressStatView>();
  // The sum line stands apart: a faint band with a rule above it.
  engine::Node* total = Fill(line, "Total");
  Panel(total, theme.panelLight, theme.cornerRadius);
  engine::Node* rule = Inside(total, "Rule", 0, 0, 0, 0);
  auto* ruleRect = rule->GetComponent<engine::Rect>();
  ruleRect->anchorMin = {0, 1};
  ruleRect->offsetMin = {0, 2};
  ruleRect->offsetMax = {0, 5};
  Panel(rule, theme.textDim, 1.5f);
  view->totalRule = total;
  view->titleLabel = Text(Inside(line, "Title", theme.padding / 2, 0, kValueWidth + 20, 0), "",
                          theme.fontNormal, theme.text, engine::HAlign::Left);
  view->titleLabel->wrap = false;
  engine::Node* value = Inside(line, "Value", 0, 0, theme.padding / 2, 0);
  value->GetComponent<engine::Rect>()->anchorMin.x = 1;
  value->GetComponent<engine::Rect>()->offsetMin.x = -kValueWidth;
  view->valueLabel = Text(value, "", theme.fontNormal * 1.1f, theme.text, engine::HAlign::Right);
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

  // Opaque: nothing of the screen below shows through the numbers.
  engine::Node* panel = DialogPanel(root, kPanel, Opaque(theme.panel));
  engine::Node* band = TitleBand(panel, kTitleBand);
  screen->titleLabel =
      Text(Fill(band, "Title", theme.padding / 2), "", theme.fontTitle, theme.text);
  screen->titleLabel->bold = true;
  screen->titleLabel->wrap = false;

  // Between the band and the buttons: the lines on the left, the chart on the right.
  engine::Node* content =
      Inside(panel, "Content", 1.5f * theme.padding, kButton.y + 2.5f * theme.padding,
             1.5f * theme.padding, kTitleBand + theme.padding);
  engine::Node* lines = Inside(content, "Lines", 0, 0, 0, 0);
  lines->GetComponent<engine::Rect>()->anchorMax.x = kLinesShare;
  lines->AddComponent<RowsLayout>();
  screen->viewsContainer = lines;
  screen->lineTemplate = BuildLine(panel);

  engine::Node* right = Inside(content, "ChartColumn", theme.padding, 0, 0, 0);
  right->GetComponent<engine::Rect>()->anchorMin.x = kLinesShare;
  engine::Node* caption = Inside(right, "Caption", 0, 0, 0, 0);
  caption->GetComponent<engine::Rect>()->anchorMin.y = 1;
  caption->GetComponent<engine::Rect>()->offsetMin.y = -44;
  Text(caption, Localization::GetText("ProgressDayEnd_chart"), theme.fontNormal, theme.textDim)
      ->wrap = false;
  engine::Node* chartNode = Inside(right, "Chart", 0, 0, 0, 56);
  Panel(Fill(chartNode, "Back"), Darker(theme.panel, 0.85f), theme.cornerRadius);
  screen->chart = ProgressDayChart::Build(Fill(chartNode, "Inner", theme.padding / 2));

  // The buttons: the history (secondary) and the next day (primary).
  const float x = kButton.x / 2 + theme.spacing * 2;
  engine::Node* historyNode =
      Place(panel, "History", {0.5f, 0}, {-x, theme.padding * 1.25f}, kButton, {0.5f, 0});
  engine::Label* historyCaption = nullptr;
  screen->historyButton = MakeButton(
      historyNode, Localization::GetText("ProgressDayEnd_history"), theme.secondary,
      [screen] { screen->HistoryClicked(); }, &historyCaption);
  historyCaption->color = theme.text;
  engine::Node* nextNode =
      Place(panel, "Next", {0.5f, 0}, {x, theme.padding * 1.25f}, kButton, {0.5f, 0});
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
  // Back goes on to the next day, as the main button does (not while the video plays).
  engine::BackHandler::Add(canvas, [screen] { screen->ButtonClicked(); });
  return screen;
}
