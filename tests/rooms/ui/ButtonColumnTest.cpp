// The side column of a room's buttons at every height it may get: preferred sizes while they
// fit, then tighter spacing, then smaller buttons down to 48 dp, then the rarest buttons in a
// More group that opens beside the column; never two buttons over each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/frame/FrameLoop.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "rooms/ui/ButtonColumn.h"
#include "rooms/ui/ShellWidgets.h"

namespace {

using namespace shell_widgets;

constexpr float kScreenHeight = 1080;

class ButtonColumnTest : public ::testing::Test {
 protected:
  // A column of five buttons ("B0".."B4", the last pinned to the bottom) `room` design units
  // high on a 1920 x 1080 screen at 2 px per dp (a scale of 1: 48 dp are 96 units).
  void Build(float room) {
    ui.SetScreen({1920, kScreenHeight});
    ui.SetPixelsPerDp(2.0f);
    loop.Scenes().Register(0, "Column", [this, room](engine::Scene& scene) {
      engine::Node* root = scene.CreateNode("Screen");
      root->AddComponent<engine::Canvas>();
      column = ButtonColumn::Build(root, "Column", true, 32, kScreenHeight - 32 - room, 32, 330,
                                   120, 22, true);
      column->minSpacing = 10;
      column->pinLast = true;
      for (int i = 0; i < 5; ++i) {
        engine::Node* node =
            Place(column->GetNode(), "B" + std::to_string(i), {0, 1}, {0, 0}, {330, 120}, {0, 1});
        MakeButton(node, "", Theme().panel, [this, i] { pressed.push_back(i); });
        column->Add(node);
        items.push_back(node);
      }
      column->rarest = {items[3], items[2]};
    });
    loop.Scenes().LoadNow(0);
    Frames(2);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      loop.Frame(0.016f);
  }
  engine::Box2 Box(engine::Node* node) { return node->GetComponent<engine::Rect>()->CanvasBox(); }
  bool Shows(engine::Node* node) {
    const auto* button = node->GetComponent<engine::Button>();
    return node->ActiveInHierarchy() && button->EffectiveOpacity() > 0.99f;
  }
  // Presses where the player sees the node.
  void Tap(engine::Node* node) {
    const glm::vec2 at = node->GetComponent<engine::Rect>()->ScreenBox().Center();
    ui.Queue(engine::UiSystem::PointerAction::Down, 0, at);
    ui.Queue(engine::UiSystem::PointerAction::Up, 0, at);
    Frames(2);
  }
  // What shows, checked against the column's strip and one another.
  std::vector<engine::Node*> Shown() {
    std::vector<engine::Node*> out;
    for (engine::Node* item : items)
      if (Shows(item)) out.push_back(item);
    if (Shows(column->moreButton->GetNode())) out.push_back(column->moreButton->GetNode());
    return out;
  }
  void ExpectApart(const std::vector<engine::Node*>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i)
      for (size_t j = i + 1; j < nodes.size(); ++j)
        EXPECT_FALSE(Box(nodes[i]).Overlaps(Box(nodes[j])))
            << nodes[i]->Name() << " over " << nodes[j]->Name();
  }

  engine::UiSystem ui;
  engine::FrameLoop loop{&ui};
  ButtonColumn* column = nullptr;
  std::vector<engine::Node*> items;
  std::vector<int> pressed;
};

struct Fit {
  float room;
  float height, spacing;  // as laid out
  int grouped;
};

class ButtonColumnFits : public ButtonColumnTest, public ::testing::WithParamInterface<Fit> {};

