// The layouts of the order dialogs, in the business dialogs' look: the client on the left (the
// portrait, then what the order is worth and how hard it is), the car and the client's words
// on the right, the buttons along the bottom; and the job's payment with its stars.
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BackHandler.h"
#include "rooms/business/BusinessBuild.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/JobResultScreen.h"
#include "rooms/orders/MissionInfoScreen.h"
#include "rooms/orders/OrderWidgets.h"
#include "rooms/orders/OrdersBuild.h"
#include "rooms/ui/PriceView.h"
#include "rooms/ui/ShellWidgets.h"
#include "rooms/ui/UiIcons.h"
#include "rooms/workshop/CarRenderer.h"
#include "rules/text/Localization.h"
#include "rules/text/LocalizationValues.h"

using namespace shell_widgets;
using namespace business_widgets;

namespace {

// Shared by the order offer and the job offer, so both dialogs keep the same columns and button
// row; the payment dialog passes its own size, 1100 by 760.
constexpr glm::vec2 kOrderPanel{1680, 960};
// The words panel and the payment dialog's rows count their bottom offsets from this height too,
// so a change here moves them along with the buttons.
constexpr float kButtonHeight = 112;
// The left column's share of the panel.
constexpr float kLeft = 0.3f;

// The client's portrait in a framed square at the top of the left column.
engine::Image* Portrait(engine::Node* panel) {
  const engine::Theme& theme = Theme();
  // The inset facing the right column is only half the padding; the right column's panels add the
  // other half, so the gap between the columns comes to one whole padding.
  engine::Node* frame = Span(panel, "Client", {0, 0.5f}, {kLeft, 1}, {theme.padding, 0},
                             {-theme.padding / 2, -(kTitleBand + theme.padding)});
  Panel(frame, theme.panelLight, theme.cornerRadius);
  auto* image = Fill(frame, "Portrait", 8)->AddComponent<engine::Image>();
  // Keeps a picture that isn't square from being stretched to the frame.
  image->preserveAspect = true;
  return image;
}

// A fact of the left column: its caption above, its value below; `top` and `bottom` are
// fractions of the column's lower half.
engine::Node* Fact(engine::Node* panel, const std::string& name, float top, float bottom,
                   const std::string& caption) {
  const engine::Theme& theme = Theme();
  // `top` and `bottom` run downwards from the middle of the panel while anchors run upwards, hence
  // the flip. For 0.33 and 0.66 the row lies between 0.5 * 0.34 = 0.17 and 0.5 * 0.67 = 0.335 of
  // the panel's height. `top` must be the smaller of the two.
  engine::Node* node = Span(panel, name, {0, 0.5f * (1 - bottom)}, {kLeft, 0.5f * (1 - top)},
                            {theme.padding, 0}, {-theme.padding / 2, -theme.spacing});
  Words(Span(node, "Caption", {0, 0.55f}, {1, 1}), caption, theme.fontSmall, theme.textDim,
        engine::HAlign::Left);
  // The caller gets the value's node, not the whole row, and puts its own label or price into it.
  return Span(node, "Value", {0, 0}, {1, 0.55f});
}

// The car as the renderer draws it, at the top of the right column.
engine::Image* CarPicture(engine::Node* panel, CarRenderer* renderer) {
  const engine::Theme& theme = Theme();
  // The lower edge at 0.47 is also the upper edge of the client's words, so the two numbers have
  // to change together.
  engine::Node* view = Span(panel, "View", {kLeft, 0.47f}, {1, 1}, {theme.padding / 2, 0},
                            {-theme.padding, -(kTitleBand + theme.padding)});
  Panel(view, {0.33f, 0.36f, 0.41f, 1}, theme.cornerRadius);
  auto* image = Fill(view, "Car", 6)->AddComponent<engine::Image>();
  image->preserveAspect = true;
  // The target is read once, while building. Without a renderer, or with one whose camera isn't
  // set yet, the image is returned with no target and the grey panel shows behind it.
  if (renderer && renderer->rendererCamera) image->renderTarget = renderer->rendererCamera->target;
  return image;
}

// The client's words under the picture, as a speech panel.
engine::Label* ClientWords(engine::Node* panel) {
  const engine::Theme& theme = Theme();
  // The bottom offset is the button row's own lower padding, its height and one more padding,
  // which leaves a gap of one padding between the words and the buttons.
  engine::Node* speech = Span(panel, "Words", {kLeft, 0}, {1, 0.47f},
                              {theme.padding / 2, kButtonHeight + 2 * theme.padding},
                              {-theme.padding, -theme.spacing});
  Panel(speech, theme.panelLight, theme.cornerRadius);
  engine::Label* label = Words(Fill(speech, "Text", theme.padding), "", theme.fontNormal,
                               theme.text, engine::HAlign::Left);
  label->vAlign = engine::VAlign::Top;
  return label;
}

// A button along the bottom of the right column, between fractions of the column.
engine::Button* BottomButton(engine::Node* panel, const std::string& name, float from, float to,
                             const engine::Color& color, std::function<void()> onClick,
                             engine::Label** label) {
  const engine::Theme& theme = Theme();
  // Turns a fraction of the right column into one of the whole panel: `from` 0.5 gives 0.3 + 0.7 *
  // 0.5 = 0.65, and `to` 1 gives 1.
  const float x0 = kLeft + (1 - kLeft) * from;
  const float x1 = kLeft + (1 - kLeft) * to;
  // Half a padding on each side makes a whole one between neighbours whose fractions meet. Both
  // anchors sit on the bottom edge, so the height comes from the offsets alone and doesn't grow
  // with the panel.
  engine::Node* node = Span(panel, name, {x0, 0}, {x1, 0}, {theme.padding / 2, theme.padding},
                            {-theme.padding / 2, theme.padding + kButtonHeight});
  engine::Button* button = MakeButton(node, "", color, std::move(onClick), label);
  // Has to follow MakeButton, which fills in `label`. A background whose red, green and blue add
  // up to less than 1.8 counts as dark and gets the theme's text colour: 0.2 + 0.4 + 0.6 = 1.2
  // does, while 0.9 + 0.7 + 0.3 = 1.9 keeps the colour the label came with. Callers that pass no
  // label skip this.
  if (label && *label && color.r + color.g + color.b < 1.8f) (*label)->color = theme.text;
  return button;
}

// A bottom button with an icon in place of words; it passes no label, so the text colour step is
// skipped.
engine::Button* Arrow(engine::Node* panel, const std::string& name, float from, float to,
                      std::shared_ptr<const engine::Picture> icon, std::function<void()> onClick) {
  const engine::Theme& theme = Theme();
  engine::Button* button =
      BottomButton(panel, name, from, to, theme.panelLight, std::move(onClick), nullptr);
  // The same colour at about a third of its opacity, so an arrow that can't be used fades but
  // keeps its place in the row.
  button->disabledColor = {theme.panelLight.r, theme.panelLight.g, theme.panelLight.b, 0.35f};
  engine::Node* iconNode = Place(button->GetNode(), "Icon", {0.5f, 0.5f}, {0, 0}, {72, 72});
  iconNode->AddComponent<engine::Image>()->picture = std::move(icon);
  return button;
}

// Lays the dialog out and hands the screen each widget it has to fill; the texts left empty here
// are the ones that depend on the order shown.
MissionInfoScreen* BuildMissionInfo(engine::Scene& scene, CarRenderer* renderer) {
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "MissionInfoScreen", Orders::kDialogs, kOrderPanel);
  auto* screen = frame.canvas->GetNode()->AddComponent<MissionInfoScreen>();
  screen->canvas = frame.canvas;
  screen->titleLabel = frame.title;
  screen->iconView = Portrait(frame.panel);
  // Difficulty and fee take the upper two thirds of the column's lower half; the last third, below
  // 0.17 of the panel's height, stays empty.
  screen->difficultyLabel =
      Words(Fact(frame.panel, "Difficulty", 0.0f, 0.33f, Localization::GetText("Order_difficulty")),
            "", theme.fontLarge, theme.text, engine::HAlign::Left, true);
  // Anchor and pivot are both at the middle of the left edge, so the price starts flush with its
  // caption whatever width it is given.
  screen->fee =
      MakePrice(Place(Fact(frame.panel, "Fee", 0.33f, 0.66f, Localization::GetText("Order_fee")),
                      "Amount", {0, 0.5f}, {0, 0}, {360, 80}, {0, 0.5f}),
                theme.fontTitle, true);
  screen->fee->amount->minFontSize = theme.minFontSize;
  screen->carView = CarPicture(frame.panel, renderer);
  screen->descrLabel = ClientWords(frame.panel);
  // Yes takes the right half of the column and No the left; the halves meet at 0.5, so both must
  // change if one is widened.
  screen->yesButton = BottomButton(
      frame.panel, "Yes", 0.5f, 1.0f, theme.buttonNormal, [screen] { screen->YesButtonClicked(); },
      &screen->yesLabel);
  screen->noButton = BottomButton(
      frame.panel, "No", 0.0f, 0.5f, theme.secondary, [screen] { screen->NoButtonClicked(); },
      &screen->noLabel);
  // Goes through the screen's own Back instead of either button's handler, so the screen decides
  // what leaving the dialog means.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->Back(); });
  return screen;
}

