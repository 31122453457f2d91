#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Draggable.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"

namespace engine {
namespace {

using test::UiFixture;

// A touch area in the manner of a room's: it takes presses, reports drags of its own pointer
// and taps of presses that were never dragged; a new finger takes over the press.
class TouchArea : public Widget,
                  public IPointerDownHandler,
                  public IDragHandler,
                  public IPointerUpHandler {
 public:
  TouchArea() { acceptsInput = true; }
  std::vector<std::string> log;
  int pointerId = -1;
  bool dragged = false;

  void OnPointerDown(const PointerEvent& e) override {
    pointerId = e.pointerId;
    dragged = false;
    log.push_back("down" + std::to_string(e.pointerId));
  }
  void OnDrag(const PointerEvent& e) override {
    if (e.pointerId != pointerId) return;
    dragged = true;
    log.push_back("drag" + std::to_string(e.pointerId) + ":" +
                  std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnPointerUp(const PointerEvent& e) override {
    if (e.pointerId != pointerId) return;
    if (!dragged) log.push_back("tap" + std::to_string(e.pointerId));
  }
};

TEST_F(UiFixture, PressesGoToTheTopmostWidgetThatTakesInput) {
  int under = 0, over = 0, onTopCanvas = 0;
  Canvas* low = MakeCanvas("low", 0);
  Canvas* high = MakeCanvas("high", 1);
  MakeButton(low->GetNode(), "under", {0, 0}, {400, 400}, &under);
  MakeButton(low->GetNode(), "over", {100, 100}, {100, 100}, &over);  // later sibling: on top
  Tap({150, 150});
  Tap({50, 50});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);

  // An image that does not take input is see-through for presses; one that does is a cover.
  Node* decor = MakeBox(high->GetNode(), "decor", {0, 0}, {1920, 1080});
  auto* decorImage = decor->AddComponent<Image>();
  Tap({150, 150});
  EXPECT_EQ(over, 2);
  decorImage->acceptsInput = true;
  Tap({150, 150});
  EXPECT_EQ(over, 2);
  // A hidden canvas takes nothing.
  high->Hide();
  Tap({150, 150});
  EXPECT_EQ(over, 3);
  (void)onTopCanvas;
}

TEST_F(UiFixture, GroupsLetPressesThroughOrMakeButtonsUnpressable) {
  int back = 0, front = 0;
  Canvas* canvas = MakeCanvas("c");
  MakeButton(canvas->GetNode(), "back", {0, 0}, {300, 300}, &back);
  Node* panel = MakeBox(canvas->GetNode(), "panel", {0, 0}, {300, 300});
  auto* group = panel->AddComponent<Group>();
  Button* frontButton = MakeButton(panel, "front", {0, 0}, {300, 300}, &front);

  Tap({10, 10});
  EXPECT_EQ(front, 1);
  group->blocksInput = false;  // the panel is see-through for presses
  Tap({10, 10});
  EXPECT_EQ(back, 1);
  EXPECT_EQ(front, 1);
  group->blocksInput = true;
  group->interactable = false;  // still takes the press, nothing reacts
  Tap({10, 10});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 1);
  loop.Frame(0.016f);
  EXPECT_EQ(frontButton->target->color, frontButton->disabledColor);
  group->interactable = true;
  frontButton->SetInteractable(false);
  Tap({10, 10});
  EXPECT_EQ(front, 1);
}

TEST_F(UiFixture, AButtonClicksOnlyWhenReleasedOverItWithoutDragging) {
  int clicks = 0;
  Canvas* canvas = MakeCanvas("c");
  Button* b = MakeButton(canvas->GetNode(), "b", {100, 100}, {200, 100}, &clicks);
  ui.PointerDown(0, {150, 150});
  EXPECT_TRUE(b->Pressed());
  EXPECT_EQ(b->target->color, b->pressedColor);
  ui.PointerMove(0, {155, 150});  // within the drag threshold
  ui.PointerUp(0, {155, 150});
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(b->Pressed());

  ui.PointerDown(0, {150, 150});
  ui.PointerUp(0, {500, 500});  // released elsewhere
  EXPECT_EQ(clicks, 1);

  ui.PointerDown(0, {110, 150});
  ui.PointerMove(0, {250, 150});  // a drag, even back over the button
  ui.PointerUp(0, {250, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, DragsStartPastTheThresholdAndANewFingerTakesOverTheTouchArea) {
  Canvas* canvas = MakeCanvas("room");
  Node* pad = scene->CreateNode("touch", canvas->GetNode());
  pad->AddComponent<Rect>();  // the whole screen
  auto* image = pad->AddComponent<Image>();
  image->color = Color{0, 0, 0, 0};
  auto* area = pad->AddComponent<TouchArea>();

  // A short press and release is a tap wherever it ends within the threshold.
  ui.PointerDown(0, {500, 500});
  ui.PointerMove(0, {505, 500});
  ui.PointerUp(0, {505, 500});
  EXPECT_EQ(area->log, (std::vector<std::string>{"down0", "tap0"}));

  // Past the threshold: drag reports with the movement since the last report, never a tap.
  area->log.clear();
  ui.PointerDown(0, {500, 500});
  ui.PointerMove(0, {505, 500});
  ui.PointerMove(0, {520, 500});
  ui.PointerMove(0, {521, 500});
  ui.PointerUp(0, {521, 500});
  EXPECT_EQ(area->log, (std::vector<std::string>{"down0", "drag0:15", "drag0:1"}));

  // Finger 1 presses, finger 2 presses and takes over; finger 1's reports are ignored then.
  area->log.clear();
  ui.PointerDown(1, {100, 100});
  ui.PointerDown(2, {900, 900});
  ui.PointerMove(1, {200, 100});
  ui.PointerMove(2, {950, 900});
  ui.PointerUp(1, {200, 100});
  ui.PointerUp(2, {950, 900});
  EXPECT_EQ(area->log, (std::vector<std::string>{"down1", "down2", "drag2:50"}));
}

TEST_F(UiFixture, AScrollListScrollsByDraggingEvenFromAnItemButton) {
  Canvas* canvas = MakeCanvas("c");
  Node* view = MakeBox(canvas->GetNode(), "list", {0, 0}, {400, 300});
  auto* list = view->AddComponent<ScrollList>();
  list->spacing = 10;
  list->inertia = false;
  Node* content = scene->CreateNode("content", view);
  list->content = content->AddComponent<Rect>();
  int clicks[10] = {};
  for (int i = 0; i < 10; ++i)
    MakeButton(content, "item", {0, 0}, {400, 90}, &clicks[i]);
  ui.Layout();
  EXPECT_FLOAT_EQ(list->ContentHeight(), 10 * 90 + 9 * 10);
  EXPECT_FLOAT_EQ(list->MaxScroll(), 990 - 300);
  // The first item is at the top of the view.
  const Rect* first = content->Child(0)->GetComponent<Rect>();
  EXPECT_FLOAT_EQ(first->CanvasBox().max.y, 300);

  // Press on the first item and drag up by 200: the list scrolls, the item does not click.
  ui.PointerDown(0, {200, 250});
  ui.PointerMove(0, {200, 300});
  ui.PointerMove(0, {200, 450});
  ui.PointerUp(0, {200, 450});
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 200);
  EXPECT_EQ(clicks[0], 0);
  ui.Layout();
  EXPECT_FLOAT_EQ(first->CanvasBox().max.y, 500);
  // Items scrolled out of the view cannot be pressed through it.
  Tap({200, 250});
  EXPECT_EQ(clicks[0], 0);
  EXPECT_EQ(clicks[2], 1) << "the third item's top is at 300 - 200 + 200 = 300";

  // It stops at the ends.
  ui.PointerDown(0, {200, 100});
  ui.PointerMove(0, {200, 1000});
  ui.PointerUp(0, {200, 1000});
  EXPECT_FLOAT_EQ(list->ScrollPosition(), list->MaxScroll());
  ui.PointerDown(0, {200, 250});
  ui.PointerMove(0, {200, -2000});
  ui.PointerUp(0, {200, -2000});
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 0);
}

TEST_F(UiFixture, AScrollListGlidesOnAfterAFlickAndSlowsDown) {
  Canvas* canvas = MakeCanvas("c");
  Node* view = MakeBox(canvas->GetNode(), "list", {0, 0}, {400, 300});
  auto* list = view->AddComponent<ScrollList>();
  Node* content = scene->CreateNode("content", view);
  list->content = content->AddComponent<Rect>();
  for (int i = 0; i < 40; ++i)
    MakeBox(content, "item", {0, 0}, {400, 90});
  loop.Frame(0.016f);
  ui.PointerDown(0, {200, 100});
  for (int i = 1; i <= 5; ++i) {
    ui.PointerMove(0, {200, 100.0f + 40 * i});
    loop.Frame(0.016f);
  }
  ui.PointerUp(0, {200, 300});
  const float released = list->ScrollPosition();
  loop.Frame(0.016f);
  const float v1 = list->Velocity();
  loop.Run(10, 0.016f);
  EXPECT_GT(list->ScrollPosition(), released);
  EXPECT_LT(list->Velocity(), v1);
  loop.Run(600, 0.016f);
  EXPECT_EQ(list->Velocity(), 0.0f);
}

TEST_F(UiFixture, SliderFollowsThePointerAndDraggableCardsReportTheirDrop) {
  Canvas* canvas = MakeCanvas("c");
  Node* sn = MakeBox(canvas->GetNode(), "slider", {100, 100}, {1000, 50});
  auto* slider = sn->AddComponent<Slider>();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  slider->fill = MakeBox(sn, "fill", {0, 0}, {0, 0})->GetComponent<Rect>();
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  ui.PointerDown(0, {400, 120});   // 30 %
  ui.PointerMove(0, {2000, 120});  // beyond the end
  ui.PointerUp(0, {2000, 120});
  EXPECT_EQ(values, (std::vector<float>{3, 10}));
  ui.Layout();
  EXPECT_FLOAT_EQ(slider->fill->CanvasBox().Width(), 1000);

  Node* target = MakeBox(canvas->GetNode(), "repairArea", {1500, 500}, {300, 300});
  Node* card = MakeBox(canvas->GetNode(), "card", {100, 500}, {200, 200});
  auto* drag = card->AddComponent<Draggable>();
  glm::vec2 dropped{-1};
  bool dropInTarget = false;
  drag->onEndDrag.Add([&](glm::vec2 p) {
    dropped = p;
    dropInTarget = target->GetComponent<Rect>()->ContainsScreenPoint(p);
    // While the report runs the card is where it was dropped.
    EXPECT_NEAR(card->GetComponent<Rect>()->ScreenBox().Center().x, 1650, 1e-3f);
  });
  ui.PointerDown(3, {150, 600});  // 50 left of the card's centre
  ui.PointerMove(3, {800, 600});
  EXPECT_TRUE(drag->Dragging());
  EXPECT_NEAR(card->GetComponent<Rect>()->ScreenBox().Center().x, 850, 1e-3f);
  ui.PointerMove(3, {1600, 650});
  ui.PointerUp(3, {1600, 650});
  EXPECT_EQ(dropped, glm::vec2(1600, 650));
  EXPECT_TRUE(dropInTarget);
  ui.Layout();
  EXPECT_EQ(card->GetComponent<Rect>()->CanvasBox(), (Box2{{100, 500}, {300, 700}}))
      << "back in place";
}

TEST_F(UiFixture, APressOnAWidgetThatIsDestroyedOrAReloadedSceneIsDroppedSafely) {
  Canvas* canvas = MakeCanvas("c");
  int clicks = 0;
  Button* b = MakeButton(canvas->GetNode(), "b", {0, 0}, {100, 100}, &clicks);
  ui.PointerDown(0, {50, 50});
  scene->DestroyNow(b->GetNode());
  ui.PointerMove(0, {60, 50});
  ui.PointerUp(0, {60, 50});
  EXPECT_EQ(clicks, 0);

  Node* pad = scene->CreateNode("touch", canvas->GetNode());
  pad->AddComponent<Rect>();
  pad->AddComponent<TouchArea>();
  ui.PointerDown(0, {50, 50});
  loop.Scenes().LoadNow(0);  // the old scene goes while the finger is down
  ui.PointerMove(0, {400, 50});
  ui.PointerUp(0, {400, 50});
  EXPECT_FALSE(ui.PointerPressed(0));
}

}  // namespace
}  // namespace engine
