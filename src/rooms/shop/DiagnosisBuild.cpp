// The diagnosis's layout: the panel down the right with the group tabs; before the diagnosis
// the offer of the video (what it shows, why the button is off) with the video button at the
// foot; after it the variant browser, the list of parts and, at the foot, the count of missing,
// worn and perfect parts; the close button at the foot's left.
#include "engine/scene/Node.h"
#include "rooms/shop/AssemblyPartView.h"
#include "rooms/shop/CarConditionScreen.h"
#include "rooms/shop/ShopBuild.h"
#include "rooms/shop/ShopWidgets.h"
#include "rooms/ui/ConditionIcons.h"
#include "rooms/ui/Shell.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rules/records/CarPartCondition.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace shop_widgets;

namespace {

constexpr float kLine = 80;
constexpr float kIcon = 58;
constexpr float kState = 190;  // the state's column on the right of a line

// A mark: the icon of a state with its word.
engine::Node* Mark(engine::Node* line, const std::string& name, CarPartCondition::Type icon,
                   const std::string& text) {
  const engine::Theme& theme = Theme();
  engine::Node* mark = Place(line, name, {1, 0.5f}, {-12, 0}, {kState, kLine - 8}, {1, 0.5f});
  Place(mark, "Icon", {0, 0.5f}, {0, 0}, {kIcon, kIcon}, {0, 0.5f})
      ->AddComponent<engine::Image>()
      ->picture = condition_icons::Icon(icon);
  engine::Label* label = Text(Inside(mark, "Text", kIcon + 10, 0, 0, 0), text, theme.fontSmall,
                              theme.text, engine::HAlign::Left);
  label->bold = true;
  label->wrap = false;
  label->minFontSize = theme.minFontSize;
  return mark;
}

AssemblyPartView* Line(engine::Node* container, int index) {
  const engine::Theme& theme = Theme();
  engine::Node* line = Place(container, "DiagnosisPart" + std::to_string(index), {0, 1}, {0, 0},
                             {600, kLine}, {0, 1});
  Panel(line, theme.panelLight, theme.cornerRadius);
  auto* view = line->AddComponent<AssemblyPartView>();
  // Long names take two lines.
  view->titleLabel = Text(Inside(line, "Title", 20, 4, kState + 20, 4), "", theme.fontNormal,
                          theme.text, engine::HAlign::Left);
  view->titleLabel->minFontSize = theme.minFontSize;
  view->repaired = Mark(line, "Perfect", CarPartCondition::Type::Good,
                        Localization::GetText("Diagnosis_perfect"));
  view->missing = Mark(line, "Missing", CarPartCondition::Type::Missing,
                       Localization::GetText("Diagnosis_missing"));
  engine::Node* worn = Place(line, "Worn", {1, 0.5f}, {-12, 0}, {kState, kLine - 8}, {1, 0.5f});
  view->wornIcon = Place(worn, "Icon", {0, 0.5f}, {0, 0}, {kIcon, kIcon}, {0, 0.5f})
                       ->AddComponent<engine::Image>();
  view->conditionLabel = Text(Inside(worn, "Percent", kIcon + 10, 0, 0, 0), "", theme.fontNormal,
                              theme.text, engine::HAlign::Left);
  view->conditionLabel->bold = true;
  view->conditionLabel->wrap = false;
  line->SetActive(false);
  return view;
}

// A triangle pointing right in a circle: the video's play mark.
engine::Color PlayShape(glm::vec2 p) {
  const float r = glm::length(p - glm::vec2(0.5f));
  if (r > 0.5f) return {0, 0, 0, 0};
  const bool triangle = p.x > 0.36f && p.x < 0.72f && std::abs(p.y - 0.5f) < (0.72f - p.x) * 0.62f;
  return triangle ? engine::Color{0.98f, 0.66f, 0.15f, 1} : engine::Color{0.10f, 0.10f, 0.12f, 1};
}

}  // namespace