TEST_P(ButtonColumnFits, ButtonsStayApartInsideTheStripAndAtLeastATouchTargetHigh) {
  const Fit fit = GetParam();
  Build(fit.room);
  EXPECT_NEAR(column->LaidHeight(), fit.height, 0.5f);
  EXPECT_NEAR(column->LaidSpacing(), fit.spacing, 0.5f);
  EXPECT_EQ(column->GroupCount(), fit.grouped);
  const engine::Box2 strip = Box(column->GetNode());
  const std::vector<engine::Node*> shown = Shown();
  EXPECT_EQ(static_cast<int>(shown.size()), 5 - fit.grouped + (fit.grouped > 0 ? 1 : 0));
  for (engine::Node* node : shown) {
    EXPECT_GE(Box(node).Height(), 96 - 0.5f) << node->Name();
    EXPECT_GE(Box(node).min.y, strip.min.y - 0.5f) << node->Name();
    EXPECT_LE(Box(node).max.y, strip.max.y + 0.5f) << node->Name();
  }
  ExpectApart(shown);
  // The pinned button at the bottom of the strip; the first shown at its top.
  EXPECT_TRUE(Shows(items[4]));
  EXPECT_NEAR(Box(items[4]).min.y, strip.min.y, 0.5f);
  float top = strip.min.y;
  for (engine::Node* node : shown)
    top = std::max(top, Box(node).max.y);
  EXPECT_NEAR(top, strip.max.y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ButtonColumnFits,
    ::testing::Values(Fit{800, 120, 22, 0},   // room to spare: it goes above the pinned one
                      Fit{688, 120, 22, 0},   // just the preferred sizes
                      Fit{640, 120, 10, 0},   // tighter spacing
                      Fit{530, 98, 10, 0},    // smaller buttons
                      Fit{400, 120, 10, 3},   // three slots: two buttons and More
                      Fit{210, 100, 10, 4}),  // the pinned one and More
    [](const auto& row) { return "Room" + std::to_string(static_cast<int>(row.param.room)); });

TEST_F(ButtonColumnTest, MoreOpensTheRarestBesideTheColumnAndAnyPressClosesIt) {
  Build(400);
  ASSERT_EQ(column->GroupCount(), 3);
  // The rarest first, then from the end: B3, B2, then B1; B0 stays, B4 is pinned.
  EXPECT_TRUE(column->InGroup(items[1]) && column->InGroup(items[2]) && column->InGroup(items[3]));
  for (int i : {1, 2, 3})
    EXPECT_FALSE(Shows(items[i])) << "B" << i << " hidden while the group is closed";
  // A press where a hidden button lies reaches nothing of it.
  Tap(items[2]);
  EXPECT_TRUE(pressed.empty());

  Tap(column->moreButton->GetNode());
  ASSERT_TRUE(column->GroupOpen());
  const engine::Box2 strip = Box(column->GetNode());
  std::vector<engine::Node*> group;
  for (int i : {1, 2, 3}) {
    ASSERT_TRUE(Shows(items[i])) << "B" << i;
    EXPECT_GT(Box(items[i]).min.x, strip.max.x) << "beside the column, towards the middle";
    EXPECT_GE(Box(items[i]).min.y, strip.min.y - 0.5f);
    EXPECT_LE(Box(items[i]).max.y, strip.max.y + 0.5f);
    group.push_back(items[i]);
  }
  ExpectApart(group);
  EXPECT_TRUE(column->groupPanel->ActiveInHierarchy());

  Tap(items[2]);
  EXPECT_EQ(pressed, std::vector<int>{2});
  EXPECT_FALSE(column->GroupOpen());
  EXPECT_FALSE(Shows(items[2]));
  EXPECT_FALSE(column->groupPanel->ActiveInHierarchy());
}

TEST_F(ButtonColumnTest, AButtonTheGameHidesLeavesNoGapAndRoomForTheOthers) {
  Build(530);
  EXPECT_LT(column->LaidHeight(), 120.0f);
  items[1]->SetActive(false);
  Frames(2);
  // Four buttons fit at their preferred height (with tighter spacing).
  EXPECT_NEAR(column->LaidHeight(), 120, 0.5f);
  EXPECT_EQ(column->GroupCount(), 0);
  EXPECT_NEAR(Box(items[2]).max.y, Box(items[0]).min.y - column->LaidSpacing(), 0.5f);
  ExpectApart(Shown());
}

}  // namespace