// The left column is fuller than the mission's: under the portrait, condition takes the panel from
// 0.5 down to 0.25, the fee from there to 0.125 and the time the rest, with no space left over.
JobInfoScreen* BuildJobInfo(engine::Scene& scene, CarRenderer* renderer) {
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "JobInfoScreen", Orders::kDialogs, kOrderPanel);
  auto* screen = frame.canvas->GetNode()->AddComponent<JobInfoScreen>();
  screen->canvas = frame.canvas;
  screen->titleLabel = frame.title;
  screen->clientView = Portrait(frame.panel);
  screen->goodMat = theme.success;
  screen->badMat = theme.danger;
  // The wear of each part group: a row per group, its name beside a bar from green (perfect)
  // to red (junk).
  engine::Node* condition = Span(frame.panel, "Condition", {0, 0.25f}, {kLeft, 0.5f},
                                 {theme.padding, 0}, {-theme.padding / 2, -theme.spacing});
  Words(Span(condition, "Caption", {0, 0.76f}, {1, 1}), Localization::GetText("Order_condition"),
        theme.fontSmall, theme.textDim, engine::HAlign::Left);
  engine::Node* wear = Span(condition, "Value", {0, 0}, {1, 0.76f});
  for (int i = 0; i < 3; ++i) {
    // Rows are counted from the top: group 0 spans 2/3 to 1, group 1 spans 1/3 to 2/3 and group 2
    // spans 0 to 1/3.
    const float y1 = 1.0f - static_cast<float>(i) / 3;
    engine::Node* row = Span(wear, "Group" + std::to_string(i), {0, y1 - 1.0f / 3}, {1, y1},
                             {0, theme.spacing / 4}, {0, -theme.spacing / 4});
    // The caption's key is built from the row's index, so a further row also needs its own
    // "Workshop_group_" text.
    Words(Span(row, "Text", {0, 0}, {0.62f, 1}),
          Localization::GetText("Workshop_group_" + std::to_string(i)), theme.fontSmall, theme.text,
          engine::HAlign::Left);
    engine::Node* bar = Span(row, "Bar", {0.62f, 0.15f}, {1, 0.85f});
    // The position in `conditionViews` is the group's number, so the bars must be added in this
    // order. They start in the good colour.
    screen->conditionViews.push_back(Panel(bar, theme.success, theme.cornerRadius));
  }
  screen->fee =
      MakePrice(Place(Fact(frame.panel, "Fee", 0.5f, 0.75f, Localization::GetText("Order_fee")),
                      "Amount", {0, 0.5f}, {0, 0}, {360, 80}, {0, 0.5f}),
                theme.fontTitle, true);
  screen->fee->amount->minFontSize = theme.minFontSize;
  screen->timeLabel =
      Words(Fact(frame.panel, "Time", 0.75f, 1.0f, Localization::GetText("Order_time")), "",
            theme.fontLarge, theme.text, engine::HAlign::Left, true);
  screen->carView = CarPicture(frame.panel, renderer);
  screen->descrLabel = ClientWords(frame.panel);
  // The four buttons share the row at 0, 0.14, 0.5, 0.86 and 1 of the column. Each one ends where
  // the next begins, so moving one edge means changing two calls.
  screen->prevButton = Arrow(frame.panel, "Prev", 0.0f, 0.14f, ui_icons::ArrowLeft(),
                             [screen] { screen->PrevButtonClicked(); });
  // Only the label is kept, not the button: the screen can change the words here and on the right,
  // while the two arrows are handed over whole.
  BottomButton(
      frame.panel, "Left", 0.14f, 0.5f, theme.secondary, [screen] { screen->LeftButtonClicked(); },
      &screen->leftLabel);
  BottomButton(
      frame.panel, "Right", 0.5f, 0.86f, theme.buttonNormal,
      [screen] { screen->RightButtonClicked(); }, &screen->rightLabel);
  screen->nextButton = Arrow(frame.panel, "Next", 0.86f, 1.0f, ui_icons::ArrowRight(),
                             [screen] { screen->NextButtonClicked(); });
  // Back closes the offers as their close button does; a job in progress stays as it is.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->Hide(); });
  return screen;
}

