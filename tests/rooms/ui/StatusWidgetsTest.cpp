// The status widgets: counts frame by frame, the blinking separator, day and level texts.
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "rooms/ui/DayView.h"
#include "rooms/ui/LevelView.h"
#include "rooms/ui/MoneyView.h"
#include "rooms/ui/MoneyViewPlayer.h"
#include "rooms/ui/TimeView.h"
#include "rooms/ui/UiFixture.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"

namespace {

// Checks the money, clock, day and level widgets by changing amounts or game state and reading
// their labels, frame by frame where a value counts. The helpers build a widget with its labels,
// and a test then runs a frame before using it, which also sets the frame length for the first
// step. A count takes half a second: its first step shows during the call, the next Frame() only
// finishes that frame, and later frames advance it. Some widgets are called directly, others
// follow changes made through GameData.
class StatusWidgetsTest : public test::UiFixture {
 protected:
  MoneyView* MakeMoney(const std::string& name) {
    engine::Node* node = scene->CreateNode(name);
    auto* view = node->AddComponent<MoneyView>();
    view->moneyLabel = AddLabel(node, "Amount");
    return view;
  }
  // The texts a label shows over `frames` frames of `dt`, one entry per change.
  std::vector<std::string> Shown(const engine::Label* label, int frames, float dt) {
    // Starts with the text already on the label, because the first step of a count is shown by the
    // call itself, before a frame runs here.
    std::vector<std::string> shown{label->text};
    for (int i = 0; i < frames; ++i) {
      Frame(dt);
      // Repeated texts are merged, so the frame that adds no step and the frames after the end
      // leave no entries.
      if (label->text != shown.back()) shown.push_back(label->text);
    }
    return shown;
  }
  TimeView* MakeTime() {
    engine::Node* node = scene->CreateNode("Time");
    auto* view = node->AddComponent<TimeView>();
    view->timeHoursLabel = AddLabel(node, "H");
    view->timeMinutesLabel = AddLabel(node, "M");
    view->delimeterNormal = AddLabel(node, "Colon");
    view->delimeterBlink = AddLabel(node, "Blink");
    view->normalMaterial = engine::Material::Create("normal");
    view->dayEndedMaterial = engine::Material::Create("ended");
    return view;
  }
};

TEST_F(StatusWidgetsTest, CountShowsTruncatedStepsAndEndsExactly) {
  struct Case {
    int32_t from, to;
    float frame;
    std::vector<std::string> shown;  // from the first step on
  };
  // The amount is from + (to - from) * time / 0.5, cut to a whole number. For 0 to 3 in steps of
  // 0.125 s that is 0.75, 1.5, 2.25 and 3, shown as 0, 1, 2 and 3. Rounding instead of cutting
  // would give 1, 2, 2, 3.
  const std::vector<Case> cases = {
      {100, 108, 0.125f, {"102", "104", "106", "108"}},
      {108, 100, 0.125f, {"106", "104", "102", "100"}},
      {0, 1, 0.25f, {"0", "1"}},
      {800, 0, 0.125f, {"600", "400", "200", "0"}},
      {0, 3, 0.125f, {"0", "1", "2", "3"}},
  };
  for (const Case& c : cases) {
    MoneyView* view = MakeMoney("Money");
    // The call below takes its first step with the length of the latest frame, so this frame must
    // be as long as those that follow.
    Frame(c.frame);
    view->ChangeMoney(c.from);
    // The count starts in a frame of the same length, as it does from a notification.
    view->ChangeMoney(c.to, true);
    EXPECT_EQ(Shown(view->moneyLabel, 10, c.frame), c.shown) << c.from << " -> " << c.to;
    // The node goes away in the Frame below, so the next case starts with a view that has no
    // earlier amount.
    scene->Destroy(view->GetNode());
    Frame(c.frame);
  }
}

TEST_F(StatusWidgetsTest, CountFirstStepIsShownInTheFrameItStarts) {
  MoneyView* view = MakeMoney("Money");
  Frame(0.25f);
  view->ChangeMoney(0);
  view->ChangeMoney(1, true);
  // Half of the time has passed, so the amount is 0.5 and is cut to 0.
  EXPECT_EQ(view->moneyLabel->text, "0");
  Frame(0.25f);  // the rest of the frame the count started in
  EXPECT_EQ(view->moneyLabel->text, "0");
  Frame(0.25f);
  EXPECT_EQ(view->moneyLabel->text, "1") << "the frame that passes the time shows the end";
}

TEST_F(StatusWidgetsTest, SameAmountDoesNothingAndANewAmountRestartsFromTheLastAsked) {
  MoneyView* view = MakeMoney("Money");
  Frame(0.125f);
  view->ChangeMoney(100);
  view->ChangeMoney(200, true);  // 125 at once
  Frame(0.125f);
  EXPECT_EQ(view->moneyLabel->text, "125");
  Frame(0.125f);
  EXPECT_EQ(view->moneyLabel->text, "150");
  // The amount asked for is compared, not the one on screen: the label shows 150, but 200 was
  // already requested, so the count is left alone.
  view->ChangeMoney(200, true);  // ignored: the count goes on towards 200
  Frame(0.125f);
  EXPECT_EQ(view->moneyLabel->text, "175");
  // Interrupted: the new count starts from 200 (asked last), not from 175 on screen.
  view->ChangeMoney(0, true);
  // Quarter steps from 200 give 150, 100, 50 and 0. Starting from the 175 on screen would have
  // shown 131 first.
  EXPECT_EQ(Shown(view->moneyLabel, 6, 0.125f),
            (std::vector<std::string>{"150", "100", "50", "0"}));
  // Without the second argument the amount appears during the call, with no frame needed.
  view->ChangeMoney(42);
  EXPECT_EQ(view->moneyLabel->text, "42");
  EXPECT_EQ(view->OldAmount(), 42);

  view->Show(false);
  // MakeMoney adds no group, so finding one here shows that the view supplies its own.
  auto* group = view->GetNode()->GetComponent<engine::Group>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha, 0.0f);
  view->Show(true);
  EXPECT_EQ(group->alpha, 1.0f);
}

