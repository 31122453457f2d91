// The tutorial guide on steps of the test's own: which step a moment picks, how each kind of
// step is displayed, chains and what they queue, the end of the available steps, replays; then
// the pointer over its element at 16:9, 19.5:9 with a notch and 4:3, and its plain message when
// the element is hidden or leaves the screen.
#include <memory>
#include <string>
#include <vector>

#include "OrdersFixture.h"
#include "engine/scene/Node.h"
#include "rooms/workshop/WorkshopController.h"
#include "rooms/workshop/WorkshopScreen.h"
#include "rules/business/Missions.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/services/Tutorial.h"
#include "rules/text/Localization.h"

namespace {

using Type = TutorialStepType;
using ScreenType = TutorialScreenType;

TutorialStep Step(const std::string& name, Type type, int32_t mission, ScreenType screen,
                  const std::string& finger = "", const std::string& pointer = "",
                  const std::string& next = "") {
  TutorialStep step;
  step.name = name;
  step.type = type;
  step.mission = mission;
  step.screenType = screen;
  step.fingerId = finger;
  step.pointerId = pointer;
  step.nextStep = next;
  // Texts the game has, so what shows can be told apart.
  step.title = "Tutorial_" + name + "_title";
  step.descr = "Tutorial_" + name + "_descr";
  step.ok = "Label_ok";
  return step;
}

class TutorialGuide : public test::OrdersFixture {
 public:
  // The guide's steps for this test, before any moment.
  void Steps(std::vector<TutorialStep> steps) {
    auto config = std::make_shared<TutorialConfig>();
    config->steps = std::move(steps);
    GameData::tutorial().config = config;
  }
  void Announce(ScreenType screen) {
    GameData::tutorial().ChangeScreen(screen);
    play.Frames(40);
  }
  std::vector<std::string> Seen() { return GameData::tutorial().data->tutorialSteps; }
  TutorialController* Guide() { return O().tutorialController; }
};

TEST_F(TutorialGuide, AMomentShowsTheFirstStepThatFitsAndEachStepOnce) {
  // Mission number 1: a map step of mission 2 does not fit, one of any mission does.
  GameData::missions().data->missionIndex = 1;
  Steps({Step("garage", Type::Screen, 2, ScreenType::Map),
         Step("map", Type::Screen, -1, ScreenType::Map),
         Step("museum", Type::Screen, -1, ScreenType::None)});
  Announce(ScreenType::Map);
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_map_title"));
  EXPECT_EQ(Message()->descrLabel->text, Localization::GetText("Tutorial_map_descr"));
  EXPECT_EQ(Message()->okLabel->text, "OK");
  EXPECT_EQ(Seen(), (std::vector<std::string>{"map"})) << "recorded when displayed";
  EXPECT_NE(play.Committed("Tutorial").find("\"map\""), std::string::npos) << "and saved";
  ASSERT_TRUE(play.Tap("Ok"));
  // The map again: the step that fits any screen now.
  Announce(ScreenType::Map);
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_museum_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  Announce(ScreenType::Map);
  EXPECT_FALSE(Message()->Visible()) << "nothing left that fits";
  EXPECT_EQ(Seen(), (std::vector<std::string>{"map", "museum"}));
}

TEST_F(TutorialGuide, AMissionCompleteStepWaitsForTheMissionAfterItsOwn) {
  Steps({Step("missionComplete", Type::MissionComplete, 0, ScreenType::None)});
  GameData::missions().MissionChanged(Missions::Status::Started);
  GameData::missions().MissionChanged(Missions::Status::Finished);
  play.Frames(2);
  EXPECT_FALSE(Message()->Visible()) << "mission 0 is still the current one";
  GameData::missions().data->missionIndex = 1;
  GameData::missions().MissionChanged(Missions::Status::Cancelled);
  play.Frames(2);
  EXPECT_FALSE(Message()->Visible()) << "a cancel is no moment";
  GameData::missions().MissionChanged(Missions::Status::Finished);
  play.Frames(2);
  EXPECT_TRUE(Message()->Visible());
}

TEST_F(TutorialGuide, AStepWaitsForABusyScreenAndShowsTheFrameAfter) {
  // The game's own busy screen is the day's opening overlay; here a flag.
  bool busy = true;
  Guide()->busy = [&busy] { return busy; };
  Steps({Step("map", Type::Screen, -1, ScreenType::Map)});
  Announce(ScreenType::Map);
  EXPECT_FALSE(Message()->Visible()) << "nothing over the busy screen";
  EXPECT_TRUE(Seen().empty()) << "not recorded before it shows";
  busy = false;
  play.Frames(1);
  ASSERT_TRUE(Message()->Visible()) << "the frame after the screen is free";
  EXPECT_EQ(Seen(), (std::vector<std::string>{"map"}));
  Guide()->busy = nullptr;
}

TEST_F(TutorialGuide, EachStepShowsAsItsFieldsSay) {
  struct Case {
    const char* name;
    TutorialStep step;
    const char* shows;  // the guide's canvas in front afterwards, or "" for none
  };
  const Case cases[] = {
      {"a finger and a pointer: the hint with the finger",
       Step("tasks", Type::Screen, -1, ScreenType::Map, "task", "task"), "TutorialScreen"},
      {"neither: the message", Step("map", Type::Screen, -1, ScreenType::Map),
       "TutorialInfoScreen"},
      {"a pointer: the pointer", Step("parts", Type::Screen, -1, ScreenType::Map, "", "parts"),
       "TutorialPointerScreen"},
      {"an unknown finger: skipped", Step("bolts", Type::Screen, -1, ScreenType::Map, "none"), ""},
      {"an unknown pointer: skipped", Step("bolts", Type::Screen, -1, ScreenType::Map, "", "none"),
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new run on a tutorial nothing has been seen of, with this one step.
    play.Store().Set("Tutorial", R"({"tutorialSteps":[]})");
    play.Store().Flush();
    play.Restart();
    Steps({c.step});
    play.Enter();
    Announce(ScreenType::Map);
    for (const char* guide : {"TutorialScreen", "TutorialInfoScreen", "TutorialPointerScreen"})
      EXPECT_EQ(play.ScreenVisible(guide), std::string(c.shows) == guide) << guide;
    EXPECT_EQ(Seen(), (std::vector<std::string>{c.step.name})) << "a skipped step counts as shown";
    EXPECT_EQ(Guide()->Shown(), !std::string(c.shows).empty());
  }
}

TEST_F(TutorialGuide, AChainIsQueuedOnceAndShownStepByStep) {
  // A then B then A again: A and B are queued once each.
  Steps({Step("welcome", Type::Screen, -1, ScreenType::Map, "", "", "tasks"),
         Step("tasks", Type::Screen, -1, ScreenType::None, "", "", "welcome"),
         Step("map", Type::PartsChanged, -1, ScreenType::None)});
  Announce(ScreenType::Map);
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_welcome_title"));
  EXPECT_EQ(Guide()->StepsLeft(), (std::vector<std::string>{"tasks"}));
  // A moment while a step shows queues its step behind.
  GameData::warehouse().AddPart("minnow", std::make_shared<CarPartData>("hood", 0.5f));
  EXPECT_EQ(Guide()->StepsLeft(), (std::vector<std::string>{"tasks", "map"}));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_tasks_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_map_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_FALSE(Message()->Visible());
  EXPECT_FALSE(Guide()->Shown());
  EXPECT_EQ(Seen(), (std::vector<std::string>{"welcome", "tasks", "map"}));
  // Every step shown: later moments do nothing.
  Announce(ScreenType::Map);
  EXPECT_FALSE(Message()->Visible());
}

TEST_F(TutorialGuide, AReplayShowsAStepAgainWithoutChangingTheSavedTutorial) {
  Steps({Step("welcome", Type::Screen, -1, ScreenType::Map, "", "", "tasks"),
         Step("tasks", Type::Screen, -1, ScreenType::None)});
  Announce(ScreenType::Map);
  ASSERT_TRUE(play.Tap("Ok"));
  ASSERT_TRUE(play.Tap("Ok"));
  const std::string saved = play.Committed("Tutorial");
  const int writes = play.Store().WriteCount();
  ASSERT_TRUE(Guide()->Replay("welcome"));
  play.Frames(2);
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_welcome_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_FALSE(Message()->Visible()) << "its chain is not followed";
  EXPECT_EQ(play.Committed("Tutorial"), saved);
  EXPECT_EQ(play.Store().WriteCount(), writes) << "nothing is written";
  EXPECT_FALSE(Guide()->Replay("no-such-step"));
}

// ---- the pointer ---------------------------------------------------------------------------

struct Screen {
  const char* name;
  glm::vec2 size;
  // The safe area's insets left and right (a notch).
  float inset;
};

void PrintTo(const Screen& s, std::ostream* os) {
  *os << s.name;
}

class PointerOnScreen : public ::testing::TestWithParam<Screen> {
 protected:
  test::PlayDriver play{test::WithOrders(GetParam().size)};
  TutorialPointerScreen* Pointer() { return play.GetOrders().tutorialPointerScreen; }
};

bool Inside(const engine::Box2& box, const engine::Box2& area) {
  return box.min.x >= area.min.x - 0.5f && box.min.y >= area.min.y - 0.5f &&
         box.max.x <= area.max.x + 0.5f && box.max.y <= area.max.y + 0.5f;
}

TEST_P(PointerOnScreen, ItLiesOverItsElementWithTheArrowAndTheTextOnTheScreen) {
  const glm::vec2 size = GetParam().size;
  const engine::Box2 safe{{GetParam().inset, 0}, {size.x - GetParam().inset, size.y}};
  play.Ui().SetScreen(size, safe);
  play.Enter();
  play.Frames(40);
  ASSERT_TRUE(play.Tap("Ok"));  // the welcome
  play.Frames(3);
  ASSERT_TRUE(Pointer()->Visible());
  const TutorialPointerScreen::Element* element = Pointer()->ShownElement();
  ASSERT_EQ(element->target->GetNode()->Name(), "TaskButton");
  const engine::Box2 target = element->target->ScreenBox();
  const engine::Box2 button = element->button->GetRect()->ScreenBox();
  EXPECT_NEAR(button.min.x, target.min.x, 1.0f);
  EXPECT_NEAR(button.max.x, target.max.x, 1.0f);
  EXPECT_NEAR(button.min.y, target.min.y, 1.0f);
  EXPECT_NEAR(button.max.y, target.max.y, 1.0f);
  const engine::Box2 arrow = Pointer()->pointer->ScreenBox();
  const engine::Box2 bubble = Pointer()->bubble->ScreenBox();
  EXPECT_TRUE(Inside(arrow, safe)) << "the arrow stays on the screen";
  EXPECT_TRUE(Inside(bubble, safe)) << "the text stays on the screen";
  EXPECT_FALSE(arrow.Overlaps(target));
  EXPECT_FALSE(bubble.Overlaps(target));
  // The button on the right of the screen: the arrow left of it, pointing right.
  EXPECT_LE(arrow.max.x, target.min.x + 0.5f);
  EXPECT_FLOAT_EQ(Pointer()->PointerAngle(), 180.0f);
  // Everything else is shaded and takes no press.
  for (engine::Rect* shade : Pointer()->shades)
    EXPECT_FALSE(shade->ScreenBox().Overlaps(target));
  const glm::vec2 elsewhere = play.Where("RepairButton").value();
  play.TapAt(elsewhere);
  EXPECT_TRUE(Pointer()->Visible()) << "a tap beside the element is taken by the shade";
  ASSERT_TRUE(play.Tap("TaskButton"));
  EXPECT_FALSE(Pointer()->Visible());
  EXPECT_TRUE(play.GetOrders().missionInfoScreen->Visible()) << "the element was pressed";
}

const Screen kScreens[] = {
    {"Phone16x9", {1920, 1080}, 0},
    {"Phone19x9WithANotch", {2340, 1080}, 110},
    {"Tablet4x3", {1024, 768}, 0},
};

INSTANTIATE_TEST_SUITE_P(Screens, PointerOnScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(TutorialGuide, APointerOverAnElementThatDoesNotShowIsAPlainMessage) {
  Steps({Step("catalogue", Type::Screen, -1, ScreenType::Map, "", "ignition"),
         Step("tasks", Type::Screen, -1, ScreenType::Garage, "", "task", "map"),
         Step("map", Type::Screen, -1, ScreenType::Museum)});
  play.Enter();
  play.Frames(5);
  // The repair view's ignition while the whole car shows: the step's texts in a message.
  Announce(ScreenType::Map);
  EXPECT_FALSE(Pointer()->Visible());
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_catalogue_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_FALSE(Guide()->Shown());

  // Over the task button, which then leaves the screen: the pointer gives way to the message,
  // and its OK goes on to the next step.
  Announce(ScreenType::Garage);
  ASSERT_TRUE(Pointer()->Visible());
  // (The column lays its buttons out each frame: the whole column goes.)
  engine::Node* column = play.Workshop().workshopScreen->taskButton->GetNode()->Parent();
  column->GetComponent<engine::Rect>()->anchorMin.x = 10;
  column->GetComponent<engine::Rect>()->anchorMax.x = 10;
  play.Screens();  // a frame's layout
  play.Frames(2);
  EXPECT_FALSE(Pointer()->Visible());
  EXPECT_TRUE(Pointer()->FellBack());
  ASSERT_TRUE(Message()->Visible());
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_tasks_title"));
  ASSERT_TRUE(play.Tap("Ok"));
  play.Frames(2);
  EXPECT_EQ(Message()->titleLabel->text, Localization::GetText("Tutorial_map_title"));
}

}  // namespace