// The title is the same for every job, so it is set here once, unlike in the two offer dialogs,
// where the screen receives the title's label.
JobResultScreen* BuildJobResult(engine::Scene& scene) {
  const engine::Theme& theme = Theme();
  Frame frame = MakeFrame(scene, "JobResultScreen", Orders::kDialogs, {1100, 760});
  auto* screen = frame.canvas->GetNode()->AddComponent<JobResultScreen>();
  screen->canvas = frame.canvas;
  frame.title->SetText(Localization::GetText("JobResult_title"));
  screen->showMat = theme.premium;
  screen->hideMat = theme.sliderTrack;
  // Five stars across the top, the words under them, then experience, time and fee.
  engine::Node* stars = Span(frame.panel, "Stars", {0, 1}, {1, 1}, {0, -(kTitleBand + 150)},
                             {0, -(kTitleBand + theme.padding)});
  for (int i = 0; i < 5; ++i) {
    // Centres the row on the middle star: the offsets are -260, -130, 0, 130 and 260, and stars
    // 116 wide leave gaps of 14.
    engine::Node* star = Place(stars, "Star" + std::to_string(i), {0.5f, 0.5f},
                               {(static_cast<float>(i) - 2) * 130, 0}, {116, 116});
    auto* image = star->AddComponent<engine::Image>();
    image->picture = order_widgets::Star();
    // The same colour as `hideMat`, so each star starts out as not earned.
    image->color = theme.sliderTrack;
    screen->stars.push_back(image);
  }
  // The upper edge is 10 below the stars' band. The lower edge is 150 above the button height, and
  // the results row reaches 90 plus two paddings above it, so the words clear the row while the
  // padding is at most 30.
  engine::Node* words =
      Span(frame.panel, "Descr", {0, 0}, {1, 1}, {2 * theme.padding, kButtonHeight + 150},
           {-2 * theme.padding, -(kTitleBand + 160)});
  screen->desrLabel = Words(words, "", theme.fontLarge, theme.text);
  // Anchored to the bottom edge only, which fixes the row's height at 90.
  engine::Node* row = Span(frame.panel, "Results", {0, 0}, {1, 0},
                           {2 * theme.padding, kButtonHeight + 2 * theme.padding},
                           {-2 * theme.padding, kButtonHeight + 2 * theme.padding + 90});
  screen->expLabel = Words(Span(row, "Exp", {0, 0}, {0.3f, 1}), "", theme.fontLarge, theme.accent,
                           engine::HAlign::Left, true);
  screen->timeLabel = Words(Span(row, "Time", {0.3f, 0}, {0.65f, 1}), "", theme.fontLarge,
                            theme.text, engine::HAlign::Center);
  // Pinned by its right edge, so the fee lines up with the end of the row; the time stops at 0.65
  // to leave it room.
  screen->fee =
      MakePrice(Place(row, "Fee", {1, 0.5f}, {0, 0}, {300, 80}, {1, 0.5f}), theme.fontTitle, true);
  screen->fee->amount->minFontSize = theme.minFontSize;
  engine::Node* ok =
      Place(frame.panel, "Ok", {0.5f, 0}, {0, theme.padding}, {420, kButtonHeight}, {0.5f, 0});
  MakeButton(ok, LocalizationValues::LabelGreat(), theme.buttonNormal,
             [screen] { screen->OkButtonClicked(); });
  // The payment has a single way on, so Back does the same as the button.
  engine::BackHandler::Add(frame.canvas, [screen] { screen->OkButtonClicked(); });
  return screen;
}

}  // namespace

// `orders` only has its three dialog pointers filled here. `carRenderer` may be null: the dialogs
// are still built, just without the car's picture.
void BuildOrderDialogs(engine::Scene& scene, const Shell&, CarRenderer* carRenderer,
                       Orders& orders) {
  orders.missionInfoScreen = BuildMissionInfo(scene, carRenderer);
  orders.jobInfoScreen = BuildJobInfo(scene, carRenderer);
  orders.jobResultScreen = BuildJobResult(scene);
  // The job screen also keeps the renderer itself, while the mission screen is given only the
  // image that shows its target.
  orders.jobInfoScreen->carRenderer = carRenderer;
}
