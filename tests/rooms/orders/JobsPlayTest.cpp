// Client jobs played through the play driver: browsing today's offers at the task button,
// taking one, restoring the client's car fast (more pay, five stars) and slowly (the base fee,
// no star), and giving a car back, which is refused while the car is worth less than when it
// came. The story missions are all done, so the task button leads to the jobs.
#include <string>

#include "OrdersFixture.h"
#include "engine/storage/JsonRecord.h"
#include "rooms/orders/JobController.h"
#include "rooms/orders/JobInfoScreen.h"
#include "rooms/orders/JobProgressView.h"
#include "rooms/orders/JobResultScreen.h"
#include "rooms/ui/PriceView.h"
#include "rooms/workshop/Car.h"
#include "rooms/workshop/WorkshopController.h"
#include "rules/business/JobInfoResult.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarConfig.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "support/TutorialSeen.h"

namespace {

// A client's minnow with only its hood worn: the job is a few taps. Its delivered value is
// what its parts are worth as they come.
JobDataPtr HoodJob(engine::Assets& assets, int32_t clientId, int32_t dialog, int32_t fee,
                   int32_t time) {
  CarTemplatePtr minnow = CarTemplates::GetItem("minnowFactory");
  auto job = std::make_shared<JobData>();
  job->templateId = minnow->id;
  job->carData = minnow->CreateCarData();
  job->carData->price = 0;
  const CarConfigPtr model = CarConfig::Find(assets, minnow->carId);
  for (const CarPartDataPtr& p : job->carData->parts) {
    if (p->id == "hood") p->SetDamage(0.5f);
    for (const CarPart* part : model->carModel.Parts())
      if (part->id == p->id) job->carData->price += part->price - p->GetRepairValue(part->price);
  }
  job->clientId = clientId;
  job->dialogIndex = dialog;
  job->fee = fee;
  job->exp = 70;
  job->time = time;
  job->conditions = {2, 0, 5};
  return job;
}

class JobsPlay : public test::OrdersFixture {
 protected:
  void SetUp() override {
    // A player at the jobs' level, the story done, past the tutorial, with three offers today.
    test::RecordingStore& store = play.Store();
    store.Set("Experience", R"({"level":6,"exp":2200,"unlockedCarTemplates":["minnowFactory"],)"
                            R"("repairedCars":[]})");
    store.Set("Missions", R"({"missionIndex":12,"active":false,"money":0,"parts":[]})");
    store.Set("Tutorial", test::TutorialSeenRecord(play.Assets()));
    Jobs::Data jobs;
    engine::Assets& assets = play.Assets();
    jobs.items = {HoodJob(assets, 7, 3, 1000, 600), HoodJob(assets, 12, 5, 1000, 60),
                  HoodJob(assets, 20, 8, 900, 600)};
    store.Set(Jobs::KEY, engine::json::ToJson(jobs));
    store.Flush();
    play.Restart();
    play.Enter();
    play.Frames(5);
  }

  JobInfoScreen* Offer() { return O().jobInfoScreen; }
  JobResultScreen* Result() { return O().jobResultScreen; }

