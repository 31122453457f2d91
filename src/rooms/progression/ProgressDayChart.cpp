#include "rooms/progression/ProgressDayChart.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/TextFormat.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Theme.h"
#include "rules/text/Localization.h"

namespace {

constexpr float kNames = 72;  // height of the names under the bars: two lines of small text
// Columns take a quarter of the width at most, so one or two bars stay slim and centred.
constexpr size_t kMinSlots = 4;
// With more columns than this the names take turns on two lines, each as wide as two columns,
// so long names keep a readable size in narrow columns.
constexpr size_t kOneRowNames = 4;

engine::Node* Child(engine::Node* parent, const std::string& name) {
  engine::Node* node = parent->CreateChild(name);
  node->AddComponent<engine::Rect>();
  return node;
}

engine::Label* AddLabel(engine::Node* node, float size, const engine::Color& color) {
  auto* label = node->AddComponent<engine::Label>();
  label->fontSize = size;
  label->color = color;
  label->shrinkToFit = true;
  label->wrap = false;
  return label;
}

// The rect spans fractions [x0, x1] x [y0, y1] of its parent, widened by the offsets.
void Span(engine::Node* node, float x0, float y0, float x1, float y1, glm::vec2 offsetMin = {},
          glm::vec2 offsetMax = {}) {
  auto* rect = node->GetComponent<engine::Rect>();
  rect->anchorMin = {x0, y0};
  rect->anchorMax = {x1, y1};
  rect->offsetMin = offsetMin;
  rect->offsetMax = offsetMax;
}

}  // namespace

ProgressDayChart* ProgressDayChart::Build(engine::Node* node) {
  const engine::Theme& theme = engine::Theme::Default();
  auto* chart = node->AddComponent<ProgressDayChart>();
  chart->gain = theme.gain;
  chart->loss = theme.loss;
  chart->zero = theme.textDim;

  // The bars' area: between the names and the room for the values.
  chart->plot = Child(node, "Plot");
  Span(chart->plot, 0, 0, 1, 1, {0, kNames + chart->labelSpace}, {0, -chart->labelSpace});
  engine::Node* zero = Child(chart->plot, "Zero");
  chart->zeroLine = zero->AddComponent<engine::Image>();
  chart->zeroLine->color = theme.textDim;

  // One column per statistic type that can be booked.
  for (int i = 0; i < static_cast<int>(Progress::StatType::Total); ++i) {
    Column column;
    column.node = Child(node, "Column" + std::to_string(i));
    engine::Node* area = Child(column.node, "Area");
    Span(area, 0, 0, 1, 1, {0, kNames + chart->labelSpace}, {0, -chart->labelSpace});
    column.bar = Child(area, "Bar")->AddComponent<engine::Image>();
    column.bar->cornerRadius = 6;
    column.value = AddLabel(Child(area, "Value"), theme.fontSmall, theme.text);
    column.value->bold = true;
    engine::Node* name = Child(column.node, "Name");
    column.name = AddLabel(name, theme.fontSmall, theme.textDim);
    // Shrinks to fit a narrow column, but never below the smallest text the interface allows.
    column.name->minFontSize = theme.minFontSize;
    column.name->wrap = true;
    column.name->vAlign = engine::VAlign::Top;
    column.node->SetActive(false);
    chart->columns.push_back(column);
  }

  engine::Node* empty = Child(node, "Empty");
  Span(empty, 0, 0, 1, 1);
  chart->emptyLabel = AddLabel(empty, theme.fontNormal, theme.textDim);
  chart->emptyLabel->minFontSize = theme.minFontSize;
  chart->emptyLabel->wrap = true;
  chart->emptyLabel->text = Localization::GetText("ProgressDayEnd_empty");
  return chart;
}

void ProgressDayChart::Show(const std::vector<ProgressStat>& stats) {
  // The statistics without the sum line, as many as there are columns.
  size_t n = 0;
  int64_t most = 0;   // the largest gain
  int64_t least = 0;  // the largest loss, as a positive number
  for (const ProgressStat& stat : stats) {
    if (stat.type == Progress::StatType::Total || n >= columns.size()) continue;
    most = std::max<int64_t>(most, stat.value);
    least = std::max<int64_t>(least, -static_cast<int64_t>(stat.value));
    ++n;
  }
  shown_ = n;
  if (emptyLabel) emptyLabel->GetNode()->SetActive(n == 0);
  if (zeroLine) zeroLine->GetNode()->SetActive(n > 0);
  // The zero line splits the height in the ratio of the largest gain to the largest loss.
  const double span = std::max<int64_t>(most + least, 1);
  const float base = static_cast<float>(static_cast<double>(least) / span);
  if (zeroLine) Span(zeroLine->GetNode(), 0, base, 1, base, {0, -1.5f}, {0, 1.5f});

  const size_t slots = std::max(n, kMinSlots);
  const float slot = 1.0f / static_cast<float>(slots);
  const float left = 0.5f - slot * static_cast<float>(n) * 0.5f;
  size_t i = 0;
  for (const ProgressStat& stat : stats) {
    if (stat.type == Progress::StatType::Total || i >= n) continue;
    Column& column = columns[i];
    const float x0 = left + slot * static_cast<float>(i);
    Span(column.node, x0, 0, x0 + slot, 1);
    column.node->SetActive(true);

    const float height = static_cast<float>(std::abs(static_cast<double>(stat.value)) / span);
    const bool up = stat.value >= 0;
    const float y0 = up ? base : base - height;
    const float y1 = up ? base + height : base;
    // A bar at least 3 units tall, so even a small sum shows where it goes.
    Span(column.bar->GetNode(), 0.2f, y0, 0.8f, y1, {0, up ? 0.0f : -3.0f}, {0, up ? 3.0f : 0.0f});
    const engine::Color& color = stat.value > 0 ? gain : stat.value < 0 ? loss : zero;
    column.bar->color = color;
    column.value->color = color;
    column.value->SetText(engine::FormatText("{0:+#;-#;0}", {stat.value}));
    if (up)
      Span(column.value->GetNode(), 0, y1, 1, y1, {-8, 6}, {8, labelSpace});
    else
      Span(column.value->GetNode(), 0, y0, 1, y0, {-8, -labelSpace}, {8, -6});
    column.name->SetText(Progress::GetStatText(stat.type));
    column.name->hAlign = engine::HAlign::Center;
    if (n <= kOneRowNames) {
      column.name->wrap = true;
      Span(column.name->GetNode(), 0, 0, 1, 0, {-4, 0}, {4, kNames});
    } else {
      // Two columns wide, centred on its own; the outer ones keep inside the chart instead.
      const bool upper = i % 2 == 0;
      float from = -0.5f;
      if (i == 0) {
        from = 0.0f;
        column.name->hAlign = engine::HAlign::Left;
      } else if (i + 1 == n) {
        from = -1.0f;
        column.name->hAlign = engine::HAlign::Right;
      }
      column.name->wrap = false;
      Span(column.name->GetNode(), from, 0, from + 2.0f, 0, {0, upper ? kNames / 2 : 0.0f},
           {0, upper ? kNames : kNames / 2});
    }
    ++i;
  }
  for (size_t k = n; k < columns.size(); ++k)
    columns[k].node->SetActive(false);
}