TEST_F(StatusWidgetsTest, PlayerBalancesShowAtOnceThenCountOnTheirOwnView) {
  engine::Node* node = scene->CreateNode("Balances");
  auto* player = node->AddComponent<MoneyViewPlayer>();
  player->cash = MakeMoney("Cash");
  player->premium = MakeMoney("Premium");
  Frame(0.125f);
  // The starting balances appear whole after one frame; a count from 0 would still be on its way.
  EXPECT_EQ(player->cash->moneyLabel->text, "5000");
  EXPECT_EQ(player->premium->moneyLabel->text, "100");

  GameData::warehouse().SetMoney(Money::Type::Premium, 108);
  EXPECT_EQ(player->premium->moneyLabel->text, "102") << "premium counts, the first step at once";
  EXPECT_EQ(player->cash->moneyLabel->text, "5000");
  // One frame to finish the frame of the call, three for 104, 106 and 108, and one to spare.
  for (int i = 0; i < 5; ++i)
    Frame(0.125f);
  EXPECT_EQ(player->premium->moneyLabel->text, "108");

  GameData::warehouse().SetMoney(Money::Type::Cash, 4000);
  for (int i = 0; i < 5; ++i)
    Frame(0.125f);
  EXPECT_EQ(player->cash->moneyLabel->text, "4000");

  // Destroyed: the warehouse no longer reaches it.
  scene->Destroy(node);
  // Destroy takes effect at the end of a frame. The change below must come after that, since it
  // tests that a notification no longer goes to the removed component.
  Frame();
  GameData::warehouse().SetMoney(Money::Type::Cash, 10);
}