  // The hood off, repaired and on again: the car is complete.
  void RestoreTheHood() {
    ASSERT_TRUE(play.Tap("RepairButton"));
    ASSERT_EQ(play.Workshop().ViewModeIndex(), 0);
    ASSERT_TRUE(play.TapObject("hood"));
    TapBolts("hood", play.Workshop().GetCar()->GetPart("hood")->BoltsCount());
    ASSERT_TRUE(play.Drag("PartCard0", "RepairArea"));
    ASSERT_TRUE(play.Tap("Yes"));
    ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
    TapBolts("hood", play.Workshop().GetCar()->GetPart("hood")->BoltsCount());
  }
  // Minutes pass on the clock while the player looks on, nudging the camera now and then (an
  // idle camera starts to circle the car, which would turn the hood away).
  void PassMinutes(int minutes) {
    const glm::vec2 centre = play.Ui().ScreenSize() * 0.5f;
    for (int m = 0; m < minutes; m += 4) {
      play.Seconds(4, 0.25f);
      const float side = (m / 4) % 2 ? -40.0f : 40.0f;
      play.DragAt(centre, centre + glm::vec2(side, 0), 2);
    }
  }
  // Waits for the result of a finished job and says what it shows.
  void AwaitResult() {
    ASSERT_TRUE(play.RunUntil([&] { return Result()->Visible(); }, 400));
  }
};

TEST_F(JobsPlay, TheOffersAreBrowsedAndAFastJobPaysMoreWithFiveStars) {
  ASSERT_TRUE(GameData::HaveJobs());
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(Offer()->Visible());
  EXPECT_EQ(Offer()->titleLabel->text, "New order (1/3)");
  EXPECT_EQ(Offer()->descrLabel->text, Localization::GetText("MissionCustom_3"));
  EXPECT_NE(Offer()->clientView->picture, nullptr) << "the client's portrait";
  EXPECT_EQ(Offer()->fee->amount->text, "1000");
  // The wear of the groups: body worn, chassis perfect, engine junk.
  EXPECT_EQ(Offer()->conditionViews[1]->color, Offer()->goodMat);
  EXPECT_EQ(Offer()->conditionViews[2]->color, Offer()->badMat);
  EXPECT_EQ(Offer()->conditionViews[0]->color, Offer()->ConditionColor(2));
  EXPECT_FALSE(Offer()->prevButton->CanPress());
  EXPECT_TRUE(Offer()->nextButton->CanPress());
  ASSERT_TRUE(play.Tap("Next"));
  EXPECT_EQ(Offer()->titleLabel->text, "New order (2/3)");
  ASSERT_TRUE(play.Tap("Next"));
  EXPECT_EQ(Offer()->titleLabel->text, "New order (3/3)");
  EXPECT_FALSE(Offer()->nextButton->CanPress());
  ASSERT_TRUE(play.Tap("Prev"));
  ASSERT_TRUE(play.Tap("Prev"));
  EXPECT_EQ(Offer()->titleLabel->text, "New order (1/3)");

  // Taken: the client's car comes in under the job's rules, the countdown shows.
  const JobDataPtr job = GameData::jobs().Items()[0];
  ASSERT_TRUE(play.Tap("Right"));
  EXPECT_FALSE(Offer()->Visible());
  ASSERT_TRUE(GameData::jobs().Active());
  EXPECT_EQ(GameData::jobs().Items().size(), 2u);
  EXPECT_EQ(GameData::warehouse().Car(), job->carData);
  EXPECT_EQ(play.Workshop().Logic(), O().jobController);
  play.Frames(2);
  EXPECT_TRUE(O().jobProgressViews[0]->Shown());
  EXPECT_FLOAT_EQ(O().jobProgressViews[0]->progress->fillAmount, GameData::JobProgress());

  const int32_t cash = GameData::warehouse().Cash();
  const int32_t exp = GameData::experience().Exp();
  RestoreTheHood();
  AwaitResult();
  const int32_t booked = GameData::jobs().Current()->carData->repairTime;
  const JobInfoResult expected{job, booked, 1.0f - static_cast<float>(booked) / 600.0f};
  EXPECT_EQ(Result()->StarsShown(), 5);
  EXPECT_EQ(expected.Speed(), 5);
  EXPECT_EQ(Result()->fee->amount->text, std::to_string(expected.Fee().amount));
  EXPECT_GT(expected.Fee().amount, 1500) << "fast work pays well over the base fee";
  EXPECT_EQ(Result()->desrLabel->text, "Lightning fast! The client is thrilled.");
  // Paid less the repair, the experience added, the car gone.
  EXPECT_FALSE(GameData::jobs().Active());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::experience().Exp(), exp + 70);
  EXPECT_GT(GameData::warehouse().Cash(), cash + 1500 - 200);
  EXPECT_FALSE(O().jobProgressViews[0]->Shown());
  EXPECT_EQ(play.Saved("Jobs").value("active", true), false);
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_FALSE(Result()->Visible());
}

