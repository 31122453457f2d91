// The working day played: the clock by ticks and by a repair up to the day's end, a day
// ended early, the summary, the next day's event, the day-end video and the fast-forward.
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "rooms/progression/ProgressFixture.h"
#include "rooms/ui/TimeView.h"
#include "rules/progression/History.h"

namespace {

using Stat = Progress::StatType;

class ProgressControllerTest : public test::ProgressFixture {
 protected:
  // A car in the workshop, so the minutes can be seen booked on it.
  CarDataPtr PutCar() {
    auto car = std::make_shared<CarData>();
    car->id = "hatch";
    car->parts.push_back(std::make_shared<CarPartData>("door", 0.6f));
    GameData::warehouse().SetCar(car);
    return car;
  }
};

// Records every clock time it is told.
class ClockLog : public IProgressListener {
 public:
  std::vector<int32_t> times;
  void OnTimeChanged(int32_t time) override { times.push_back(time); }
  void OnDayChanged(int32_t) override {}
};

TEST_F(ProgressControllerTest, ADayRunsToItsEndByTicksAndTheClockStopsThere) {
  Build();
  CarDataPtr car = PutCar();
  GameData::PassTime(700);
  const int32_t booked = car->repairTime;
  EXPECT_EQ(controller->GetState(), ProgressController::State::Running);
  // One game minute per second of play, at most one a frame.
  Frames(10, 0.1f);
  EXPECT_EQ(progress().TimeRaw(), 701);
  Frames(190, 0.1f);
  EXPECT_EQ(progress().TimeRaw(), 720);
  EXPECT_TRUE(progress().DayEnded());
  EXPECT_EQ(car->repairTime, booked + 20) << "every minute is booked on the workshop's car";
  Frames(50, 0.25f);
  EXPECT_EQ(progress().TimeRaw(), 720) << "no ticks after the day's end";
  EXPECT_EQ(car->repairTime, booked + 20);
  EXPECT_EQ(controller->GetState(), ProgressController::State::Ended);

  // The HUD: the clock in its day-ended look with the tag, no fast-forward any more.
  EXPECT_EQ(shell.time->timeHoursLabel->text, "21");
  EXPECT_EQ(shell.time->timeMinutesLabel->material, shell.time->dayEndedMaterial);
  EXPECT_TRUE(day.hud->dayOverTag->ActiveSelf());
  EXPECT_FALSE(day.hud->speedButton->GetNode()->ActiveSelf());

  // An ended day goes to the summary at once, without the question.
  Press(day.hud->clockButton);
  EXPECT_FALSE(shell.confirmScreen->Visible());
  EXPECT_TRUE(day.dayEndScreen->Visible());
}

TEST_F(ProgressControllerTest, ARepairThatCrossesTheDaysEndEndsItAt720) {
  Build();
  CarDataPtr car = PutCar();
  GameData::PassTime(700);
  ASSERT_TRUE(GameData::TryRepairPart(car->parts[0], Money::Cash(100), 45));
  EXPECT_EQ(progress().TimeRaw(), 720);
  EXPECT_EQ(progress().Time(), 1260);
  EXPECT_TRUE(progress().DayEnded());
  EXPECT_TRUE(day.hud->dayOverTag->ActiveSelf()) << "the tag follows the clock, not the tick";
  const int32_t booked = car->repairTime;
  Frames(30, 0.25f);
  EXPECT_EQ(progress().TimeRaw(), 720);
  EXPECT_EQ(car->repairTime, booked);
  // The next day starts the clock again from its start.
  EndDay();
  EXPECT_EQ(progress().TimeRaw(), 0);
  EXPECT_FALSE(day.hud->dayOverTag->ActiveSelf());
  EXPECT_EQ(shell.time->timeMinutesLabel->material, shell.time->normalMaterial);
  Frames(11, 0.1f);
  EXPECT_EQ(progress().TimeRaw(), 1);
}

TEST_F(ProgressControllerTest, ADayEndedEarlyAsksFirstAndLosesTheRestOfTheDay) {
  world.WriteAsset("Spare", R"({"used":"once today"})");
  Build();
  // An asset used during the day and no longer held by anyone.
  ASSERT_NE(world.Assets().FindJson("Spare"), nullptr);
  const size_t loaded = world.Assets().LoadedCount();
  GameData::PassTime(300);
  progress().AddStat(Stat::Cars, 1200);
  // The end-of-day request asks first; no keeps the day running.
  controller->Show();
  ASSERT_TRUE(shell.confirmScreen->Visible());
  EXPECT_EQ(shell.confirmScreen->titleLabel->text, "End of day");
  EXPECT_EQ(shell.confirmScreen->descrLabel->text, "Close the workshop and end the day now?");
  Press(ConfirmButton("No"));
  EXPECT_FALSE(day.dayEndScreen->Visible());
  Frames(11, 0.1f);
  EXPECT_EQ(progress().TimeRaw(), 301);

  // Yes: the summary, the clock stops, the music fades out over a second.
  controller->Show();
  Press(ConfirmButton("Yes"));
  ASSERT_TRUE(day.dayEndScreen->Visible());
  EXPECT_EQ(controller->GetState(), ProgressController::State::Summary);
  EXPECT_EQ(day.dayEndScreen->titleLabel->text, "Day 1 is over");
  const float volume = shell.musicBox->StartVolume();
  Frames(5, 0.1f);
  EXPECT_LT(shell.musicBox->source.Volume(), volume);
  Frames(6, 0.1f);
  EXPECT_EQ(shell.musicBox->source.Volume(), 0.0f);
  EXPECT_EQ(progress().TimeRaw(), 301) << "the clock stops under the summary";
  controller->Show();
  EXPECT_FALSE(shell.confirmScreen->Visible()) << "no second summary while one is up";

  // The next day: time 0, the summary gone, the day-start overlay for day 2, the music back.
  Press(day.dayEndScreen->nextButton);
  EXPECT_EQ(progress().Day(), 1);
  EXPECT_EQ(progress().TimeRaw(), 0);
  EXPECT_FALSE(day.dayEndScreen->Visible());
  ASSERT_TRUE(day.dayStartScreen->Visible());
  EXPECT_EQ(day.dayStartScreen->dayLabel->text, "Day 2");
  EXPECT_EQ(day.dayStartScreen->weekdayLabel->text, "Tuesday");
  EXPECT_EQ(day.dayStartScreen->openingLabel->text, "The workshop opens at 09:00");
  EXPECT_LT(world.Assets().LoadedCount(), loaded) << "unused assets are released";
  Frames(25, 0.1f);
  EXPECT_FALSE(day.dayStartScreen->Visible()) << "the overlay hides itself after its fade";
  EXPECT_FLOAT_EQ(shell.musicBox->source.Volume(), volume);
  EXPECT_TRUE(shell.musicBox->source.IsPlaying());
}

TEST_F(ProgressControllerTest, StatisticsShowInTheSummaryAndAreClearedAfterIt) {
  Build();
  progress().AddStat(Stat::Parts, -450);
  progress().AddStat(Stat::Missions, 2000);
  progress().AddStat(Stat::Cars, -1500);
  GameData::PassTime(720);
  controller->Show();
  const std::vector<ProgressStatView*>& lines = day.dayEndScreen->Views();
  ASSERT_EQ(lines.size(), 8u);
  // Sorted, the sum last; the rest hidden.
  const char* titles[] = {"Orders", "Parts", "Cars", "Total"};
  const char* values[] = {"2000", "-450", "-1500", "50"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_TRUE(lines[i]->GetNode()->ActiveSelf()) << i;
    EXPECT_EQ(lines[i]->titleLabel->text, titles[i]);
    EXPECT_EQ(lines[i]->valueLabel->text, values[i]);
  }
  for (size_t i = 4; i < 8; ++i)
    EXPECT_FALSE(lines[i]->GetNode()->ActiveSelf()) << i;
  EXPECT_EQ(day.dayEndScreen->chart->Shown(), 3u) << "the chart leaves the sum out";
  EXPECT_EQ(progress().data->stats.size(), 3u) << "still there while the summary shows";

  Press(day.dayEndScreen->nextButton);
  EXPECT_TRUE(progress().data->stats.empty());
  EXPECT_EQ(GameData::history().Days().back(),
            (History::Entry{0, GameData::warehouse().Cash(), 50}));
}

TEST_F(ProgressControllerTest, TheNextDaysEventRunsAsItsTypeSays) {
  Build();
  // Day 1: a tip, told and nothing more.
  EndDay();
  ASSERT_TRUE(shell.infoScreen->Visible());
  EXPECT_EQ(shell.infoScreen->titleLabel->text, "Workshop notes");
  Press(InfoOk());

  // Day 7: the rent is charged, booked on the new day, its sound plays and it is told.
  for (int d = 2; d < 7; ++d)
    EndDay();
  const int32_t cash = Cash();
  const int before = audio.Mixer().PlayingCount();
  EndDay();
  EXPECT_EQ(progress().Day(), 7);
  EXPECT_EQ(Cash(), cash - 300);
  ASSERT_EQ(progress().data->stats.size(), 1u);
  EXPECT_EQ(progress().data->stats[0].type, Stat::Workshop);
  EXPECT_EQ(progress().data->stats[0].value, -300);
  EXPECT_EQ(audio.Mixer().PlayingCount(), before + 1) << "the money sound";
  ASSERT_TRUE(shell.infoScreen->Visible());
  EXPECT_EQ(shell.infoScreen->titleLabel->text, "Rent day");
  EXPECT_NE(shell.infoScreen->descrLabel->text.find("300 in cash"), std::string::npos)
      << shell.infoScreen->descrLabel->text;
  EXPECT_EQ(shell.infoScreen->okLabel->text, "OK");
  Press(InfoOk());
  EXPECT_EQ(Cash(), cash - 300) << "closing the dialog charges nothing more";

  // Day 9: a question; the page opens only after a yes.
  EndDay();
  EndDay();
  ASSERT_TRUE(shell.confirmScreen->Visible());
  EXPECT_TRUE(world.device.openedUrls.empty());
  Press(ConfirmButton("Yes"));
  EXPECT_EQ(world.device.openedUrls, std::vector<std::string>{"https://example.test/street"});

  // Day 11: an action without a dialog.
  EndDay();
  EndDay();
  EXPECT_EQ(world.device.reviewRequests, 1);
  EXPECT_FALSE(shell.infoScreen->Visible());
  EXPECT_FALSE(shell.confirmScreen->Visible());
}

TEST_F(ProgressControllerTest, NoVideoBeforeTheMinimumDayThenTheVideoComesFirst) {
  Build();
  ads.ready = true;
  // Days 0 to 2 (the minimum is day 3): the next day starts at once after the summary.
  for (int d = 0; d < 3; ++d) {
    EndDay();
    EXPECT_TRUE(ads.shown.empty()) << "day " << d;
    EXPECT_EQ(progress().Day(), d + 1);
    if (shell.infoScreen->Visible()) Press(InfoOk());
  }
  // Day 3: the video first; the day changes only when it closes, whatever its result.
  EndDay();
  ASSERT_EQ(ads.shown, std::vector<AdPlacement>{AdPlacement::DayEnd});
  EXPECT_EQ(controller->GetState(), ProgressController::State::Video);
  EXPECT_EQ(progress().Day(), 3);
  EXPECT_FALSE(day.dayEndScreen->nextButton->CanPress());
  day.dayEndScreen->ButtonClicked();  // back, or a second press: ignored
  EXPECT_EQ(ads.shown.size(), 1u);
  ads.Finish(false);
  EXPECT_EQ(progress().Day(), 4);
  EXPECT_FALSE(day.dayEndScreen->Visible());
  EXPECT_TRUE(day.dayEndScreen->nextButton->CanPress());

  // A video that is not ready is skipped.
  ads.ready = false;
  EndDay();
  EXPECT_EQ(ads.shown.size(), 1u);
  EXPECT_EQ(progress().Day(), 5);
}

TEST_F(ProgressControllerTest, FastForwardBooksEightMinutesASecondAndStopsAtTheDaysEnd) {
  Build();
  CarDataPtr car = PutCar();
  ClockLog clock;
  Subscription listening = progress().Listen(&clock);
  const float dt = 1.0f / 60;
  // The button steps through 1x, 4x and 8x.
  EXPECT_EQ(day.hud->speedLabel->text, "1×");
  Press(day.hud->speedButton);
  EXPECT_EQ(controller->Speed(), 4);
  Press(day.hud->speedButton);
  EXPECT_EQ(controller->Speed(), 8);
  EXPECT_EQ(day.hud->speedLabel->text, "8×");
  const int32_t start = progress().TimeRaw();
  Frames(121, dt);
  EXPECT_EQ(progress().TimeRaw(), start + 16) << "two seconds at 8x";
  EXPECT_EQ(car->repairTime, 16);
  // A minute at a time: whoever listens to the clock hears every minute.
  for (size_t i = 1; i < clock.times.size(); ++i)
    EXPECT_EQ(clock.times[i], clock.times[i - 1] + 1);

  // From 700, eight minutes a second stop exactly at the end and book no more on the car.
  GameData::PassTime(700 - progress().TimeRaw());
  const int32_t booked = car->repairTime;
  Frames(600, dt);
  EXPECT_EQ(progress().TimeRaw(), 720);
  EXPECT_EQ(car->repairTime, booked + 20);
  EXPECT_FALSE(day.hud->speedButton->GetNode()->ActiveSelf());

  // The next day is at 1x again.
  EndDay();
  EXPECT_EQ(controller->Speed(), 1);
  EXPECT_EQ(day.hud->speedLabel->text, "1×");
  // At most one minute a frame: frames of a quarter second give four minutes a second at 8x.
  controller->SetSpeed(8);
  const int32_t from = progress().TimeRaw();
  Frames(8, 0.25f);
  EXPECT_EQ(progress().TimeRaw(), from + 8);
}

TEST_F(ProgressControllerTest, TheClockBeforeTheWaitUnlockSaysWhenItOpens) {
  Build();
  ASSERT_FALSE(GameData::WaitUnlocked());
  // The test workshop opens the wait at level 1 (shown as 2).
  Press(day.hud->clockButton);
  EXPECT_FALSE(shell.confirmScreen->Visible());
  ASSERT_TRUE(shell.infoScreen->Visible());
  EXPECT_EQ(shell.infoScreen->titleLabel->text, "Locked");
  EXPECT_FALSE(day.dayEndScreen->Visible());
  // Once the day is over the clock ends it anyway: nobody is stuck in an ended day.
  Press(InfoOk());
  GameData::PassTime(720);
  Press(day.hud->clockButton);
  EXPECT_TRUE(day.dayEndScreen->Visible());
}

TEST_F(ProgressControllerTest, EveryStartContinuesTheSavedDayAtItsTime) {
  world.Init();
  GameData::PassTime(250);
  GameData::ChangeDay();
  GameData::PassTime(130);
  world.Restart();
  Build();
  EXPECT_EQ(progress().Day(), 1);
  EXPECT_EQ(progress().TimeRaw(), 130);
  EXPECT_TRUE(day.dayStartScreen->Visible());
  EXPECT_EQ(day.dayStartScreen->dayLabel->text, "Day 2");
  EXPECT_EQ(controller->GetState(), ProgressController::State::Running);
  Frames(11, 0.1f);
  EXPECT_EQ(progress().TimeRaw(), 131);
}

}  // namespace