TEST_F(StatusWidgetsTest, ClockCountsWithABlinkingSeparatorAndTheDayEndedLook) {
  TimeView* view = MakeTime();
  Frame(0.1f);
  EXPECT_EQ(view->timeHoursLabel->text, "09");
  EXPECT_EQ(view->timeMinutesLabel->text, "00");
  EXPECT_FALSE(view->Blink());

  GameData::progress().ChangeTime(30);  // 09:30 over half a second
  EXPECT_TRUE(view->Blink()) << "blinking while the clock counts";
  EXPECT_FALSE(view->delimeterNormal->Enabled());
  EXPECT_TRUE(view->delimeterBlink->Enabled());
  // The call showed the first 0.1 s, the first frame here adds nothing, and the other four bring
  // the count to 0.5 s.
  for (int i = 0; i < 5; ++i)
    Frame(0.1f);
  EXPECT_EQ(view->timeMinutesLabel->text, "30");
  EXPECT_FALSE(view->Blink()) << "resting once the count ends";
  EXPECT_TRUE(view->delimeterNormal->Enabled());
  EXPECT_FALSE(view->delimeterBlink->Enabled());
  // The normal look is not applied at the start: the material stays null until the day has ended
  // once, and the next day then sets normalMaterial.
  EXPECT_EQ(view->timeHoursLabel->material, nullptr);

  // Past the end of the working day (720 minutes from 9:00): the clock turns to the
  // day-ended look and keeps it until the next day.
  GameData::progress().ChangeTime(1000);
  for (int i = 0; i < 6; ++i)
    Frame(0.1f);
  EXPECT_TRUE(GameData::progress().DayEnded());
  // 30 + 1000 minutes would pass midnight, but the clock stops at the end of the working day: 9:00
  // plus 720 minutes is 21:00.
  EXPECT_EQ(view->timeHoursLabel->text, "21");
  EXPECT_EQ(view->timeHoursLabel->material, view->dayEndedMaterial);
  EXPECT_EQ(view->delimeterNormal->material, view->dayEndedMaterial);
  // The blinking separator keeps its own look; the day-ended material goes to the resting one.
  EXPECT_EQ(view->delimeterBlink->material, nullptr);

  GameData::progress().ChangeDay();
  // Checked without a frame in between, so the look must change during ChangeDay itself.
  EXPECT_EQ(view->timeHoursLabel->material, view->normalMaterial);
  EXPECT_FALSE(view->Blink());
}

TEST_F(StatusWidgetsTest, DayAndLevelTexts) {
  engine::Node* dayNode = scene->CreateNode("Day");
  auto* day = dayNode->AddComponent<DayView>();
  day->dayNumberLabel = AddLabel(dayNode, "Number");
  day->dayOfWeekLabel = AddLabel(dayNode, "Weekday");
  engine::Node* levelNode = scene->CreateNode("Level");
  auto* level = levelNode->AddComponent<LevelView>();
  level->levelLabel = AddLabel(levelNode, "Level");
  level->proggessView = levelNode->CreateChild("Bar")->AddComponent<engine::Image>();
  Frame();
  EXPECT_EQ(day->dayNumberLabel->text, "Day 1");
  EXPECT_EQ(level->levelLabel->text, "1");

  struct DayCase {
    int32_t day;
    const char* number;
    int32_t weekday;
  };
  // Days count from 0 and are shown from 1. The weekday repeats after seven days, so day 9 is
  // shown as Day 10 with weekday 9 - 7 = 2.
  for (const DayCase& c : {DayCase{0, "Day 1", 0}, DayCase{9, "Day 10", 2}}) {
    day->OnDayChanged(c.day);
    EXPECT_EQ(day->dayNumberLabel->text, c.number);
    EXPECT_EQ(day->dayOfWeekLabel->text, Progress::GetDayText(c.weekday));
  }
  GameData::progress().ChangeDay();
  EXPECT_EQ(day->dayNumberLabel->text, "Day 2");

  // Levels also count from 0, so level 0 reads 1, and the rate goes straight into the bar's fill.
  level->OnChanged(0, 25, 0.25f);
  EXPECT_EQ(level->levelLabel->text, "1");
  EXPECT_FLOAT_EQ(level->proggessView->fillAmount, 0.25f);
  GameData::experience().AddExp(150);  // past the first level's 100
  // Compared with the rules' own level and rate, so the test holds whatever the later levels cost.
  EXPECT_EQ(level->levelLabel->text, std::to_string(GameData::experience().Level() + 1));
  EXPECT_FLOAT_EQ(level->proggessView->fillAmount, GameData::experience().LevelRate());
}

}  // namespace