TEST_F(JobsPlay, ASlowJobPaysTheBaseFeeWithoutAStar) {
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(play.Tap("Next"));
  const JobDataPtr job = GameData::jobs().Items()[1];
  ASSERT_EQ(job->time, 60);
  ASSERT_TRUE(play.Tap("Right"));
  // An hour and a half on the clock: past the budget.
  PassMinutes(90);
  EXPECT_LT(GameData::JobProgress(), 0.0f);
  const int32_t cash = GameData::warehouse().Cash();
  RestoreTheHood();
  const int32_t repairPaid = cash - GameData::warehouse().Cash();
  AwaitResult();
  EXPECT_EQ(Result()->StarsShown(), 0);
  EXPECT_EQ(Result()->fee->amount->text, "1000");
  EXPECT_EQ(Result()->desrLabel->text, "Over time. The client paid the basic fee.");
  EXPECT_EQ(GameData::warehouse().Cash(), cash - repairPaid + 1000);
}

TEST_F(JobsPlay, ACarIsGivenBackOnlyOnceItIsWorthWhatItWasWhenItCame) {
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(play.Tap("Right"));
  const int32_t cash = GameData::warehouse().Cash();
  const int32_t exp = GameData::experience().Exp();

  // The hood off: the car is worth less; giving it back is refused.
  ASSERT_TRUE(play.Tap("RepairButton"));
  ASSERT_TRUE(play.TapObject("hood"));
  TapBolts("hood", play.Workshop().GetCar()->GetPart("hood")->BoltsCount());
  ASSERT_TRUE(play.Tap("CarButton"));
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(Offer()->Visible());
  EXPECT_EQ(Offer()->titleLabel->text, "Current order");
  EXPECT_FALSE(Offer()->prevButton->CanPress());
  EXPECT_FALSE(Offer()->nextButton->CanPress());
  ASSERT_TRUE(play.Tap("Left"));  // give up
  ASSERT_TRUE(play.ScreenVisible("InfoScreen"));
  EXPECT_EQ(play.Text("Descr"), Localization::GetText("MissionCustomReject_descr"));
  ASSERT_TRUE(play.Tap("Ok"));
  EXPECT_TRUE(GameData::jobs().Active());
  ASSERT_TRUE(Offer()->Visible()) << "the job's dialog stays for the player to close";
  ASSERT_TRUE(play.Tap("Right"));
  EXPECT_FALSE(Offer()->Visible());

  // Back on, worn as it came: now it may go, unpaid.
  ASSERT_TRUE(play.Tap("RepairButton"));
  ASSERT_TRUE(play.Drag("PartCard0", "CarArea"));
  TapBolts("hood", play.Workshop().GetCar()->GetPart("hood")->BoltsCount());
  ASSERT_TRUE(play.Tap("CarButton"));
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(play.Tap("Left"));
  EXPECT_FALSE(Offer()->Visible());
  EXPECT_FALSE(GameData::jobs().Active());
  EXPECT_FALSE(GameData::warehouse().HasCar());
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  EXPECT_EQ(GameData::experience().Exp(), exp);
  EXPECT_FALSE(play.Workshop().HasCar());
}

TEST_F(JobsPlay, TheNextDayBringsNewOffersAndTheJobInProgressGoesOn) {
  ASSERT_TRUE(play.Tap("TaskButton"));
  ASSERT_TRUE(play.Tap("Right"));
  const JobDataPtr current = GameData::jobs().Current();
  const std::vector<JobDataPtr> before = GameData::jobs().Items();
  ASSERT_TRUE(play.Tap("WaitButton"));
  ASSERT_TRUE(play.Tap("Yes"));
  ASSERT_TRUE(play.RunUntil([&] { return play.Showing("Next"); }, 120));
  ASSERT_TRUE(play.Tap("Next"));
  ASSERT_TRUE(play.RunUntil([] { return GameData::progress().Day() == 1; }, 200));
  EXPECT_EQ(GameData::jobs().Items().size(), 3u) << "a full day's offers";
  for (const JobDataPtr& offer : GameData::jobs().Items())
    for (const JobDataPtr& old : before)
      EXPECT_NE(offer, old) << "yesterday's offers are replaced";
  EXPECT_TRUE(GameData::jobs().Active());
  EXPECT_EQ(GameData::jobs().Current(), current);
  EXPECT_EQ(GameData::warehouse().Car(), current->carData);
}

}  // namespace
