// The badges and the bonus button: each badge's visibility after the model notification it
// listens to, as a table; the bonus button shown only from the ads' first day while a video is
// ready, paying only for a video watched to the end.
#include <functional>
#include <string>

#include "OrdersFixture.h"
#include "engine/scene/Node.h"
#include "rooms/orders/MoneyBonusButton.h"
#include "rooms/orders/NotificationDayEnd.h"
#include "rooms/orders/NotificationMission.h"
#include "rooms/orders/NotificationRepair.h"
#include "rooms/ui/PriceView.h"
#include "rules/business/Jobs.h"
#include "rules/business/Missions.h"
#include "rules/cars/CarTemplates.h"
#include "rules/core/Warehouse.h"
#include "rules/facade/GameData.h"
#include "rules/progression/Experience.h"
#include "rules/progression/Progress.h"
#include "rules/services/Ads.h"
#include "rules/services/Tutorial.h"
#include "support/FakeAds.h"
#include "support/TutorialSeen.h"

namespace {

struct Shown {
  bool waiting;  // the task button's "!"
  bool running;  // its "?"
  bool newCar;   // the repair button's
  bool dayOver;  // the end-of-day button's

  bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& s, std::ostream* os) {
  *os << "{waiting " << s.waiting << ", running " << s.running << ", new car " << s.newCar
      << ", day over " << s.dayOver << "}";
}

class Badges : public test::OrdersFixture {
 public:
  void SetUp() override {
    play.Store().Set("Tutorial", test::TutorialSeenRecord(play.Assets()));
    play.Store().Flush();
    play.Restart();
    play.Enter();
  }
  Shown Now() {
    return {O().notificationMission->notification->ActiveSelf(),
            O().notificationMission->question->ActiveSelf(),
            O().notificationRepair->badge->ActiveSelf(),
            O().notificationDayEnd->badge->ActiveSelf()};
  }
  void StartMission() {
    MissionPtr mission = GameData::missions().Mission();
    GameData::MissionStart(mission->CreateCarData(play.Assets(), *GameData::Platform().random));
  }
};

TEST_F(Badges, EachFollowsTheNotificationsItListensTo) {
  struct Step {
    const char* name;
    std::function<void(Badges&)> act;
    Shown shown;
  };
  const Step steps[] = {
      {"a new game: the first mission waits", [](Badges&) {}, {true, false, false, false}},
      {"its car comes in (car changed): the mission runs, the car is new",
       [](Badges& t) { t.StartMission(); },
       {false, true, true, false}},
      {"a part repaired: time spent on the car",
       [](Badges& t) {
         CarPartDataPtr battery = GameData::warehouse().Car()->GetPartData("battery");
         ASSERT_TRUE(GameData::DetachPart(battery));
         ASSERT_TRUE(GameData::TryRepairPart(battery, Money::Cash(30), 20));
         t.play.Frame();
       },
       {false, true, false, false}},
      {"the mission given up: the car leaves, the mission waits again",
       [](Badges&) { GameData::MissionCancel(); },
       {true, false, false, false}},
      {"the clock at the day's end (time changed)",
       [](Badges&) { GameData::PassTime(GameData::progress().config->time); },
       {true, false, false, true}},
      {"the next day (day changed)",
       [](Badges&) { GameData::ChangeDay(); },
       {true, false, false, false}},
      {"a car of the player's own bought: nothing waits while it stands in the workshop",
       [](Badges& t) {
         auto car = CarTemplates::GetItem("minnowFactory")->CreateCarData();
         car->condition = 3;
         ASSERT_TRUE(GameData::TryPurchaseCar(car, Money::Cash(0)));
         t.play.Frame();
       },
       {false, false, true, false}},
      {"sold: the workshop is empty again",
       [](Badges&) { GameData::SellCarFromWarehouse(Money::Cash(100), Money::Cash(0)); },
       {true, false, false, false}},
      {"every mission done, jobs not yet open (day changed)",
       [](Badges&) {
         GameData::missions().data->missionIndex = GameData::missions().Count();
         GameData::ChangeDay();
       },
       {false, false, false, false}},
      {"jobs open and today's offers made (jobs filled)",
       [](Badges&) {
         while (!GameData::JobsUnlocked())
           GameData::Levelup(Money::Cash(0), Money::Premium(0));
         GameData::FillJobs();
       },
       {true, false, false, false}},
      {"a job taken (car changed)",
       [](Badges&) { GameData::JobAccept(GameData::jobs().Items().front()); },
       {false, true, true, false}},
      {"the job given back", [](Badges&) { GameData::JobReject(); }, {true, false, false, false}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act(*this);
    EXPECT_EQ(Now(), step.shown);
  }
}

TEST_F(Badges, TheBonusButtonShowsOnlyFromTheAdsFirstDayWhileAVideoIsReady) {
  test::FakeAds ads;
  MoneyBonusButton* bonus = O().moneyBonusButton;
  auto announce = [] { GameData::tutorial().ChangeScreen(TutorialScreenType::Workshop); };
  // Day 0, a video ready: still hidden before the ads' first day.
  ads.SetReady(AdPlacement::MoneyBonus, true);
  announce();
  EXPECT_FALSE(bonus->Visible());
  while (!GameData::CanShowAds())
    GameData::ChangeDay();
  // Another screen's announcement does not look again; the workshop's does.
  GameData::tutorial().ChangeScreen(TutorialScreenType::WorkshopParts);
  EXPECT_FALSE(bonus->Visible());
  announce();
  ASSERT_TRUE(bonus->Visible());
  EXPECT_EQ(bonus->bonusMoneyView->amount->text, "+" + std::to_string(bonus->BonusMoney().amount));
  ads.SetReady(AdPlacement::MoneyBonus, false);
  announce();
  EXPECT_FALSE(bonus->Visible()) << "no video ready";
  ads.SetReady(AdPlacement::MoneyBonus, true);
  announce();
  ASSERT_TRUE(bonus->Visible());

  // Closed early: nothing is paid, the button stays as it was.
  const int32_t cash = GameData::warehouse().Cash();
  ASSERT_TRUE(play.Tap("MoneyBonusButton"));
  ASSERT_EQ(ads.shown, (std::vector<AdPlacement>{AdPlacement::MoneyBonus}));
  ads.Finish(AdResult::Skipped);
  EXPECT_EQ(GameData::warehouse().Cash(), cash);
  EXPECT_TRUE(bonus->Visible());

  // A second press while a video runs asks again; the ads refuse it, nothing is paid twice.
  ASSERT_TRUE(play.Tap("MoneyBonusButton"));
  ASSERT_TRUE(play.Tap("MoneyBonusButton"));
  EXPECT_EQ(ads.refused, (std::vector<AdPlacement>{AdPlacement::MoneyBonus}));
  // Watched to the end: paid once, with the money sound; the cooldown now hides the button.
  ads.SetReady(AdPlacement::MoneyBonus, false);
  ads.Finish(AdResult::Finished);
  EXPECT_EQ(GameData::warehouse().Cash(), cash + bonus->BonusMoney().amount);
  EXPECT_TRUE(play.Playing("Sounds/money"));
  EXPECT_FALSE(bonus->Visible());
  ads.Finish(AdResult::Finished);
  EXPECT_EQ(GameData::warehouse().Cash(), cash + bonus->BonusMoney().amount);
}

}  // namespace