CarConditionScreen* BuildCarConditionScreen(engine::Scene& scene, const Shell& shell) {
  const engine::Theme& theme = Theme();
  engine::Canvas* canvas = MakeCanvas(scene, "CarConditionScreen", kOrder);
  engine::Node* root = canvas->GetNode();
  auto* screen = root->AddComponent<CarConditionScreen>();
  screen->canvas = canvas;
  screen->partViewTemplate = Line;

  engine::Node* panel = SidePanel(root, "DiagnosisPanel", shell.hud);
  panel->GetComponent<engine::Image>()->acceptsInput = true;
  screen->toggles =
      Tabs(panel, "GroupTab",
           {Localization::GetText("Workshop_group_0"), Localization::GetText("Workshop_group_1"),
            Localization::GetText("Workshop_group_2")},
           [screen](int i) { screen->CategoryClicked(i); });
  const float top = kTabHeight + kPad;
  // The foot: the close button left; the video button (before) or the count (after) right.
  const float foot = kButtonHeight + 2 * kPad;

  // Before the diagnosis: what it shows, the video, why the video cannot be had now.
  engine::Node* diag = Inside(panel, "Offer", kPad, foot, kPad, top);
  screen->diagItem = diag;
  engine::Node* title = Place(diag, "Title", {0, 1}, {0, 0}, {kPanelWidth - 2 * kPad, 60}, {0, 1});
  engine::Label* titleLabel = Text(title, Localization::GetText("Diagnosis_title"), theme.fontLarge,
                                   theme.text, engine::HAlign::Left);
  titleLabel->bold = true;
  titleLabel->wrap = false;
  engine::Node* descr = Inside(diag, "Descr", 0, 92, 0, 64);
  engine::Label* descrLabel = Text(descr, Localization::GetText("Diagnosis_descr"),
                                   theme.fontNormal, theme.textDim, engine::HAlign::Left);
  descrLabel->vAlign = engine::VAlign::Top;
  descrLabel->minFontSize = theme.minFontSize;
  engine::Node* reason =
      Place(diag, "Reason", {0.5f, 0}, {0, 0}, {kPanelWidth - 2 * kPad, 88}, {0.5f, 0});
  screen->videoReasonLabel = Text(reason, "", theme.fontSmall, theme.text, engine::HAlign::Left);
  screen->videoReasonLabel->minFontSize = theme.minFontSize;
  screen->videoButton = CaptionButton(
      panel, "VideoButton", Localization::GetText("Diagnosis_video"), {1, 0}, {-kPad, kPad},
      {kHalf, kButtonHeight}, {1, 0}, theme.buttonNormal,
      [screen] { screen->VideoButtonClicked(); }, theme.fontLarge);
  CaptionOf(screen->videoButton)->GetNode()->GetComponent<engine::Rect>()->offsetMin.x = 96;
  Place(screen->videoButton->GetNode(), "Play", {0, 0.5f}, {16, 0}, {76, 76}, {0, 0.5f})
      ->AddComponent<engine::Image>()
      ->picture = ui_icons::Painted("video_play", PlayShape);

  // After it: the variant browser and the list; the count at the foot.
  engine::Node* parts = Inside(panel, "Diagnosis", 0, foot, 0, top);
  screen->partsItem = parts;
  engine::Node* browser =
      Place(parts, "Variant", {0.5f, 1}, {0, 0}, {kPanelWidth - kPad, kButtonHeight}, {0.5f, 1});
  screen->templateItem = browser;
  screen->prevTemplateButton = CaptionButton(
      browser, "PrevTemplate", "<", {0, 0.5f}, {0, 0}, {112, 112}, {0, 0.5f}, theme.secondary,
      [screen] { screen->PrevTemplate(); }, theme.fontTitle);
  screen->nextTemplateButton = CaptionButton(
      browser, "NextTemplate", ">", {1, 0.5f}, {0, 0}, {112, 112}, {1, 0.5f}, theme.secondary,
      [screen] { screen->NextTemplate(); }, theme.fontTitle);
  screen->templateLabel =
      Text(Inside(browser, "Title", 128, 0, 128, 0), "", theme.fontNormal, theme.text);
  screen->templateLabel->bold = true;
  screen->templateLabel->minFontSize = theme.minFontSize;
  screen->scroll = List(parts, "Parts", 0, kButtonHeight + kPad * 0.5f);
  screen->container = screen->scroll->content->GetNode();
  engine::Node* summary =
      Place(parts, "Summary", {1, 0}, {-kPad, kPad - foot}, {kHalf, kButtonHeight}, {1, 0});
  screen->summaryLabel = Text(summary, "", theme.fontSmall, theme.textDim, engine::HAlign::Right);
  screen->summaryLabel->minFontSize = theme.minFontSize;

  CaptionButton(
      panel, "CloseButton", LocalizationValues::LabelClose(), {0, 0}, {kPad, kPad},
      {kHalf, kButtonHeight}, {0, 0}, theme.secondary, [screen] { screen->CloseClicked(); },
      theme.fontLarge);
  return screen;
}
